#include "BoxAnswer.h"
#include "MainWindow.h"
#include "RenameDialog.h"
#include "SaveFolder.h"
#include "TestArchiver.h"
#include "Text.h"
#include "ZipDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString First = QStringLiteral("Runde 1.sav");
const QString Second = QStringLiteral("Runde 2.sav");
const QByteArray FirstDescription = "ABC_Nordland";
const int ArchiverTimeout = 30000;

QString platformText(std::errc error)
{
    return QString::fromStdU32String(grevmir::systemErrorText(std::make_error_code(error)));
}

} // namespace

// The file actions as the player reaches them: through the main window's buttons.
class MainWindowActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buttonsDoNothingWithoutSelection_data();
    void buttonsDoNothingWithoutSelection();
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
    template <typename T> T *child(const char *name) const
    {
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }
    QStringList listedFiles() const;
    // Clicks name in File1, as the player selects a save.
    void select(const QString &name);
    void click(const char *button);
    void verifySummaryShown() const;
    void verifySummaryEmpty() const;
    // Makes the main window the active one again, as a click into it does.
    void backToMainWindow();

    std::unique_ptr<SaveFolder> m_programFolder;
    std::unique_ptr<SaveFolder> m_saves;
    std::unique_ptr<MainWindow> m_window;
};

void MainWindowActionsTest::init()
{
    m_programFolder = std::make_unique<SaveFolder>();
    m_saves = std::make_unique<SaveFolder>();
    QVERIFY(m_programFolder->isValid());
    QVERIFY(m_saves->isValid());
    QVERIFY(m_saves->write(First, SaveFolder::saveWith(FirstDescription, 'a')));
    QVERIFY(m_saves->write(Second, SaveFolder::saveWith("XY_Sued", 'b')));
    m_window = std::make_unique<MainWindow>(m_programFolder->path());
    QVERIFY(m_window->openFolder(m_saves->path()));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(listedFiles(), QStringList({First, Second}));
}

void MainWindowActionsTest::cleanup()
{
    m_window.reset();
    m_saves.reset();
    m_programFolder.reset();
}

QStringList MainWindowActionsTest::listedFiles() const
{
    auto *list = child<QListView>("File1");
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names << list->model()->index(row, 0).data().toString();
    return names;
}

void MainWindowActionsTest::select(const QString &name)
{
    auto *list = child<QListView>("File1");
    const qsizetype row = listedFiles().indexOf(name);
    QVERIFY2(row >= 0, qPrintable(name));
    const QModelIndex index = list->model()->index(static_cast<int>(row), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    QCOMPARE(m_window->selectedFileName(), name);
}

void MainWindowActionsTest::click(const char *button)
{
    QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
}

void MainWindowActionsTest::verifySummaryShown() const
{
    QCOMPARE(child<QLineEdit>("txtSpiel")->text(), QString::fromLatin1(FirstDescription));
    QVERIFY(!child<QLineEdit>("txtRunde")->text().isEmpty());
    QVERIFY(child<QListWidget>("lstSpieler")->count() > 0);
}

void MainWindowActionsTest::verifySummaryEmpty() const
{
    for (const char *name : {"txtSpiel", "txtKarte", "txtRunde", "txtLast"})
        QVERIFY2(child<QLineEdit>(name)->text().isEmpty(), name);
    QCOMPARE(child<QListWidget>("lstSpieler")->count(), 0);
}

void MainWindowActionsTest::backToMainWindow()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void MainWindowActionsTest::buttonsDoNothingWithoutSelection_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("zip") << "cmdZip";
    QTest::newRow("delete") << "cmdDelete";
    QTest::newRow("rename") << "cmdRename";
}

void MainWindowActionsTest::buttonsDoNothingWithoutSelection()
{
    QFETCH(QString, button);
    QVERIFY(m_window->selectedFileName().isEmpty());
    BoxAnswer answer({Qt::Key_J});
    click(button.toLatin1().constData());
    QTest::qWait(50);
    QVERIFY(!answer.seen());
    QVERIFY(!m_window->findChild<RenameDialog *>());
    QVERIFY(!m_window->findChild<ZipDialog *>());
    QCOMPARE(listedFiles(), QStringList({First, Second}));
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
    QVERIFY(m_saves->exists(First));
    QCOMPARE(listedFiles(), QStringList({First, Second}));
    QCOMPARE(m_window->selectedFileName(), First);
    verifySummaryShown();
}

