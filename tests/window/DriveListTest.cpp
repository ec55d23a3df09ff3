// The drive list's entries where they are too long for the box or its drop-down list.
#include "window/DriveList.h"
#include "tests/support/ToolTipProbe.h"

#include <QAbstractItemView>
#include <QTest>

using namespace grevmir;

namespace {

// Longer than any screen's width, so that the drop-down list cuts it too.
const QString Home = QStringLiteral("/home/a-player-") + QString(200, QLatin1Char('n'));
const QString HomeShown = Home + QString::fromUtf8(" [Persönlicher Ordner]");
const QString Stick = QStringLiteral("/mnt");
const QString StickShown = QStringLiteral("/mnt [A]");

} // namespace

class DriveListTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entry_data();
    void entry();
    void dropDownShowsCutEntryWhole();

private:
    DriveList *m_drives = nullptr;
};

void DriveListTest::init()
{
    m_drives = new DriveList({{Home, HomeShown, true}, {Stick, StickShown, false}});
    // The width the window gives it.
    m_drives->setGeometry(0, 0, 137, 25);
    m_drives->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_drives));
}

void DriveListTest::cleanup()
{
    delete m_drives;
    m_drives = nullptr;
    QVERIFY(ToolTipProbe::hide());
}

void DriveListTest::entry_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<bool>("cut");
    QTest::newRow("a long home folder") << Home << HomeShown << true;
    QTest::newRow("a short volume") << Stick << StickShown << false;
}

void DriveListTest::entry()
{
    QFETCH(QString, root);
    QFETCH(QString, whole);
    QFETCH(bool, cut);
    m_drives->showVolumeOf(root);
    QCOMPARE(m_drives->currentText(), whole);
    const QString shown = m_drives->shownText();
    const QString tip = ToolTipProbe::at(m_drives, m_drives->rect().center());
    if (!cut) {
        QCOMPARE(shown, whole);
        QVERIFY2(tip.isEmpty(), qPrintable(tip));
        return;
    }
    // Its middle goes, with a sign that it went: the path's start and the label's end stay.
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY2(shown.startsWith(QStringLiteral("/ho")), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("r]")), qPrintable(shown));
    QCOMPARE(tip, whole);
}

void DriveListTest::dropDownShowsCutEntryWhole()
{
    // Without the reading of the system's volumes that the player's click does first.
    m_drives->QComboBox::showPopup();
    QAbstractItemView *list = m_drives->view();
    QTRY_VERIFY(list->isVisible());
    const QRect home = list->visualRect(list->model()->index(0, 0));
    const QRect stick = list->visualRect(list->model()->index(1, 0));
    QCOMPARE(ToolTipProbe::at(list->viewport(), home.center()), HomeShown);
    QCOMPARE(ToolTipProbe::at(list->viewport(), stick.center()), QString());
    m_drives->hidePopup();
}

QTEST_MAIN(DriveListTest)
#include "DriveListTest.moc"
