/*
 * Deletes real files through DeleteAction and checks the questions it asks, what it reports and
 * what arrives in the trash. init gives each test a new save folder and a new data folder, which
 * XDG_DATA_HOME names so that the home trash lies inside it. A test then sets up a BoxAnswer with
 * the keys to press and calls runDelete, which leaves its results in m_removed and m_failures. The
 * BoxAnswer must exist before runDelete, because the boxes open and are answered during that call.
 * spoilTrash breaks the trash in a chosen way to bring up the second question, and tests that
 * depend on the freedesktop layout skip where another trash is in use.
 */
#include "actions/DeleteAction.h"
#include "actions/FailureText.h"
#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/permissions/PermissionsHold.h"
#include "tests/support/BoxAnswer.h"
#include "tests/support/FreedesktopTrash.h"
#include "tests/support/QtPath.h"
#include "tests/support/SystemText.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

using namespace grevmir;

class DeleteActionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void asksWithNameAndNeinAsDefault();
    void keyThatKeepsTheFile_data();
    void keyThatKeepsTheFile();
    void confirmedDeleteReportsTheRemovedSave();
    void deletesInRootLikeFolderWithoutDoubledSeparator();
    void failureIsReportedAndTheSaveKept_data();
    void failureIsReportedAndTheSaveKept();
    void deletedSaveGoesToTheTrash();
    void sameNameTwiceKeepsBothInTheTrash();
    void manyEarlierEntriesOfTheSameNameStillLeaveRoom();
    void longestNameGoesToTheTrash();
    void trashThatCannotTakeItAsksAgain_data();
    void trashThatCannotTakeItAsksAgain();
    void answerToTheSecondQuestion_data();
    void answerToTheSecondQuestion();

private:
    // Runs the delete of the selected save in the listed folder, as the main window starts it,
    // and counts what the action reports.
    void runDelete();
    QString trashed(const QString &entry) const;
    // Spoils the home trash in the way named; empty when done, else why it cannot be done here.
    QString spoilTrash(const QString &how);
    // What the trash's files/ holds.
    QStringList trashedEntries() const;

    // Holds the home trash. It outlives cleanup and is replaced by the next init.
    std::unique_ptr<QTemporaryDir> m_data;
    // This and m_parent are owned by the fixture: made in init, deleted in cleanup.
    TempFolder *m_folder = nullptr;
    QWidget *m_parent = nullptr;
    // What the main window hands the action: the folder its list shows and the selected save.
    QString m_listFolder;
    // A name inside m_listFolder, without a path. Tests may change both before they call
    // runDelete.
    QString m_selected;
    // Reported by the last run.
    int m_removed = 0;
    // The errors of the last run only. runDelete has already compared their texts.
    QList<std::error_code> m_failures;
};

void DeleteActionTest::init()
{
    // The desktop's real trash, in a data folder of the test's own.
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    // Set anew for every test, which also undoes the path to a plain file that spoilTrash may have
    // left in the variable.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
    m_folder = new TempFolder;
    QVERIFY(m_folder->write("Runde 1.sav", SaveBuilder::noise('a')));
    m_listFolder = QtPath::fromStd(m_folder->path());
    m_selected = QStringLiteral("Runde 1.sav");
    m_parent = new QWidget;
    m_parent->show();
}

// The action lives only for this call, and its outcomes are read right after run returns, so
// whatever it reports has to arrive before then. A check that fails here leaves only this
// function, not the calling test.
void DeleteActionTest::runDelete()
{
    DeleteAction action(m_parent);
    std::vector<FileJob::Outcome> outcomes;
    connect(&action, &DeleteAction::finished, this,
            [&outcomes](const FileJob::Outcome &outcome) { outcomes.push_back(outcome); });
    // The name is handed over twice, as text and as a file-system path.
    action.run(m_listFolder, m_selected, QtPath::toStd(m_selected));
    // No outcome is accepted as well as one, since a run answered with Nein deletes nothing. Two
    // would mean that one delete was reported twice.
    QVERIFY(outcomes.size() <= 1);
    // Cleared even when nothing was reported, so a test that runs twice never sees the results of
    // its earlier run.
    m_removed = 0;
    m_failures.clear();
    for (const FileJob::Outcome &outcome : outcomes) {
        m_removed += static_cast<int>(outcome.removed.size());
        // The / operator adds a separator only where the folder does not already end in one, so
        // the expected path also holds for a folder given with its closing separator.
        for (const std::filesystem::path &path : outcome.removed)
            QCOMPARE(path, QtPath::toStd(m_listFolder) / QtPath::toStd(m_selected));
        for (const FileJob::Failure &failure : outcome.failures) {
            m_failures.append(failure.error);
            // The text is the system's own for the error.
            QCOMPARE(failure.text, FailureText::describe(failure.error));
        }
    }
}

