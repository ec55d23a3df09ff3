// Saves whose names are not valid UTF-8, as unpacking on Linux an archive made on Windows leaves
// them: the Windows-1252 bytes of "Müller" stay as they were. They are listed readably, and
// every action works on the file's real name, byte for byte.
#include "actions/RenameDialog.h"
#include "actions/ZipDialog.h"
#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/actions/TestArchiver.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/WindowHarness.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

// "Runde Müller.sav" in Windows-1252: the 0xFC is no UTF-8.
const std::string ForeignBytes = "Runde M\xFCller.sav";
// The same name as the list shows it: the byte 0xFC read as "ü". Tests click and compare with this
// text, but look for the file on disk by ForeignBytes.
const QString Shown = QStringLiteral("Runde Müller.sav");

} // namespace

class ForeignNameTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isListedAndItsSummaryShown();
    void deleteRemovesTheRealFile();
    void renameRenamesTheRealFile();
    void zipPacksTheRealFile();

private:
    // Joins the bytes on as they are. Going through QString would turn 0xFC into something else,
    // and the path would name no file.
    fs::path foreignPath() const
    {
        return fs::path(m_harness->savesFolder().toStdString()) / ForeignBytes;
    }
    void select();
    template <typename Dialog> Dialog *open(const char *button);

    std::unique_ptr<WindowHarness> m_harness;
    std::string m_content;
    // Lives as long as the test object, unlike the harness, so each test's trash goes to the same
    // folder.
    QTemporaryDir m_data;
};

void ForeignNameTest::init()
{
    QVERIFY(m_data.isValid());
    // The trash lies below XDG_DATA_HOME. Pointing it at the test's own folder keeps the deleted
    // save out of the user's trash and lets deleteRemovesTheRealFile() look into it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    m_harness = std::make_unique<WindowHarness>();
    QVERIFY(m_harness->isReady());
    SaveBuilder save;
    save.description = "Alt_Windows";
    save.players = {"Anna", "", "", ""};
    m_content = save.bytes(700);
    QVERIFY(m_harness->saves().write(ForeignBytes, m_content));
    QVERIFY(fs::exists(foreignPath()));
    // A second save with a plain name, so that the list still has an entry once the foreign one is
    // deleted.
    QVERIFY(m_harness->saves().write("Runde 1.sav", SaveBuilder::noise('a')));
    QVERIFY(m_harness->window().openFolder(m_harness->savesFolder()));
}

void ForeignNameTest::cleanup()
{
    m_harness.reset();
}

// Checks the whole list before clicking, so a name listed wrongly shows up here and not as a
// failed action later.
void ForeignNameTest::select()
{
    QCOMPARE(m_harness->listedFiles(), QStringList({QStringLiteral("Runde 1.sav"), Shown}));
    QVERIFY(m_harness->clickFile(Shown));
}

// Clicks the button and looks for the dialog among the window's children. The result is null when
// the click fails or no such dialog is there, so callers check it before use.
template <typename Dialog> Dialog *ForeignNameTest::open(const char *button)
{
    if (!m_harness->clickButton(button))
        return nullptr;
    return m_harness->window().findChild<Dialog *>();
}

void ForeignNameTest::isListedAndItsSummaryShown()
{
    BoxAnswer answer;
    select();
    QVERIFY(!answer.seen());
    QCOMPARE(m_harness->fieldText("txtSpiel"), QStringLiteral("Alt_Windows"));
}

void ForeignNameTest::deleteRemovesTheRealFile()
{
    select();
    // Has to stand before the click: the question is put and answered by the key J while
    // clickButton() is still running.
    BoxAnswer answer({Qt::Key_J});
    QVERIFY(m_harness->clickButton("cmdDelete"));
    QCOMPARE(answer.boxes().size(), 1);
    QCOMPARE(answer.first().text, QStringLiteral("Datei ") + Shown + QStringLiteral(" löschen?"));
    QVERIFY(!fs::exists(foreignPath()));
    QCOMPARE(m_harness->listedFiles(), QStringList(QStringLiteral("Runde 1.sav")));
    // The trash keeps the name's bytes, so the save comes back as it was.
    const fs::path trash = fs::path(m_data.path().toStdString()) / "Trash";
    std::ifstream trashed(trash / "files" / ForeignBytes, std::ios::binary);
    QVERIFY(trashed.good());
    // The second line of the info file holds the path, percent-encoded byte by byte: the blank is
    // %20 and 0xFC is %FC. A name converted to UTF-8 on the way would give %C3%BC instead.
    std::ifstream info(trash / "info" / (ForeignBytes + ".trashinfo"));
    std::string line;
    std::getline(info, line);
    std::getline(info, line);
    QVERIFY2(line.size() > 20 && line.ends_with("/Runde%20M%FCller.sav"), line.c_str());
}

void ForeignNameTest::renameRenamesTheRealFile()
{
    select();
    auto *dialog = open<RenameDialog>("cmdRename");
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("txtOldFile"))->text(), Shown);
    // Typed without an extension; the file is expected as "Runde 2.sav" with the old content.
    QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("txtNewFile")),
                     QStringLiteral("Runde 2"));
    BoxAnswer answer;
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QVERIFY(!answer.seen());
    QVERIFY(!fs::exists(foreignPath()));
    QCOMPARE(m_harness->saves().read("Runde 2.sav"), m_content);
}

void ForeignNameTest::zipPacksTheRealFile()
{
    const QString unavailable = TestArchiver::realArchiverUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    QVERIFY(TestArchiver::placeRealArchiver(m_harness->programFolder()));
    select();
    auto *dialog = open<ZipDialog>("cmdZip");
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("txtFile"))->text(), Shown);
    BoxAnswer answer;
    QTest::keyClick(dialog->findChild<QLineEdit *>(QStringLiteral("txtZip")), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    // The proposed name comes from the description, "Alt_Windows" without its "Alt_"; Return
    // accepts it unchanged.
    const QString archive = m_harness->savePath(QStringLiteral("Windows.zip"));
    QCOMPARE(TestArchiver::unpacked(archive), QByteArray::fromStdString(m_content));
    QVERIFY(!answer.seen());
}

QTEST_MAIN(ForeignNameTest)
#include "ForeignNameTest.moc"
