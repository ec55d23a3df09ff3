#include "BoxAnswer.h"
#include "QtPath.h"
#include "RenameDialog.h"
#include "SaveBuilder.h"
#include "SystemText.h"
#include "TempFolder.h"
#include "TestArchiver.h"
#include "WindowHarness.h"
#include "ZipDialog.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cstdint>
#include <memory>
#include <string>

namespace {

const QString First = QStringLiteral("Runde 1.sav");
const QString Second = QStringLiteral("Runde 2.sav");
const char FirstDescription[] = "ABC_Nordland";

// A whole save with description and a player in slot 1; seed makes the unread bytes differ.
std::string saveWith(const std::string &description, std::uint32_t seed)
{
    SaveBuilder save;
    save.description = description;
    save.mapId = "KARTE1";
    save.round = 7;
    save.players = {"Anna", "Bert", "", ""};
    return save.over(SaveBuilder::noise(seed, 700));
}

} // namespace

// The file actions as the player reaches them: through the main window's buttons.
class MainWindowActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enterInQuestionKeepsTheSave();
    void confirmedDeleteDropsFileAndSummary();
    void protectedSaveIsKept();
    void renameOntoExistingNameKeepsBoth();
    void renameUpdatesListAndHides();
    void renameActsInFolderOpenedMeanwhile();
    void dialogsAreCreatedOnceAndDoNotBlock();
    void zipWithoutArchiverStaysOpen();
    void zipPassesProposalAndSaveToArchiver();
    void zipWithRealArchiver();

private:
    MainWindow &window() const { return m_harness->window(); }
    const TempFolder &saves() const { return m_harness->saves(); }
    template <typename T> T *child(const char *name) const { return m_harness->control<T>(name); }
    QStringList listedFiles() const { return m_harness->listedFiles(); }
    // Clicks name in File1, as the player selects a save.
    void select(const QString &name);
    void click(const char *button);
    void verifySummaryShown() const;
    void verifySummaryEmpty() const;
    // Makes the main window the active one again, as a click into it does.
    void backToMainWindow();

    std::unique_ptr<WindowHarness> m_harness;
};

void MainWindowActionsTest::init()
{
    m_harness = std::make_unique<WindowHarness>();
    QVERIFY(m_harness->isReady());
    QVERIFY(saves().write(QtPath::toStd(First), saveWith(FirstDescription, 'a')));
    QVERIFY(saves().write(QtPath::toStd(Second), saveWith("XY_Sued", 'b')));
    QVERIFY(window().openFolder(m_harness->savesFolder()));
    QCOMPARE(listedFiles(), QStringList({First, Second}));
}

void MainWindowActionsTest::cleanup()
{
    m_harness.reset();
}

void MainWindowActionsTest::select(const QString &name)
{
    QVERIFY2(m_harness->clickFile(name), qPrintable(name));
    QCOMPARE(window().selectedFileName(), name);
}

void MainWindowActionsTest::click(const char *button)
{
    QVERIFY2(m_harness->clickButton(button), button);
}

void MainWindowActionsTest::verifySummaryShown() const
{
    QCOMPARE(child<QLineEdit>("txtSpiel")->text(), QString::fromLatin1(FirstDescription));
    QVERIFY(!child<QLineEdit>("txtRunde")->text().isEmpty());
    QVERIFY(child<QListWidget>("lstSpieler")->count() > 0);
}

void MainWindowActionsTest::verifySummaryEmpty() const
{
    QCOMPARE(m_harness->summary(), WindowHarness::emptySummary());
}

void MainWindowActionsTest::backToMainWindow()
{
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
}

void MainWindowActionsTest::enterInQuestionKeepsTheSave()
{
    select(First);
    verifySummaryShown();
    BoxAnswer answer({Qt::Key_Return});
    click("cmdDelete");
    QCOMPARE(answer.boxes().size(), 1);
    QCOMPARE(answer.first().text, QStringLiteral("Datei Runde 1.sav löschen?"));
    QVERIFY(answer.first().closedByKey);
    QVERIFY(saves().exists(QtPath::toStd(First)));
    QCOMPARE(listedFiles(), QStringList({First, Second}));
    QCOMPARE(window().selectedFileName(), First);
    verifySummaryShown();
}

