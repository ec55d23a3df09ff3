// Dropped saves whose names their folder has already, brought in as the player chose: replacing
// moves the old save to the real trash (a data folder of the test's own) before the new one takes
// its place, keeping both names the new one after its round; a failure on the way leaves the
// old save where it was, or in the trash, and says which.

#include "actions/TakenJob.h"
#include "actions/DropJob.h"
#include "actions/FailureText.h"
#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "platform/Trash.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FreedesktopTrash.h"
#include "tests/support/QtPath.h"
#include "tests/support/SystemText.h"
#include "tests/support/TestZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>
#include <string>
#include <vector>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

// Just the description and the round vary, so Fehde of round 12 and Fehde of round 13 differ in
// their bytes and can stand for the old save and the new one.
std::string saveOfRound(const std::string &description, std::uint8_t round)
{
    SaveBuilder save;
    save.description = description;
    save.mapId = "NORD01";
    save.round = round;
    return save.bytes();
}

// Starts the job and runs the event loop until it reports an outcome. The connection is made
// before start, so that even a job that finishes at once is heard. After 60 seconds without an
// outcome a default one comes back, which the caller's own checks have to catch.
template <class Job> FileJob::Outcome runToEnd(Job &job)
{
    std::vector<FileJob::Outcome> outcomes;
    QObject::connect(&job, &FileJob::finished,
                     [&outcomes](const FileJob::Outcome &o) { outcomes.push_back(o); });
    job.start();
    if (!QTest::qWaitFor([&outcomes] { return !outcomes.empty(); }, 60000))
        return {};
    QTest::qWait(20);
    return outcomes.front();
}

QStringList namesOf(const std::vector<fs::path> &files)
{
    QStringList names;
    for (const fs::path &file : files)
        names.append(QtPath::fromStd(file));
    return names;
}

} // namespace

// Each test has a save arrive in m_mail while m_saves already has its name, runs a job to its end
// and then checks both the outcome and what is left on disk. init makes the three folders anew, so
// no test sees another's files or trash.
class TakenJobTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dropLeavesTakenNamesForTheQuestionAndSameBytesAsThere();
    void archiveLeavesTakenNamesForTheQuestionWithCopiesAside();
    void replaceMovesTheOldToTheTrashFirst();
    void keepBothNamesTheNewOneAfterItsRound_data();
    void keepBothNamesTheNewOneAfterItsRound();
    void trashThatCannotTakeTheOldReplacesNothing();
    void nameTakenAfterTheTrashLeavesTheOldThere();

private:
    // The freedesktop trash keeps its content in files and the notes for restoring it in info,
    // both under Trash in the data folder. This holds just where FreedesktopTrash::isOurs says so,
    // which the callers check first.
    QString trashed(const QString &name) const
    {
        return m_data->path() + QStringLiteral("/Trash/") + name;
    }

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<TempFolder> m_saves;
    std::unique_ptr<TempFolder> m_mail;
};

// Qt Test calls this before each test function and each data row. If a check in here fails, it
// leaves that test function out.
void TakenJobTest::init()
{
    // The desktop's real trash, in a data folder of the test's own.
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
    m_saves = std::make_unique<TempFolder>();
    m_mail = std::make_unique<TempFolder>();
}