void DeleteActionTest::cleanup()
{
    delete m_parent;
    delete m_folder;
}

void DeleteActionTest::asksWithNameAndNeinAsDefault()
{
    BoxAnswer answer({Qt::Key_Escape});
    runDelete();
    QCOMPARE(answer.boxes().size(), 1);
    const SeenBox box = answer.first();
    QCOMPARE(box.objectName, QStringLiteral("questionBox"));
    QCOMPARE(box.title, QStringLiteral("Löschen"));
    QCOMPARE(box.text, QStringLiteral("Datei Runde 1.sav löschen?"));
    // The ampersands make J and N the access keys that the other tests press.
    QCOMPARE(box.buttons, QStringList({QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    QCOMPARE(box.defaultButton, QStringLiteral("&Nein"));
    QVERIFY(box.hasIcon);
}

void DeleteActionTest::keyThatKeepsTheFile_data()
{
    QTest::addColumn<int>("key");
    // Both Enter keys press the focused button, which is Nein by default, so a hasty Enter keeps
    // the file.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("access key of Nein") << int(Qt::Key_N);
}

void DeleteActionTest::keyThatKeepsTheFile()
{
    QFETCH(int, key);
    BoxAnswer answer({key});
    runDelete();
    QCOMPARE(answer.boxes().size(), 1);
    // A box that ignored the key is closed by force and would leave the file in place as well, so
    // without this check the test could pass for the wrong reason.
    QVERIFY(answer.first().closedByKey);
    QVERIFY(m_folder->exists("Runde 1.sav"));
    QCOMPARE(m_removed, 0);
}

void DeleteActionTest::confirmedDeleteReportsTheRemovedSave()
{
    // A neighbour that must survive unchanged, to show that only the selected save goes.
    QVERIFY(m_folder->write("Runde 2.sav", SaveBuilder::noise('b')));
    BoxAnswer answer({Qt::Key_J});
    runDelete();
    QCOMPARE(answer.boxes().size(), 1);
    QVERIFY(answer.first().closedByKey);
    QVERIFY(!m_folder->exists("Runde 1.sav"));
    QCOMPARE(m_folder->read("Runde 2.sav"), SaveBuilder::noise('b'));
    QCOMPARE(m_removed, 1);
    QVERIFY(m_failures.isEmpty());
}

void DeleteActionTest::deletesInRootLikeFolderWithoutDoubledSeparator()
{
    // A folder given with its closing separator, as a root is.
    m_listFolder = QtPath::fromStd(m_folder->path()) + QLatin1Char('/');
    BoxAnswer answer({Qt::Key_J});
    runDelete();
    QCOMPARE(answer.boxes().size(), 1);
    QVERIFY(answer.first().closedByKey);
    QVERIFY(!m_folder->exists("Runde 1.sav"));
}

void DeleteActionTest::failureIsReportedAndTheSaveKept_data()
{
    // The word chooses the setup in the test by its beginning or end, so the two have to be
    // changed together.
    QTest::addColumn<QString>("failure");
    QTest::newRow("write-protected") << QStringLiteral("protected");
    QTest::newRow("already gone") << QStringLiteral("gone");
    QTest::newRow("a folder by that name") << QStringLiteral("folder");
    // Removing the save needs its folder's write permission; the trash is not at fault then.
    QTest::newRow("write-protected folder") << QStringLiteral("protected folder");
    // With the trash spoiled as well, the folder's protection still has to be reported as the
    // failure, without a second question about deleting for good.
    QTest::newRow("write-protected folder, no trash")
        << QStringLiteral("protected folder, no trash");
}

void DeleteActionTest::failureIsReportedAndTheSaveKept()
{
    QFETCH(QString, failure);
    const QString path = QtPath::fromStd(m_folder->filePath("Runde 1.sav"));
    QString expected;
    std::optional<PermissionsHold> permissions;
    if (failure.startsWith(QLatin1String("protected folder"))) {
        // Taken before the permissions change. Where permissions cannot be made to hold, the row
        // is skipped, as the delete would then simply succeed.
        permissions.emplace();
        if (!permissions->unavailable().empty())
            QSKIP(permissions->unavailable().c_str());
        if (failure.endsWith(QLatin1String("no trash")))
            QVERIFY(spoilTrash(QStringLiteral("data folder is a file")).isEmpty());
        // Read and execute without write: the save can still be found and read, but its entry
        // cannot be removed from the folder.
        QVERIFY(QFile::setPermissions(QtPath::fromStd(m_folder->path()),
                                      QFile::ReadOwner | QFile::ExeOwner));
        expected = SystemText::of(std::errc::permission_denied);
    } else if (failure == QLatin1String("protected")) {
        // On POSIX systems a file's own missing write permission does not prevent its removal,
        // which depends on the folder. The expected error therefore has to come from a check made
        // before the file is moved.
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        expected = SystemText::of(std::errc::permission_denied);
    } else if (failure == QLatin1String("gone")) {
        QVERIFY(QFile::remove(path));
        expected = SystemText::of(std::errc::no_such_file_or_directory);
    } else {
        QVERIFY(QFile::remove(path));
        // Writing a file below this name makes Runde 1.sav a folder.
        QVERIFY(m_folder->write("Runde 1.sav/inside.txt", "x"));
        expected = SystemText::of(std::errc::is_a_directory);
    }

    // Return is a spare key. Should a second question open after all, it is answered with Nein and
    // its text then shows up in the comparison below.
    BoxAnswer answer({Qt::Key_J, Qt::Key_Return});
    runDelete();
    permissions.reset();
    // Restored before the first comparison, since a failed one leaves the test at once and the
    // folder would stay write-protected for cleanup.
    QFile::setPermissions(QtPath::fromStd(m_folder->path()),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The failure goes to the window, which shows it; the action shows only its question.
    QCOMPARE(answer.texts(), QStringList(QStringLiteral("Datei Runde 1.sav löschen?")));
    QCOMPARE(m_failures.size(), 1);
    QCOMPARE(FailureText::describe(m_failures.first()), expected);
    // Covers the three protected rows. In the other two the test itself has removed the save, so
    // there is no content to compare.
    if (failure.startsWith(QLatin1String("protected"))) {
        QCOMPARE(m_folder->read("Runde 1.sav"), SaveBuilder::noise('a'));
    }
    QCOMPARE(m_removed, 0);
}

QString DeleteActionTest::trashed(const QString &entry) const
{
    // The entry names its part of the trash too, as in files/Runde 1.sav. The path comes from
    // m_data and not from XDG_DATA_HOME, so it stays the same when spoilTrash changes the
    // variable.
    return QDir(m_data->path()).filePath(QStringLiteral("Trash/") + entry);
}

void DeleteActionTest::deletedSaveGoesToTheTrash()
{
    // Space, comma and percent sign all need encoding in the trash record, so a path written there
    // as it stands would be noticed.
    m_listFolder = QtPath::fromStd(m_folder->filePath("Alte Runden, 100%"));
    QVERIFY(m_folder->write("Alte Runden, 100%/Runde 1.sav", SaveBuilder::noise('t')));
    BoxAnswer answer({Qt::Key_J});
    runDelete();
    QCOMPARE(answer.boxes().size(), 1);
    QVERIFY(!QFile::exists(m_listFolder + QStringLiteral("/Runde 1.sav")));
    QCOMPARE(m_removed, 1);
    QVERIFY(m_failures.isEmpty());
    // The checks above hold for every kind of trash; those below read the freedesktop layout.
    if (!FreedesktopTrash::isOurs())
        QSKIP("the recycle bin keeps a layout of its own");

    QFile file(trashed(QStringLiteral("files/Runde 1.sav")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), SaveBuilder::noise('t'));
    // What a desktop's trash reads to put the save back where it was.
    QFile info(trashed(QStringLiteral("info/Runde 1.sav.trashinfo")));
    QVERIFY(info.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = info.readAll().split('\n');
    QCOMPARE(lines.value(0), QByteArray("[Trash Info]"));
    // Slashes stay as they are and the rest is encoded: the folder's last part, Alte Runden, 100%,
    // becomes Alte%20Runden%2C%20100%25.
    QCOMPARE(lines.value(1),
             "Path=" + QFile::encodeName(m_listFolder).toPercentEncoding("/") + "/Runde%201.sav");
    // Only the day is compared, as the exact time of the deletion is not known here.
    QVERIFY(lines.value(2).startsWith("DeletionDate=" +
                                      QDate::currentDate().toString(Qt::ISODate).toLatin1()));
}

void DeleteActionTest::sameNameTwiceKeepsBothInTheTrash()
{
    if (!FreedesktopTrash::isOurs())
        QSKIP("the recycle bin keeps a layout of its own");
    // The first round overwrites the save from init, so the trash receives the contents x and y.
    // Each round has its own BoxAnswer for its one question.
    for (const char seed : {'x', 'y'}) {
        QVERIFY(m_folder->write("Runde 1.sav", SaveBuilder::noise(seed)));
        m_selected = QStringLiteral("Runde 1.sav");
        BoxAnswer answer({Qt::Key_J});
        runDelete();
        QVERIFY(!m_folder->exists("Runde 1.sav"));
    }
    QFile first(trashed(QStringLiteral("files/Runde 1.sav")));
    // The number goes in front of the extension, so the trash still knows the file's kind.
    QFile second(trashed(QStringLiteral("files/Runde 1.2.sav")));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QVERIFY(second.open(QIODevice::ReadOnly));
    // The first entry still holds x, so the second save was put beside it and did not replace it.
    QCOMPARE(first.readAll().toStdString(), SaveBuilder::noise('x'));
    QCOMPARE(second.readAll().toStdString(), SaveBuilder::noise('y'));
    QVERIFY(QFile::exists(trashed(QStringLiteral("info/Runde 1.2.sav.trashinfo"))));
}

QStringList DeleteActionTest::trashedEntries() const
{
    // Hidden entries count too, so a temporary file left behind would spoil the expected size. A
    // missing folder gives an empty list.
    return QDir(trashed(QStringLiteral("files")))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void DeleteActionTest::manyEarlierEntriesOfTheSameNameStillLeaveRoom()
{
    if (!FreedesktopTrash::isOurs())
        QSKIP("the recycle bin keeps a layout of its own");
    // Records of earlier saves of this name, numbered as this program and as others number them.
    QVERIFY(QDir().mkpath(trashed(QStringLiteral("info"))));
    QVERIFY(QDir().mkpath(trashed(QStringLiteral("files"))));
    // An empty record is enough to take a name. files/ itself stays empty, so the record alone has
    // to make the action choose another name.
    const auto record = [this](const QString &name) {
        QFile file(trashed(QStringLiteral("info/") + name + QStringLiteral(".trashinfo")));
        return file.open(QIODevice::WriteOnly);
    };
    QVERIFY(record(QStringLiteral("Runde 1.sav")));
    // Numbers 2 to 10000 in two styles make 19998 records, 19999 with the plain name. Trying one
    // number after another up to some limit within this range would find nothing free.
    for (int number = 2; number <= 10000; ++number) {
        QVERIFY(record(QStringLiteral("Runde 1.%1.sav").arg(number)));
        QVERIFY(record(QStringLiteral("Runde 1.sav.%1").arg(number)));
    }

    BoxAnswer answer({Qt::Key_J});
    runDelete();
    QCOMPARE(answer.texts(), QStringList(QStringLiteral("Datei Runde 1.sav löschen?")));
    QVERIFY(!m_folder->exists("Runde 1.sav"));
    const QStringList entries = trashedEntries();
    QCOMPARE(entries.size(), 1);
    // Only the beginning and the ending are fixed; how the free name between them is formed is
    // left to the action.
    QVERIFY(entries.first().startsWith(QStringLiteral("Runde 1.")));
    QVERIFY(entries.first().endsWith(QStringLiteral(".sav")));
    QFile file(trashed(QStringLiteral("files/") + entries.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), SaveBuilder::noise('a'));
    QVERIFY(QFile::exists(
        trashed(QStringLiteral("info/") + entries.first() + QStringLiteral(".trashinfo"))));
    QCOMPARE(m_removed, 1);
}

void DeleteActionTest::longestNameGoesToTheTrash()
{
    if (!FreedesktopTrash::isOurs())
        QSKIP("the recycle bin keeps a layout of its own");
    // As long as a file name may be, in letters of two bytes each: its record's name, eleven
    // bytes longer, is too long, so the trash must shorten it, at a letter's start.
    const QString name = QString(125, QChar(0xE4)) + QStringLiteral("x.sav");
    // 125 letters of two bytes make 250, and x.sav adds 5. The check also stops the test where
    // file names are encoded differently and the length would not be at the limit.
    QCOMPARE(QFile::encodeName(name).size(), 255);
    QVERIFY(m_folder->write(QtPath::toStd(name), SaveBuilder::noise('l')));
    m_selected = name;

    BoxAnswer answer({Qt::Key_J, Qt::Key_Return});
    runDelete();
    QCOMPARE(answer.boxes().size(), 1);
    QVERIFY(!QFile::exists(QDir(m_listFolder).filePath(name)));
    const QStringList entries = trashedEntries();
    QCOMPARE(entries.size(), 1);
    const QByteArray entry = QFile::encodeName(entries.first());
    // Only a name made of whole letters survives this round trip. With .sav (4 bytes) and
    // .trashinfo (10) added, 241 bytes remain for the stem, which is 120 letters and half of the
    // next, so a cut by bytes alone would split one.
    QCOMPARE(QString::fromUtf8(entry).toUtf8(), entry);
    QVERIFY(entries.first().endsWith(QStringLiteral(".sav")));
    QFile file(trashed(QStringLiteral("files/") + entries.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), SaveBuilder::noise('l'));
    // The record keeps the whole name, for the way back.
    QFile info(trashed(QStringLiteral("info/") + entries.first() + QStringLiteral(".trashinfo")));
    QVERIFY(info.open(QIODevice::ReadOnly));
    // The slash before and the line break after make this the complete last part of the path, so
    // the shortened name would not match.
    QVERIFY(info.readAll().contains("/" + QFile::encodeName(name).toPercentEncoding() + "\n"));
}

// Callers skip or fail when the result is not empty. It relies on the new data folder from init,
// in which no trash exists yet.
QString DeleteActionTest::spoilTrash(const QString &how)
{
    const QString data = m_data->path();
    const QString trash = QDir(data).filePath(QStringLiteral("Trash"));
    const auto fileAt = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) ? QString() : file.errorString();
    };
    if (how == QLatin1String("data folder is a file")) {
        const QString file = QDir(data).filePath(QStringLiteral("kein Ordner"));
        // The data folder itself is now a plain file, so no trash can be created below it.
        qputenv("XDG_DATA_HOME", QFile::encodeName(file));
        return fileAt(file);
    }
    if (how == QLatin1String("trash is a file"))
        return fileAt(trash);
    // The remaining ways spoil one part of an otherwise complete trash, so both folders are made
    // first.
    if (!QDir().mkpath(trash + QStringLiteral("/files")) ||
        !QDir().mkpath(trash + QStringLiteral("/info")))
        return QStringLiteral("no trash could be made");
    if (how == QLatin1String("files/ is a file") || how == QLatin1String("info/ is a file")) {
        // The part before the slash names the folder: files/ is a file gives files. That folder
        // must go before a file can take its name.
        const QString folder = trash + QLatin1Char('/') + how.left(how.indexOf(QLatin1Char('/')));
        QDir(folder).removeRecursively();
        return fileAt(folder);
    }
    if (how == QLatin1String("another user's trash"))
        return QString::fromStdString(PermissionsHold::giveToAnotherUser(QtPath::toStd(trash)));
    if (how == QLatin1String("info/ write-protected") ||
        how == QLatin1String("files/ write-protected")) {
        const QString folder = trash + QLatin1Char('/') + how.left(how.indexOf(QLatin1Char('/')));
        // Without write permission nothing can be added to the folder, though it can still be
        // listed.
        return QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner)
                   ? QString()
                   : QStringLiteral("no permissions could be set");
    }
    // An unknown word gives a reason too, so a misspelt row does not run against an intact trash.
    return QStringLiteral("unknown: ") + how;
}

void DeleteActionTest::trashThatCannotTakeItAsksAgain_data()
{
    QTest::addColumn<QString>("how");
    // Each text is both the row's name and the word that spoilTrash compares, so it must match
    // there exactly.
    for (const char *how :
         {"data folder is a file", "trash is a file", "files/ is a file", "info/ is a file",
          "another user's trash", "info/ write-protected", "files/ write-protected"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void DeleteActionTest::trashThatCannotTakeItAsksAgain()
{
    QFETCH(QString, how);
    if (!FreedesktopTrash::isOurs())
        QSKIP("only the freedesktop trash can be made unable to take a save here");
    // Permissions stop root too, while they are looked at.
    std::optional<PermissionsHold> permissions;
    // Only these two rows depend on permissions. The hold is taken before spoilTrash sets them and
    // kept until the delete has run.
    if (how.endsWith(QLatin1String("write-protected"))) {
        permissions.emplace();
        if (!permissions->unavailable().empty())
            QSKIP(permissions->unavailable().c_str());
    }
    if (const QString why = spoilTrash(how); !why.isEmpty())
        QSKIP(qPrintable(why));

    // J agrees to the first question; Return then takes the default of the second, Nein, so the
    // save must stay.
    BoxAnswer answer({Qt::Key_J, Qt::Key_Return});
    runDelete();
    permissions.reset();
    QCOMPARE(answer.boxes().size(), 2);
    const SeenBox second = answer.boxes().at(1);
    QCOMPARE(second.objectName, QStringLiteral("questionBox"));
    QCOMPARE(second.title, QStringLiteral("Löschen"));
    QCOMPARE(second.text, QStringLiteral("Die Datei Runde 1.sav kann nicht in den Papierkorb "
                                         "verschoben werden. Endgültig löschen?"));
    QCOMPARE(second.buttons, QStringList({QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    QCOMPARE(second.defaultButton, QStringLiteral("&Nein"));
    QVERIFY(second.closedByKey);
    // Nothing may be lost on the way: the save is whole again, or still, even if the attempt to
    // move it had already begun.
    QCOMPARE(m_folder->read("Runde 1.sav"), SaveBuilder::noise('a'));
    QCOMPARE(m_removed, 0);
}

void DeleteActionTest::answerToTheSecondQuestion_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("access key of Nein") << int(Qt::Key_N) << false;
    // The only row that deletes: losing the save for good takes a deliberate J at both questions.
    QTest::newRow("access key of Ja") << int(Qt::Key_J) << true;
}

void DeleteActionTest::answerToTheSecondQuestion()
{
    if (!FreedesktopTrash::isOurs())
        QSKIP("only the freedesktop trash can be made unable to take a save here");
    QFETCH(int, key);
    QFETCH(bool, deleted);
    QVERIFY(m_folder->write("Runde 2.sav", SaveBuilder::noise('b')));
    // This way needs neither permissions nor another user, so it has to succeed and is no reason
    // to skip.
    QVERIFY(spoilTrash(QStringLiteral("data folder is a file")).isEmpty());
    // The last key is a spare for a third box, which would then fail the count below and not leave
    // the test waiting.
    BoxAnswer answer({Qt::Key_J, key, Qt::Key_Return});
    runDelete();
    QCOMPARE(answer.boxes().size(), 2);
    QVERIFY(answer.boxes().at(1).closedByKey);
    QCOMPARE(m_folder->exists("Runde 1.sav"), !deleted);
    QCOMPARE(m_folder->read("Runde 2.sav"), SaveBuilder::noise('b'));
    QCOMPARE(m_removed, deleted ? 1 : 0);
    // Neither a trash that cannot take the save nor a Nein counts as a failure, so there is
    // nothing for the window to report.
    QVERIFY(m_failures.isEmpty());
}

QTEST_MAIN(DeleteActionTest)
#include "DeleteActionTest.moc"
