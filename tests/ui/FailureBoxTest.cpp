/*
 * Opens a failure box and a question over a shown parent window and checks that each comes up
 * exactly once, with the expected title and at least the width titleBarNeeds() gives for it. A
 * BoxAnswer created before the call keeps a record of the box, so title and width can still be
 * read after the call has returned. Each _data() function supplies the rows for which Qt Test
 * repeats the test of the same name.
 */
#include "FailureBox.h"
#include "BoxAnswer.h"

#include <QTest>
#include <QWidget>

// Window managers cut a title that their title bar cannot hold ("Gr…ool"), so every box leaves
// room for its title beside the frame's icon and buttons.
class FailureBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void failureBoxShowsItsTitleWhole_data();
    void failureBoxShowsItsTitleWhole();
    void questionShowsItsTitleWhole_data();
    void questionShowsItsTitleWhole();
};

void FailureBoxTest::failureBoxShowsItsTitleWhole_data()
{
    QTest::addColumn<QString>("text");
    // A text this short cannot give the box its width; the title has to.
    QTest::newRow("one letter") << "x";
    QTest::newRow("a short failure") << "Permission denied";
}

void FailureBoxTest::failureBoxShowsItsTitleWhole()
{
    QFETCH(QString, text);
    QWidget parent;
    parent.show();
    BoxAnswer answer;
    FailureBox::show(&parent, text);
    QCOMPARE(answer.boxes().size(), 1);
    QCOMPARE(answer.first().title, QStringLiteral("Grevmir PBM Tool"));
    QCOMPARE(answer.first().text, text);
    QVERIFY2(answer.first().width >= titleBarNeeds(answer.first().title),
             qPrintable(QStringLiteral("%1 < %2")
                            .arg(answer.first().width)
                            .arg(titleBarNeeds(answer.first().title))));
}

void FailureBoxTest::questionShowsItsTitleWhole_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("short title") << "Löschen"
                                 << "Datei a.sav löschen?";
    QTest::newRow("title longer than the text") << "Grevmir PBM Tool, eine Frage"
                                                << "Ja?";
}

void FailureBoxTest::questionShowsItsTitleWhole()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QWidget parent;
    parent.show();
    BoxAnswer answer;
    // The answer must exist before this call, and under it the question has to come back as false.
    QVERIFY(!FailureBox::ask(&parent, title, text));
    QCOMPARE(answer.boxes().size(), 1);
    QCOMPARE(answer.first().title, title);
    QVERIFY2(
        answer.first().width >= titleBarNeeds(title),
        qPrintable(QStringLiteral("%1 < %2").arg(answer.first().width).arg(titleBarNeeds(title))));
}

QTEST_MAIN(FailureBoxTest)
#include "FailureBoxTest.moc"