// Three dropped files meet three cases: Fehde has a taken name but other bytes and is left for the
// question, Gleich has the same name and bytes and is reported as already there, Gut has a free
// name and is brought in although its bytes equal Gleich's.
void TakenJobTest::dropLeavesTakenNamesForTheQuestionAndSameBytesAsThere()
{
    const std::string old = saveOfRound("Fehde", 12);
    const std::string same = saveOfRound("Gleich", 4);
    QVERIFY(m_saves->write("Fehde.sav", old));
    QVERIFY(m_saves->write("Gleich.sav", same));
    QVERIFY(m_mail->write("Fehde.sav", saveOfRound("Fehde", 13)));
    QVERIFY(m_mail->write("Gleich.sav", same));
    QVERIFY(m_mail->write("Gut.sav", same));
    const auto url = [this](const char *name) {
        return QUrl::fromLocalFile(QtPath::fromStd(m_mail->filePath(name)));
    };

    DropJob job({url("Fehde.sav"), url("Gleich.sav"), url("Gut.sav")}, m_saves->path(), QString());
    const FileJob::Outcome outcome = runToEnd(job);

    QCOMPARE(namesOf(outcome.files), QStringList{"Gut.sav"});
    QCOMPARE(outcome.failureTexts(),
             QStringList{QStringLiteral("Die Datei Gleich.sav ist schon in diesem Ordner.")});
    QCOMPARE(outcome.taken.size(), std::size_t{1});
    QCOMPARE(QtPath::fromStd(outcome.taken.front().name), QStringLiteral("Fehde.sav"));
    // A plain file needs no copy aside: the entry points at the dropped file itself.
    QCOMPARE(outcome.taken.front().source, m_mail->filePath("Fehde.sav"));
    QCOMPARE(m_saves->read("Fehde.sav"), old);
    QCOMPARE(FileBytes::namesIn(m_saves->path()),
             (QStringList{"Fehde.sav", "Gleich.sav", "Gut.sav"}));
}

// The same three cases out of a zip, followed by a KeepBoth job for the entry left over. The
// unpacker is copied into a folder of its own, which the DropJob gets as its third argument.
void TakenJobTest::archiveLeavesTakenNamesForTheQuestionWithCopiesAside()
{
    TempFolder program;
    const QString unpacker = QFileInfo(QString::fromUtf8(GREVMIR_UNPACKER_PATH)).absoluteFilePath();
    QVERIFY(QFile::copy(
        unpacker, QDir(QtPath::fromStd(program.path())).filePath(QFileInfo(unpacker).fileName())));
    const std::string old = saveOfRound("Fehde", 12);
    const std::string next = saveOfRound("Fehde", 13);
    const std::string same = saveOfRound("Gleich", 4);
    QVERIFY(m_saves->write("Fehde.sav", old));
    QVERIFY(m_saves->write("Gleich.sav", same));
    QVERIFY(TestZip::write(m_mail->filePath("Post.zip"),
                           {{"Fehde.sav", next}, {"Gleich.sav", same}, {"Gut.sav", same}}));

    // Declared outside the block, so that it can still be looked for once both jobs in there are
    // gone.
    fs::path aside;
    {
        DropJob job({QUrl::fromLocalFile(QtPath::fromStd(m_mail->filePath("Post.zip")))},
                    m_saves->path(), QtPath::fromStd(program.path()));
        FileJob::Outcome outcome = runToEnd(job);

        QCOMPARE(namesOf(outcome.files), QStringList{"Gut.sav"});
        QCOMPARE(outcome.failureTexts(),
                 QStringList{QStringLiteral("Die Datei Gleich.sav ist schon in diesem Ordner.")});
        QCOMPARE(outcome.taken.size(), std::size_t{1});
        QCOMPARE(QtPath::fromStd(outcome.taken.front().name), QStringLiteral("Fehde.sav"));
        QCOMPARE(m_saves->read("Fehde.sav"), old);
        QCOMPARE(FileBytes::namesIn(m_saves->path()),
                 (QStringList{"Fehde.sav", "Gleich.sav", "Gut.sav"}));

        // Its copy aside is what the choice brings in.
        aside = outcome.taken.front().source.parent_path();
        TakenJob keep(std::move(outcome.taken), m_saves->path(), TakenJob::Choice::KeepBoth);
        outcome = {};
        const FileJob::Outcome kept = runToEnd(keep);
        QCOMPARE(kept.failureTexts(), QStringList());
        QCOMPARE(m_saves->read("Fehde Runde 13.sav"), next);
        QVERIFY(fs::exists(aside));
    }
    // The copies aside go with the last job that holds them.
    QVERIFY(!fs::exists(aside));
}