void MainWindowActionsTest::confirmedDeleteDropsFileAndSummary()
{
    select(First);
    BoxAnswer answer({Qt::Key_J});
    click("cmdDelete");
    QCOMPARE(answer.boxes().size(), 1);
    QVERIFY(!saves().exists(QtPath::toStd(First)));
    QCOMPARE(listedFiles(), QStringList({Second}));
    QVERIFY(window().selectedFileName().isEmpty());
    verifySummaryEmpty();
}

void MainWindowActionsTest::protectedSaveIsKept()
{
    QVERIFY(QFile::setPermissions(m_harness->savePath(First),
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    select(First);
    BoxAnswer answer({Qt::Key_J, Qt::Key_Return});
    click("cmdDelete");
    QCOMPARE(answer.boxes().size(), 2);
    QCOMPARE(answer.boxes().at(1).objectName, QStringLiteral("failureBox"));
    QCOMPARE(answer.boxes().at(1).text, SystemText::of(std::errc::permission_denied));
    QCOMPARE(saves().read(QtPath::toStd(First)), saveWith(FirstDescription, 'a'));
    QCOMPARE(listedFiles(), QStringList({First, Second}));
    QCOMPARE(window().selectedFileName(), First);
    verifySummaryShown();
}

void MainWindowActionsTest::renameOntoExistingNameKeepsBoth()
{
    select(First);
    click("cmdRename");
    auto *dialog = window().findChild<RenameDialog *>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("txtOldFile"))->text(), First);
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("txtNewFile"));
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, QStringLiteral("Runde 2"));

    BoxAnswer answer({Qt::Key_Return});
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(answer.boxes().size(), 1);
    QCOMPARE(answer.first().text, SystemText::of(std::errc::file_exists));
    QCOMPARE(saves().read(QtPath::toStd(First)), saveWith(FirstDescription, 'a'));
    QCOMPARE(saves().read(QtPath::toStd(Second)), saveWith("XY_Sued", 'b'));
    QVERIFY(dialog->isVisible());
    QCOMPARE(edit->text(), Second);
    QCOMPARE(listedFiles(), QStringList({First, Second}));
    verifySummaryShown();
}

void MainWindowActionsTest::renameUpdatesListAndHides()
{
    select(First);
    click("cmdRename");
    auto *dialog = window().findChild<RenameDialog *>();
    QVERIFY(dialog);
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("txtNewFile"));
    QTest::keyClicks(edit, QStringLiteral("Runde 3"));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);

    QVERIFY(!dialog->isVisible());
    QCOMPARE(listedFiles(), QStringList({Second, QStringLiteral("Runde 3.sav")}));
    QCOMPARE(saves().read("Runde 3.sav"), saveWith(FirstDescription, 'a'));
    verifySummaryEmpty();
}

void MainWindowActionsTest::renameActsInFolderOpenedMeanwhile()
{
    TempFolder other;
    QVERIFY(other.write(QtPath::toStd(First), saveWith("Z_anders", 'z')));
    select(First);
    click("cmdRename");
    auto *dialog = window().findChild<RenameDialog *>();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("txtNewFile")),
                     QStringLiteral("neu"));

    backToMainWindow();
    QVERIFY(window().openFolder(QtPath::fromStd(other.path())));
    QVERIFY(dialog->isVisible());
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);

    QVERIFY(!dialog->isVisible());
    QCOMPARE(other.read("neu.sav"), saveWith("Z_anders", 'z'));
    QVERIFY(!other.exists(QtPath::toStd(First)));
    QCOMPARE(saves().read(QtPath::toStd(First)), saveWith(FirstDescription, 'a'));
    QCOMPARE(listedFiles(), QStringList(QStringLiteral("neu.sav")));
}