void MainWindowActionsTest::confirmedDeleteDropsFileAndSummary()
{
    select(First);
    BoxAnswer answer({Qt::Key_J});
    click("cmdDelete");
    QCOMPARE(answer.boxes().size(), 1);
    QVERIFY(!m_saves->exists(First));
    QCOMPARE(listedFiles(), QStringList({Second}));
    QVERIFY(m_window->selectedFileName().isEmpty());
    verifySummaryEmpty();
}

void MainWindowActionsTest::protectedSaveIsKept()
{
    QVERIFY(QFile::setPermissions(m_saves->filePath(First),
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    select(First);
    BoxAnswer answer({Qt::Key_J, Qt::Key_Return});
    click("cmdDelete");
    QCOMPARE(answer.boxes().size(), 2);
    QCOMPARE(answer.boxes().at(1).objectName, QStringLiteral("failureBox"));
    QCOMPARE(answer.boxes().at(1).text, platformText(std::errc::permission_denied));
    QCOMPARE(m_saves->read(First), SaveFolder::saveWith(FirstDescription, 'a'));
    QCOMPARE(listedFiles(), QStringList({First, Second}));
    QCOMPARE(m_window->selectedFileName(), First);
    verifySummaryShown();
}

void MainWindowActionsTest::renameOntoExistingNameKeepsBoth()
{
    select(First);
    click("cmdRename");
    auto *dialog = m_window->findChild<RenameDialog *>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("txtOldFile"))->text(), First);
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("txtNewFile"));
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, QStringLiteral("Runde 2"));

    BoxAnswer answer({Qt::Key_Return});
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(answer.boxes().size(), 1);
    QCOMPARE(answer.first().text, platformText(std::errc::file_exists));
    QCOMPARE(m_saves->read(First), SaveFolder::saveWith(FirstDescription, 'a'));
    QCOMPARE(m_saves->read(Second), SaveFolder::saveWith("XY_Sued", 'b'));
    QVERIFY(dialog->isVisible());
    QCOMPARE(edit->text(), Second);
    QCOMPARE(listedFiles(), QStringList({First, Second}));
    verifySummaryShown();
}

void MainWindowActionsTest::renameUpdatesListAndHides()
{
    select(First);
    click("cmdRename");
    auto *dialog = m_window->findChild<RenameDialog *>();
    QVERIFY(dialog);
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("txtNewFile"));
    QTest::keyClicks(edit, QStringLiteral("Runde 3"));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);

    QVERIFY(!dialog->isVisible());
    QCOMPARE(listedFiles(), QStringList({Second, QStringLiteral("Runde 3.sav")}));
    QCOMPARE(m_saves->read(QStringLiteral("Runde 3.sav")),
             SaveFolder::saveWith(FirstDescription, 'a'));
    verifySummaryEmpty();
}

void MainWindowActionsTest::renameActsInFolderOpenedMeanwhile()
{
    SaveFolder other;
    QVERIFY(other.write(First, SaveFolder::saveWith("Z_anders", 'z')));
    select(First);
    click("cmdRename");
    auto *dialog = m_window->findChild<RenameDialog *>();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("txtNewFile")),
                     QStringLiteral("neu"));

    backToMainWindow();
    QVERIFY(m_window->openFolder(other.path()));
    QVERIFY(dialog->isVisible());
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);

    QVERIFY(!dialog->isVisible());
    QCOMPARE(other.read(QStringLiteral("neu.sav")), SaveFolder::saveWith("Z_anders", 'z'));
    QVERIFY(!other.exists(First));
    QCOMPARE(m_saves->read(First), SaveFolder::saveWith(FirstDescription, 'a'));
    QCOMPARE(listedFiles(), QStringList(QStringLiteral("neu.sav")));
}