void TakenJobTest::replaceMovesTheOldToTheTrashFirst()
{
    const std::string old = saveOfRound("Fehde", 12);
    const std::string next = saveOfRound("Fehde", 13);
    QVERIFY(m_saves->write("Fehde.sav", old));
    QVERIFY(m_mail->write("Fehde.sav", next));

    TakenJob job({{"Fehde.sav", m_mail->filePath("Fehde.sav"), {}}}, m_saves->path(),
                 TakenJob::Choice::Replace);
    const FileJob::Outcome outcome = runToEnd(job);

    QCOMPARE(outcome.failureTexts(), QStringList());
    QCOMPARE(namesOf(outcome.files), QStringList{"Fehde.sav"});
    QCOMPARE(m_saves->read("Fehde.sav"), next);
    // No temporary file stays behind.
    QCOMPARE(FileBytes::namesIn(m_saves->path()), QStringList{"Fehde.sav"});
    // QSKIP ends the test here, so what holds on every system is checked above it and the trash's
    // own layout below.
    if (!FreedesktopTrash::isOurs())
        QSKIP("the recycle bin keeps a layout of its own");
    QFile file(trashed(QStringLiteral("files/Fehde.sav")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), old);
    // The trashinfo file records where the save came from, which a desktop needs to put it back.
    QVERIFY(QFile::exists(trashed(QStringLiteral("info/Fehde.sav.trashinfo"))));
}

void TakenJobTest::keepBothNamesTheNewOneAfterItsRound_data()
{
    // taken is the name that both the old and the new save have, alsoThere further names in the
    // folder, size the length in bytes that the new save is brought to, and kept the name it
    // should end up with.
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QStringList>("alsoThere");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("kept");

    const int whole = static_cast<int>(SaveRecord::MinimumSize);
    QTest::newRow("its round") << "Fehde.sav" << QStringList() << whole << "Fehde Runde 13.sav";
    // The round in the name is exchanged, not added to: Runde 12 becomes Runde 13, not Runde 12
    // Runde 13.
    QTest::newRow("the old round in the name")
        << "Fehde Runde 12.sav" << QStringList() << whole << "Fehde Runde 13.sav";
    QTest::newRow("round name taken too")
        << "Fehde.sav" << QStringList{"Fehde Runde 13.sav", "Fehde Runde 13 (2).sav"} << whole
        << "Fehde Runde 13 (3).sav";
    QTest::newRow("the same round's name")
        << "Fehde Runde 13.sav" << QStringList() << whole << "Fehde Runde 13 (2).sav";
    // One byte short of MinimumSize there is no round to name it after, so the count goes on the
    // plain name: (2) is taken, (3) is free.
    QTest::newRow("no whole save")
        << "Fehde.sav" << QStringList{"Fehde (2).sav"} << whole - 1 << "Fehde (3).sav";
}

void TakenJobTest::keepBothNamesTheNewOneAfterItsRound()
{
    QFETCH(QString, taken);
    QFETCH(QStringList, alsoThere);
    QFETCH(int, size);
    QFETCH(QString, kept);
    const fs::path name = QtPath::toStd(taken);
    // The old file is three bytes and no save, so the round in the kept name can only come from
    // the new one.
    QVERIFY(m_saves->write(name, "alt"));
    for (const QString &other : alsoThere)
        QVERIFY(m_saves->write(QtPath::toStd(other), "anderer"));
    std::string next = saveOfRound("Fehde", 13);
    next.resize(static_cast<std::size_t>(size));
    QVERIFY(m_mail->write(name, next));

    TakenJob job({{name, m_mail->filePath(name), {}}}, m_saves->path(), TakenJob::Choice::KeepBoth);
    const FileJob::Outcome outcome = runToEnd(job);

    QCOMPARE(outcome.failureTexts(), QStringList());
    QCOMPARE(namesOf(outcome.files), QStringList{kept});
    QCOMPARE(m_saves->read(QtPath::toStd(kept)), next);
    QCOMPARE(m_saves->read(name), "alt");
    // The old file, the others and the new one are all that may be there, four names in the row
    // "round name taken too"; a temporary file left behind would fail this.
    QStringList all = alsoThere + QStringList{taken, kept};
    all.sort();
    QCOMPARE(FileBytes::namesIn(m_saves->path()), all);
}

