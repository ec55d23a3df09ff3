// Qt's own texts in German, from the translation built into the program, whatever the locale.
#include "app/QtGermanTexts.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/WindowHarness.h"
#include "ui/FailureBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace grevmir;

namespace {

// The menu's entries as the player reads them: without access key marks and shortcuts.
QStringList entries(QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        // Qt keeps a menu entry's shortcut after a tab in the text, so "&Kopieren\tStrg+C" becomes
        // "Kopieren".
        if (!action->isSeparator())
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')));
    }
    return texts;
}

} // namespace

class QtGermanTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textFieldMenuIsGerman();
    void summaryFieldMenuIsGerman();
    void standardButtonsAreGerman();
    void reportDetailsButtonIsGerman();
};

void QtGermanTextsTest::initTestCase()
{
    // The program's language does not follow the system's.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // When this check fails, Qt Test runs none of the other test functions.
    QVERIFY(QtGermanTexts::install(*qApp));
}

void QtGermanTextsTest::textFieldMenuIsGerman()
{
    QLineEdit field;
    field.setText(QStringLiteral("Runde 3"));
    // setText clears the undo history, so the change has to come from insert, which replaces the
    // selection as typing would.
    field.selectAll();
    field.insert(QStringLiteral("Runde 4")); // something to undo
    field.selectAll();
    // The caller owns the menu. Declared after the field, it is destroyed before it.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    const QStringList texts = entries(*menu);
    // Disabled entries count too: there is nothing to redo here, yet "Wiederherstellen" must be
    // listed. A failure prints the whole menu.
    for (const char *german : {"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren",
                               "Einfügen", "Löschen", "Alles auswählen"}) {
        QVERIFY2(texts.contains(QString::fromUtf8(german)), qPrintable(texts.join(u", ")));
    }
    // The loop alone would also pass if English entries stood beside the German ones.
    QVERIFY2(!texts.contains(QStringLiteral("Copy")), qPrintable(texts.join(u", ")));
}

void QtGermanTextsTest::summaryFieldMenuIsGerman()
{
    WindowHarness harness;
    // QVERIFY leaves the function on failure, so no control is looked up in a window that is not
    // ready.
    QVERIFY(harness.isReady());
    auto *field = harness.control<QLineEdit>("txtSpiel");
    field->setText(QStringLiteral("Fehde im Sumpfland"));
    field->selectAll();
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    const QStringList texts = entries(*menu);
    QVERIFY2(texts.contains(QStringLiteral("Kopieren")), qPrintable(texts.join(u", ")));
    QVERIFY2(texts.contains(QString::fromUtf8("Alles auswählen")), qPrintable(texts.join(u", ")));
}

void QtGermanTextsTest::standardButtonsAreGerman()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    // text() returns a copy, so removing the access key mark leaves the button as it is.
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
             QStringLiteral("Abbrechen"));
    QCOMPARE(box.button(QDialogButtonBox::Close)->text().remove(QLatin1Char('&')),
             QString::fromUtf8("Schließen"));
}

void QtGermanTextsTest::reportDetailsButtonIsGerman()
{
    // A report longer than the box shows keeps its lines in the details.
    QStringList lines;
    for (int i = 1; i <= 20; ++i)
        lines << QStringLiteral("Die Datei Runde %1.sav gibt es in diesem Ordner schon.").arg(i);
    // The answer must exist before showReport runs, as what it recorded is read right afterwards.
    BoxAnswer answer;
    FailureBox::showReport(nullptr, lines);
    // Checked first, because first() needs a box to refer to.
    QCOMPARE(answer.boxes().size(), 1);
    QCOMPARE(answer.first().detailsButton, QStringLiteral("Details einblenden..."));
    // "OK" reads the same in both languages, so the details button above is what proves the
    // translation.
    QCOMPARE(answer.first().buttons, QStringList{QStringLiteral("OK")});
}

QTEST_MAIN(QtGermanTextsTest)
#include "QtGermanTextsTest.moc"