void MainWindowActionsTest::dialogsAreCreatedOnceAndDoNotBlock()
{
    select(First);
    click("cmdRename");
    auto *rename = m_window->findChild<RenameDialog *>();
    QVERIFY(rename);
    QTest::mouseClick(rename->findChild<QPushButton *>(QStringLiteral("cmdCancel")),
                      Qt::LeftButton);
    QVERIFY(!rename->isVisible());

    // The main window takes clicks while a dialog is shown.
    backToMainWindow();
    click("cmdZip");
    auto *zip = m_window->findChild<ZipDialog *>();
    QVERIFY(zip);
    QVERIFY(zip->isVisible());
    backToMainWindow();
    select(Second);
    click("cmdRename");
    QCOMPARE(m_window->findChildren<RenameDialog *>().size(), 1);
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
    auto *dialog = m_window->findChild<ZipDialog *>();
    QVERIFY(dialog);
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("txtZip"));
    QCOMPARE(edit->text(), QStringLiteral("Nordland.zip"));

    BoxAnswer answer({Qt::Key_Return});
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QCOMPARE(answer.boxes().size(), 1);
    QCOMPARE(answer.first().text, platformText(std::errc::no_such_file_or_directory));
    QVERIFY(dialog->isVisible());
    verifySummaryShown();
}

void MainWindowActionsTest::zipPassesProposalAndSaveToArchiver()
{
    const QString unavailable = TestArchiver::standInUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    QVERIFY(TestArchiver::writeStandIn(m_programFolder->path()));
    const QString name = QStringLiteral("Spiel \"A\" b.sav");
    QVERIFY(m_saves->write(name, SaveFolder::saveWith("Max_Nord \"Ost\" ", 'c')));
    QVERIFY(m_window->openFolder(m_saves->path()));
    select(name);
    click("cmdZip");
    auto *dialog = m_window->findChild<ZipDialog *>();
    QVERIFY(dialog);
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("txtZip"));
    QCOMPARE(edit->text(), QStringLiteral("Nord _Ost_ .zip"));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());

    const QString record = TestArchiver::recordPath(m_programFolder->path());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), ArchiverTimeout);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString folder = m_window->fileListFolder();
    QCOMPARE(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')),
             QStringList({QStringLiteral("2"), folder + QStringLiteral("/Nord _Ost_ .zip"),
                          folder + QLatin1Char('/') + name, QString()}));
    // Neither the list nor the summary is touched.
    QCOMPARE(m_window->selectedFileName(), name);
    QCOMPARE(child<QLineEdit>("txtSpiel")->text(), QStringLiteral("Max_Nord \"Ost\" "));
}

void MainWindowActionsTest::zipWithRealArchiver()
{
    const QString unavailable = TestArchiver::systemZipUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    QVERIFY(TestArchiver::linkSystemZip(m_programFolder->path()));

    const QString folder = QStringLiteral("Spielstände Ölfeld");
    const QString name = QStringLiteral("Runde ä 9.sav");
    const QByteArray content = SaveFolder::saveWith("K_Gr\xf6\xdf"
                                                    "e 2",
                                                    'k');
    QVERIFY(m_saves->write(folder + QLatin1Char('/') + name, content));
    QVERIFY(m_window->openFolder(m_saves->filePath(folder)));
    select(name);
    click("cmdZip");
    auto *dialog = m_window->findChild<ZipDialog *>();
    QVERIFY(dialog);
    // The save's description is Windows-1252: "Größe" reads back as it was written.
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("txtZip"));
    QCOMPARE(edit->text(), QString::fromLatin1("Gr\xf6\xdf"
                                               "e 2.zip"));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());

    const QString archive = m_window->fileListFolder() + QLatin1Char('/') + edit->text();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(archive), ArchiverTimeout);
    QProcess unpack;
    unpack.start(TestArchiver::unzipPath(), {QStringLiteral("-p"), archive});
    QVERIFY(unpack.waitForFinished(ArchiverTimeout));
    QCOMPARE(unpack.exitCode(), 0);
    QCOMPARE(unpack.readAllStandardOutput(), content);
}

QTEST_MAIN(MainWindowActionsTest)
#include "MainWindowActionsTest.moc"