void TakenJobTest::trashThatCannotTakeTheOldReplacesNothing()
{
    if (!FreedesktopTrash::isOurs())
        QSKIP("only the freedesktop trash can be spoilt by the test");
    // A file where the trash's folder would be.
    QFile spoilt(m_data->path() + QStringLiteral("/Trash"));
    QVERIFY(spoilt.open(QIODevice::WriteOnly));
    spoilt.close();
    QVERIFY(m_saves->write("Fehde.sav", "alt"));
    QVERIFY(m_mail->write("Fehde.sav", saveOfRound("Fehde", 13)));

    TakenJob job({{"Fehde.sav", m_mail->filePath("Fehde.sav"), {}}}, m_saves->path(),
                 TakenJob::Choice::Replace);
    const FileJob::Outcome outcome = runToEnd(job);

    QCOMPARE(
        outcome.failureTexts(),
        QStringList{QStringLiteral("Die Datei Fehde.sav wird nicht ersetzt: Der Papierkorb "
                                   "kann die alte nicht aufnehmen. Sie bleibt, wie sie war.")});
    // The trash has to take the old save before the new one may have its name, so when it refuses,
    // nothing counts as brought in and the old bytes stay.
    QVERIFY(outcome.files.empty());
    QCOMPARE(m_saves->read("Fehde.sav"), "alt");
    QCOMPARE(FileBytes::namesIn(m_saves->path()), QStringList{"Fehde.sav"});
}

void TakenJobTest::nameTakenAfterTheTrashLeavesTheOldThere()
{
    const std::string next = saveOfRound("Fehde", 13);
    QVERIFY(m_saves->write("Fehde.sav", "alt"));
    QVERIFY(m_mail->write("Fehde.sav", next));

    TakenJob job({{"Fehde.sav", m_mail->filePath("Fehde.sav"), {}}}, m_saves->path(),
                 TakenJob::Choice::Replace);
    // Another program writes a save of that name once the old one has gone.
    bool oldWasGone = false;
    // The hook gets the target path after the old save has moved to the trash and before the new
    // one is placed, the moment at which the name is free. It has to be set before runToEnd starts
    // the job.
    job.setBeforePlacing([&](const fs::path &path) {
        // Looked at before writing, since the file made below would itself be found.
        oldWasGone = !fs::exists(path);
        QFile other(QtPath::fromStd(path));
        if (other.open(QIODevice::WriteOnly))
            other.write("anderes Programm");
    });
    const FileJob::Outcome outcome = runToEnd(job);

    QVERIFY(oldWasGone);
    // The new save must not overwrite a file that turned up meanwhile: placing it fails with
    // file_exists, and the text tells the player where the old one is.
    QCOMPARE(outcome.failureTexts(),
             QStringList{QStringLiteral("Die alte Datei Fehde.sav liegt im Papierkorb, von wo sie "
                                        "sich zurücklegen lässt; die neue kann nicht an ihren "
                                        "Platz: %1")
                             .arg(SystemText::of(std::errc::file_exists))});
    QVERIFY(outcome.files.empty());
    // The other program's file stays, and no temporary file is left.
    QCOMPARE(m_saves->read("Fehde.sav"), "anderes Programm");
    QCOMPARE(FileBytes::namesIn(m_saves->path()), QStringList{"Fehde.sav"});
    if (!FreedesktopTrash::isOurs())
        QSKIP("the recycle bin keeps a layout of its own");
    QFile file(trashed(QStringLiteral("files/Fehde.sav")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("alt"));
}

// Makes the main and the application object that the event loop in runToEnd needs. The moc include
// after it is there because a Q_OBJECT class is defined in a source file.
QTEST_MAIN(TakenJobTest)
#include "TakenJobTest.moc"