void MainWindowActionsTest::dialogsAreCreatedOnceAndDoNotBlock()
{
    select(First);
    click("cmdRename");
    auto *rename = window().findChild<RenameDialog *>();
    QVERIFY(rename);
    QTest::mouseClick(rename->findChild<QPushButton *>(QStringLiteral("cmdCancel")),
                      Qt::LeftButton);
    QVERIFY(!rename->isVisible());

    // The main window takes clicks while a dialog is shown.
    backToMainWindow();
    click("cmdZip");
    auto *zip = window().findChild<ZipDialog *>();
    QVERIFY(zip);
    QVERIFY(zip->isVisible());
    backToMainWindow();
    select(Second);
    click("cmdRename");
    QCOMPARE(window().findChildren<RenameDialog *>().size(), 1);
    QVERIFY(rename->isVisible());
    QCOMPARE(rename->findChild<QLineEdit *>(QStringLiteral("txtOldFile"))->text(), Second);
    QCOMPARE(rename->findChild<QLineEdit *>(QStringLiteral("txtNewFile"))->text(),
             QStringLiteral(".sav"));
    QVERIFY(zip->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void MainWindowActionsTest::zipWithoutArchiverStaysOpen()
{
    select(First);
    click("cmdZip");
    auto *dialog = window().findChild<ZipDialog *>();
    QVERIFY(dialog);
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("txtZip"));
    QCOMPARE(edit->text(), QStringLiteral("Nordland.zip"));

    BoxAnswer answer({Qt::Key_Return});
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QCOMPARE(answer.boxes().size(), 1);
    QCOMPARE(answer.first().text, SystemText::of(std::errc::no_such_file_or_directory));
    QVERIFY(dialog->isVisible());
    verifySummaryShown();
}

void MainWindowActionsTest::zipPassesProposalAndSaveToArchiver()
{
    const QString unavailable = TestArchiver::standInUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    QVERIFY(TestArchiver::writeStandIn(m_harness->programFolder()));
    const QString name = QStringLiteral("Spiel \"A\" b.sav");
    QVERIFY(saves().write(QtPath::toStd(name), saveWith("Max_Nord \"Ost\" ", 'c')));
    QVERIFY(window().openFolder(m_harness->savesFolder()));
    select(name);
    click("cmdZip");
    auto *dialog = window().findChild<ZipDialog *>();
    QVERIFY(dialog);
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("txtZip"));
    QCOMPARE(edit->text(), QStringLiteral("Nord _Ost_ .zip"));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());

    const QString folder = window().fileListFolder();
    QCOMPARE(TestArchiver::recordedLines(m_harness->programFolder()),
             QStringList({QStringLiteral("2"), folder + QStringLiteral("/Nord _Ost_ .zip"),
                          folder + QLatin1Char('/') + name, QString()}));
    // Neither the list nor the summary is touched.
    QCOMPARE(window().selectedFileName(), name);
    QCOMPARE(child<QLineEdit>("txtSpiel")->text(), QStringLiteral("Max_Nord \"Ost\" "));
}

void MainWindowActionsTest::zipWithRealArchiver()
{
    const QString unavailable = TestArchiver::realArchiverUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    QVERIFY(TestArchiver::placeRealArchiver(m_harness->programFolder()));

    const QString folder = QStringLiteral("Spielstände Ölfeld");
    const QString name = QStringLiteral("Runde ä 9.sav");
    const std::string content = saveWith("K_Gr\xf6\xdf"
                                         "e 2",
                                         'k');
    QVERIFY(saves().write(QtPath::toStd(folder + QLatin1Char('/') + name), content));
    QVERIFY(window().openFolder(m_harness->savePath(folder)));
    select(name);
    click("cmdZip");
    auto *dialog = window().findChild<ZipDialog *>();
    QVERIFY(dialog);
    // The save's description is Windows-1252: "Größe" reads back as it was written.
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("txtZip"));
    QCOMPARE(edit->text(), QString::fromLatin1("Gr\xf6\xdf"
                                               "e 2.zip"));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());

    const QString archive = window().fileListFolder() + QLatin1Char('/') + edit->text();
    QCOMPARE(TestArchiver::unpacked(archive).toStdString(), content);
}

QTEST_MAIN(MainWindowActionsTest)
#include "MainWindowActionsTest.moc"
