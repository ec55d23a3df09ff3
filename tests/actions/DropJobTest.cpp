// Bringing dropped saves and archives into a folder as a job: the real copy and the real
// grevmir-unpack on temporary folders, in the order dropped, reported as it goes and once at the
// end; a cancel leaves whole saves only, and no temporary file.

#include "actions/DropJob.h"
#include "actions/FailureText.h"
#include "archiver/UnpackError.h"
#include "archiver/UnpackSaves.h"
#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/support/FileBytes.h"
#include "tests/support/QtPath.h"
#include "tests/support/SystemText.h"
#include "tests/support/TestZip.h"
#include "ui/FailureBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <memory>
#include <string>
#include <vector>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

// Made absolute once at start, so a relative path from the build counts from the working directory
// of that moment. The tests also take the bare file name from it, for the copy and for the
// expected message.
const QString UnpackerPath = QFileInfo(QString::fromUtf8(GREVMIR_UNPACKER_PATH)).absoluteFilePath();

// The bytes of a save that differs from the others made here only in its description, so that
// saves of different names can be told apart by content.
std::string saveCalled(const std::string &description)
{
    SaveBuilder save;
    save.description = description;
    save.mapId = "NORD01";
    return save.bytes();
}

// Saves that take the unpacker a while: count entries of size bytes each, none sharing data.
TestZip::Entries manySaves(int count, std::size_t size, const std::string &prefix = "Runde ")
{
    TestZip::Entries entries;
    for (int i = 0; i < count; ++i) {
        // The index goes into the noise, which gives each entry its own pattern. The pattern is
        // repeated until the size is reached and then cut to it: with 1024 bytes of pattern, 200 *
        // 1024 takes 200 rounds and nothing is cut.
        const std::string pattern = SaveBuilder::noise(static_cast<std::uint32_t>(i), 1024);
        std::string bytes;
        while (bytes.size() < size)
            bytes += pattern;
        bytes.resize(size);
        // Counting from 1000 keeps the numbers at four digits for up to 9000 entries, so sorting
        // by name gives the order of creation: "Runde 1000.sav", "Runde 1001.sav" and so on. The
        // comparison of folder and outcome in cancelBetweenCopiesLeavesWholeSavesOnly relies on
        // this.
        entries.emplace_back(prefix + std::to_string(1000 + i) + ".sav", std::move(bytes));
    }
    return entries;
}

// The files of an outcome are bare names, not full paths, so the result can be compared directly
// with the names listed in a folder.
QStringList namesOf(const std::vector<fs::path> &files)
{
    QStringList names;
    for (const fs::path &file : files)
        names.append(QtPath::fromStd(file));
    return names;
}

// A program folder with the unpacker as built, or without any, the folder the saves come into
// and a mail folder they come from.
struct Folders
{
    TempFolder program;
    TempFolder saves;
    TempFolder mail;

    // Copies the unpacker under its own file name into the program folder, the one that Run hands
    // to the job. QFile::copy does not overwrite, so a second call on the same Folders returns
    // false. A test that leaves this call out gets a program folder without the unpacker.
    bool placeUnpacker() const
    {
        return QFile::copy(
            UnpackerPath,
            QDir(QtPath::fromStd(program.path())).filePath(QFileInfo(UnpackerPath).fileName()));
    }
    // Builds the address from the name alone; the file need not exist. The row "missing save" uses
    // this to drop a save that was never written.
    QUrl url(const std::string &name) const
    {
        return QUrl::fromLocalFile(QtPath::fromStd(mail.filePath(name)));
    }
};

// A job and all it reported.
struct Run
{
    std::unique_ptr<DropJob> job;
    std::vector<FileJob::Progress> progress;
    std::vector<FileJob::Outcome> outcomes;

    // Both signals are connected before anyone can call start(), so no report is missed. The
    // lambdas hold this, so a Run must stay where it was built: after a move they would still
    // write to the old object.
    Run(const Folders &folders, const QList<QUrl> &urls)
        : job(std::make_unique<DropJob>(urls, folders.saves.path(),
                                        QtPath::fromStd(folders.program.path())))
    {
        QObject::connect(job.get(), &FileJob::progress,
                         [this](const FileJob::Progress &p) { progress.push_back(p); });
        QObject::connect(job.get(), &FileJob::finished,
                         [this](const FileJob::Outcome &o) { outcomes.push_back(o); });
    }
    // Until it has finished, and a moment beyond it, in which it must report nothing more.
    bool waitForEnd()
    {
        // qWaitFor keeps the event loop running, so reports can arrive while it waits. After 60
        // seconds without an outcome it gives up, and a test must then stop before it reads
        // outcome().
        if (!QTest::qWaitFor([this] { return !outcomes.empty(); }, 60000))
            return false;
        QTest::qWait(50);
        // Exactly one outcome: a second one that came in during the extra 50 ms makes this false,
        // as does a job that still counts as running.
        return outcomes.size() == 1 && !job->isRunning();
    }
    // Needs at least one outcome, since front() of an empty vector is undefined. Call it only
    // after waitForEnd() has returned true.
    const FileJob::Outcome &outcome() const { return outcomes.front(); }
    // Starts the job and cancels it as soon as it reports a save brought in.
    void startCancellingAfterFirstSave()
    {
        // The lambda holds the plain pointer and the job is also the context of the connection, so
        // the connection ends with the job. Each later report with done above 0 calls cancel()
        // again, so cancel() has to bear being called more than once.
        DropJob *running = job.get();
        QObject::connect(running, &FileJob::progress, running,
                         [running](const FileJob::Progress &p) {
                             if (p.done > 0)
                                 running->cancel();
                         });
        running->start();
    }
};

} // namespace

// Each test that runs a job builds its own Folders and Run, so no files pass from one test to
// another. Where a cancel lands depends on timing, so those tests check sums, names and whole
// contents instead of a fixed number of saves.
class DropJobTest : public QObject
{
    Q_OBJECT

private slots:
    void savesAndArchivesComeInTheirOrderWithProgress();
    void failuresAreReportedAndTheOthersCome_data();
    void failuresAreReportedAndTheOthersCome();
    void droppedSaveWithANameWindowsCannotHoldIsRefused_data();
    void droppedSaveWithANameWindowsCannotHoldIsRefused();
    void refusalsOfTheUnpackingSayWhy_data();
    void refusalsOfTheUnpackingSayWhy();
    void onlyLocalFilesAreTaken_data();
    void onlyLocalFilesAreTaken();
    void cancelBetweenCopiesLeavesWholeSavesOnly();
    void cancelDuringUnpackingLeavesWholeSavesOnly();
    void jobEndedWhileUnpackingLeavesNoTemporaryFile();
};

void DropJobTest::savesAndArchivesComeInTheirOrderWithProgress()
{
    Folders folders;
    QVERIFY(folders.placeUnpacker());
    QVERIFY(folders.mail.write("Eins.sav", saveCalled("Eins")));
    QVERIFY(folders.mail.write("Vier.sav", saveCalled("Vier")));
    const std::string zwei = saveCalled("Zwei");
    // The name decides what is unpacked, not the content: "drei" is no real save but comes out all
    // the same, while Brief.txt stays in the archive and is not reported as a failure.
    QVERIFY(TestZip::write(folders.mail.filePath("Post.zip"),
                           {{"Zwei.sav", zwei}, {"Brief.txt", "Hallo"}, {"Drei.sav", "drei"}}));

    // Brief.txt is dropped here although no such file was written to the mail folder. That it
    // still leads to no failure shows that a file of another kind is passed over before anyone
    // tries to read it.
    Run run(folders, {folders.url("Eins.sav"), folders.url("Post.zip"), folders.url("Brief.txt"),
                      folders.url("Vier.sav")});
    run.job->start();
    // start() returns while the job is still at work; the result comes later through the signals.
    QVERIFY(run.job->isRunning());
    QVERIFY(run.waitForEnd());

    const FileJob::Outcome &outcome = run.outcome();
    // The saves of the archive stand where the archive stood in the drop, between Eins and Vier.
    // The folder listing below is sorted by name and says nothing about that order.
    QCOMPARE(namesOf(outcome.files), (QStringList{"Eins.sav", "Zwei.sav", "Drei.sav", "Vier.sav"}));
    QCOMPARE(outcome.failureTexts(), QStringList());
    QVERIFY(!outcome.cancelled);
    QCOMPARE(outcome.note, QString());
    QCOMPARE(FileBytes::namesIn(folders.saves.path()),
             (QStringList{"Drei.sav", "Eins.sav", "Vier.sav", "Zwei.sav"}));
    QCOMPARE(folders.saves.read("Zwei.sav"), zwei);
    QCOMPARE(folders.saves.read("Drei.sav"), "drei");

    // Every save counts, the archive's once it has been opened; nothing goes back.
    QVERIFY(run.progress.size() >= 4);
    // Neighbouring reports are compared: done may stay the same but must not fall, and must not
    // pass total. The total itself may grow, because the saves in an archive are known only once
    // it is open.
    for (std::size_t i = 1; i < run.progress.size(); ++i) {
        QVERIFY(run.progress[i].done >= run.progress[i - 1].done);
        QVERIFY(run.progress[i].done <= run.progress[i].total);
    }
    QCOMPARE(run.progress.back().done, 4);
    QCOMPARE(run.progress.back().total, 4);
    const auto saidOf = [&run](const QString &text) {
        return std::any_of(run.progress.begin(), run.progress.end(),
                           [&text](const FileJob::Progress &p) { return p.text == text; });
    };
    // The texts count within their own part, while done and total count the whole drop: two copied
    // saves and two unpacked ones give "1 von 2" and "2 von 2" here, but 4 of 4 at the end.
    QVERIFY(saidOf(QStringLiteral("Spielstände werden kopiert: 1 von 2")));
    QVERIFY(saidOf(QStringLiteral("Post.zip wird ausgepackt: 2 von 2 Spielständen")));
}

void DropJobTest::failuresAreReportedAndTheOthersCome_data()
{
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<bool>("withUnpacker");
    QTest::addColumn<QStringList>("brought");
    QTest::addColumn<QStringList>("failures");

    // A dropped save whose name is taken is left for the player's question (TakenJobTest).
    QTest::newRow("taken name") << QStringList{"Schon.sav", "Gut.sav"} << true
                                << QStringList{"Gut.sav"} << QStringList();
    // An entry of each kind that the unpacker refuses; UnpackSavesTest and UnpackHostileTest
    // hold every name of each kind.
    QTest::newRow("archive entries")
        << QStringList{"Post.zip", "Kaputt.zip"} << true << QStringList{"Gut.sav"}
        << QStringList{"Der Eintrag ../Runde.sav im Archiv Post.zip ist kein "
                       "einfacher Dateiname und wird nicht ausgepackt.",
                       "Die Datei Kaputt.zip ist kein lesbares ZIP-Archiv."};
    QTest::newRow("archive without saves")
        << QStringList{"Leer.zip", "Gut.sav"} << true << QStringList{"Gut.sav"}
        << QStringList{"Das Archiv Leer.zip enthält keinen Spielstand."};
    // Only the archive fails without the unpacker; Gut.sav is copied by the job itself and still
    // comes.
    QTest::newRow("no unpacker")
        << QStringList{"Post.zip", "Gut.sav"} << false << QStringList{"Gut.sav"}
        << QStringList{QStringLiteral("Das Archiv Post.zip kann nicht ausgepackt werden: Das "
                                      "Programm %1 im Programmordner fehlt oder brach ab.")
                           .arg(QFileInfo(UnpackerPath).fileName())};
    // Fort.sav is never written to the mail folder. The reason at the end of the message is the
    // system's own wording, so it is fetched at run time instead of being spelled out.
    QTest::newRow("missing save")
        << QStringList{"Fort.sav", "Gut.sav"} << true << QStringList{"Gut.sav"}
        << QStringList{QStringLiteral("Die Datei Fort.sav kann nicht gelesen werden: %1")
                           .arg(SystemText::of(std::errc::no_such_file_or_directory))};
}

void DropJobTest::failuresAreReportedAndTheOthersCome()
{
    QFETCH(QStringList, dropped);
    QFETCH(bool, withUnpacker);
    QFETCH(QStringList, brought);
    QFETCH(QStringList, failures);
    Folders folders;
    if (withUnpacker)
        QVERIFY(folders.placeUnpacker());
    const std::string good = saveCalled("Gut");
    // The save already in the folder holds "alt" and the dropped one of the same name holds other
    // bytes, so an overwrite would show in the check at the end.
    QVERIFY(folders.saves.write("Schon.sav", "alt"));
    QVERIFY(folders.mail.write("Schon.sav", good));
    QVERIFY(folders.mail.write("Gut.sav", good));
    // One entry for each way out: "../Runde.sav" is refused with a message, Gut.sav is unpacked,
    // and Schon.sav is already in the folder, so it is neither brought nor counted as a failure.
    QVERIFY(TestZip::write(folders.mail.filePath("Post.zip"),
                           {{"../Runde.sav", good}, {"Gut.sav", good}, {"Schon.sav", good}}));
    QVERIFY(TestZip::write(folders.mail.filePath("Leer.zip"), {{"Brief.txt", "Hallo"}}));
    // Starts with the letters PK, as a ZIP file does, but nothing after them forms an archive.
    QVERIFY(folders.mail.write("Kaputt.zip", "PK kein Archiv"));
    QList<QUrl> urls;
    for (const QString &name : dropped)
        urls.append(folders.url(name.toStdString()));

    Run run(folders, urls);
    run.job->start();
    QVERIFY(run.waitForEnd());

    QCOMPARE(run.outcome().failureTexts(), failures);
    QCOMPARE(namesOf(run.outcome().files), brought);
    QCOMPARE(folders.saves.read("Schon.sav"), "alt");
    QCOMPARE(folders.saves.read("Gut.sav"), good);
    // The folder must hold what was brought plus the save that was there before, and nothing else,
    // so a leftover temporary file would fail here. Sorted because the listing of the folder is
    // sorted as well.
    QStringList inFolder = brought + QStringList{"Schon.sav"};
    inFolder.sort();
    QCOMPARE(FileBytes::namesIn(folders.saves.path()), inFolder);
    QVERIFY(!folders.mail.exists("Runde.sav"));
}

void DropJobTest::droppedSaveWithANameWindowsCannotHoldIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("failure");
    // A name of each kind that a copy refuses; ForeignNameTest holds every name of each kind.
    QTest::newRow("device name with a blank")
        << QStringLiteral("CON .sav")
        << QStringLiteral("Die Datei CON .sav hat einen unter Windows reservierten Namen und wird "
                          "nicht kopiert.");
    QTest::newRow("question mark")
        << QStringLiteral("Runde?.sav")
        << QStringLiteral("Die Datei Runde?.sav hat ein Zeichen im Namen, das Windows nicht "
                          "erlaubt, und wird nicht kopiert.");
}

// Drops the refused name ahead of a good save, to show that the job goes on after the refusal. The
// file is looked for after writing it, because a write can succeed without leaving a file, as it
// may for a Windows device name; the test is then skipped.
void DropJobTest::droppedSaveWithANameWindowsCannotHoldIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, failure);
    Folders folders;
    // Where the system itself refuses such a name, no such file can be dropped.
    if (!folders.mail.write(QtPath::toStd(name), saveCalled("Fremd")) ||
        !fs::exists(folders.mail.filePath(QtPath::toStd(name))))
        QSKIP("The system holds no file of that name.");
    QVERIFY(folders.mail.write("Gut.sav", saveCalled("Gut")));

    Run run(folders, {folders.url(name.toStdString()), folders.url("Gut.sav")});
    run.job->start();
    QVERIFY(run.waitForEnd());

    QCOMPARE(run.outcome().failureTexts(), QStringList{failure});
    // Gut.sav alone: the refused save must not turn up under a changed name either.
    QCOMPARE(FileBytes::namesIn(folders.saves.path()), QStringList{"Gut.sav"});
}

void DropJobTest::refusalsOfTheUnpackingSayWhy_data()
{
    using grevmir::UnpackError;
    QTest::addColumn<std::error_code>("error");
    QTest::addColumn<QString>("text");
    const QString of = QStringLiteral("Der Eintrag Runde.sav im Archiv Post.zip ");
    QTest::newRow("reserved") << std::error_code(UnpackError::ReservedName)
                              << of + "ist unter Windows ein reservierter Name und wird nicht "
                                      "ausgepackt.";
    QTest::newRow("forbidden character")
        << std::error_code(UnpackError::ForbiddenCharacter)
        << of + "enthält ein Zeichen, das Windows nicht erlaubt, und wird nicht ausgepackt.";
    QTest::newRow("trailing dot or blank")
        << std::error_code(UnpackError::TrailingDotOrBlank)
        << of + "endet mit einem Punkt oder Leerzeichen, das Windows weglässt, und wird nicht "
                "ausgepackt.";
    QTest::newRow("shared data")
        << std::error_code(UnpackError::SharedData)
        << of + "teilt seine Daten mit einem anderen Eintrag und wird nicht ausgepackt.";
    // The limit is kept in bytes and the message names MiB. Shifting right by 20 bits divides by
    // 1,048,576, so 5,242,880 bytes would read as 5; a limit that is not a whole number of MiB
    // would be rounded down.
    QTest::newRow("archive too large")
        << std::error_code(UnpackError::ArchiveTooLarge)
        << of + QStringLiteral("wird nicht ausgepackt: Die Spielstände eines Archivs dürfen "
                               "zusammen höchstens %1 MiB groß sein.")
                    .arg(grevmir::MaxArchiveBytes >> 20);
    // Windows calls a device name that it cannot create an existing file: only a name that
    // the folder holds is one that is there already.
    QTest::newRow("exists, but not in the folder")
        << std::make_error_code(std::errc::file_exists)
        << QStringLiteral("Die Datei Runde.sav kann nicht in diesen Ordner geschrieben werden: %1")
               .arg(FailureText::describe(std::make_error_code(std::errc::file_exists)));
}

void DropJobTest::refusalsOfTheUnpackingSayWhy()
{
    QFETCH(std::error_code, error);
    QFETCH(QString, text);
    // No job runs and no archive is opened: the error code goes straight to the function that
    // words it. The false says that the folder does not hold the name, which matters for
    // file_exists: it is then worded as a failure to write.
    QCOMPARE(FailureText::entryFailure(QStringLiteral("Post.zip"), QStringLiteral("Runde.sav"),
                                       error, false),
             text);
}

void DropJobTest::onlyLocalFilesAreTaken_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("taken");
    // Serves only to give a real local path for the platform. Nothing is written at x/plain.sav,
    // so the rows expect an answer drawn from the address alone, not from the file.
    TempFolder folder;
    const QString local = QUrl::fromLocalFile(QtPath::fromStd(folder.filePath("x/plain.sav")))
                              .toString(QUrl::FullyEncoded);
    const QString path = local.mid(QStringLiteral("file://").size());
    QTest::newRow("no host") << local << true;
    QTest::newRow("localhost") << QStringLiteral("file://localhost") + path << true;
    QTest::newRow("LOCALHOST") << QStringLiteral("file://LOCALHOST") + path << true;
    // chopped(4) takes off ".sav". The capitals of ".ZIP" show that the case of the ending does
    // not matter.
    QTest::newRow("archive") << local.chopped(4) + QStringLiteral(".ZIP") << true;
    // A host names another machine; on Windows a network share.
    QTest::newRow("host") << QStringLiteral("file://tmp/x/plain.sav") << false;
    QTest::newRow("host before the path") << QStringLiteral("file://server") + path << false;
    QTest::newRow("web") << QStringLiteral("https://example.org/Runde.sav") << false;
    QTest::newRow("other file") << local.chopped(4) + QStringLiteral(".txt") << false;
}

void DropJobTest::onlyLocalFilesAreTaken()
{
    QFETCH(QString, url);
    QFETCH(bool, taken);
    QCOMPARE(DropJob::takes(QUrl(url)), taken);
    // A drop arrives as mime data, so the overload for it has to agree with the one for a single
    // address.
    QMimeData data;
    data.setUrls({QUrl(url)});
    QCOMPARE(DropJob::takes(&data), taken);
}

void DropJobTest::cancelBetweenCopiesLeavesWholeSavesOnly()
{
    Folders folders;
    constexpr int Count = 200;
    QList<QUrl> urls;
    // 200 saves of 256 KiB make 50 MiB, enough work that a cancel after the first save should land
    // well before the last. No unpacker is placed, since no archive is dropped.
    for (const auto &[name, save] : manySaves(Count, 256 * 1024)) {
        QVERIFY(folders.mail.write(name, save));
        urls.append(folders.url(name));
    }

    Run run(folders, urls);
    run.startCancellingAfterFirstSave();
    QVERIFY(run.waitForEnd());

    const FileJob::Outcome &outcome = run.outcome();
    QVERIFY(outcome.cancelled);
    QCOMPARE(outcome.failureTexts(), QStringList());
    const qsizetype brought = static_cast<qsizetype>(outcome.files.size());
    // The cancel is sent only after a report with done above 0, so at least one save must be
    // there.
    QVERIFY(brought >= 1);
    QVERIFY2(brought < Count, "The cancel came after the last save.");
    // Brought and undone must add up to the whole drop: with 3 saves brought, 197 are undone and
    // the note says "3 von 200".
    QCOMPARE(outcome.undone, Count - brought);
    QCOMPARE(outcome.note,
             QStringLiteral("Kopieren abgebrochen: %1 von 200 Spielständen kopiert.").arg(brought));
    // Whole saves only, and nothing else.
    QCOMPARE(FileBytes::namesIn(folders.saves.path()), namesOf(outcome.files));
    // Compares each copied save with its source byte for byte, so one cut short by the cancel
    // would be found.
    for (const fs::path &file : outcome.files)
        QCOMPARE(folders.saves.read(file), folders.mail.read(file));
}

void DropJobTest::cancelDuringUnpackingLeavesWholeSavesOnly()
{
    Folders folders;
    QVERIFY(folders.placeUnpacker());
    // About 195 MiB in 1000 saves, so that the cancel meets the unpacker at work. The entries are
    // kept to compare their bytes with the files that came out.
    const TestZip::Entries entries = manySaves(1000, 200 * 1024);
    QVERIFY(TestZip::write(folders.mail.filePath("Post.zip"), entries));
    QVERIFY(folders.mail.write("Danach.sav", saveCalled("Danach")));

    Run run(folders, {folders.url("Post.zip"), folders.url("Danach.sav")});
    run.startCancellingAfterFirstSave();
    QVERIFY(run.waitForEnd());

    const FileJob::Outcome &outcome = run.outcome();
    QVERIFY(outcome.cancelled);
    QCOMPARE(outcome.failureTexts(), QStringList());
    const qsizetype brought = static_cast<qsizetype>(outcome.files.size());
    QVERIFY(brought >= 1);
    QVERIFY2(brought < 1000, "The cancel came after the last save.");
    // The save after the archive was not copied either.
    QCOMPARE(outcome.undone, 1001 - brought);
    // The total of 1001 is the archive's 1000 saves and Danach.sav, written with the German
    // grouping dot. The number brought needs no dot, as it has just been shown to be below 1000.
    QCOMPARE(outcome.note,
             QStringLiteral("Abgebrochen: %1 von 1.001 Spielständen übernommen.").arg(brought));
    // Sorted before comparing, so this check does not depend on the order in which the entries
    // were unpacked. The lambda is called on the spot and yields the sorted list.
    QCOMPARE(FileBytes::namesIn(folders.saves.path()), [&] {
        QStringList names = namesOf(outcome.files);
        names.sort();
        return names;
    }());
    // Walks all entries and skips those that did not come out; each one that did must match its
    // source completely.
    for (const auto &[name, save] : entries) {
        if (folders.saves.exists(name))
            QVERIFY(folders.saves.read(name) == save);
    }
}

void DropJobTest::jobEndedWhileUnpackingLeavesNoTemporaryFile()
{
    Folders folders;
    QVERIFY(folders.placeUnpacker());
    const TestZip::Entries entries = manySaves(1000, 200 * 1024);
    QVERIFY(TestZip::write(folders.mail.filePath("Post.zip"), entries));

    // As the program ends during a drop: the job goes with the window.
    Run run(folders, {folders.url("Post.zip")});
    run.job->start();
    // Waits until at least one save is reported, so that the job ends in the midst of unpacking
    // and not before it has begun.
    QVERIFY(QTest::qWaitFor(
        [&run] { return !run.progress.empty() && run.progress.back().done > 0; }, 60000));
    // Destroys the job without cancelling it first, so its destructor has to end the unpacking and
    // clear up. run.job is null from here on, and waitForEnd() must not be called any more.
    run.job.reset();

    // A job that is destroyed reports no end. The folder is therefore the only evidence left, and
    // the rest of the test reads it directly.
    QVERIFY(run.outcomes.empty());
    const QStringList names = FileBytes::namesIn(folders.saves.path());
    // Fewer than 1000 files prove that the unpacking was really interrupted; otherwise the checks
    // below would say nothing about an early end.
    QVERIFY(names.size() < 1000);
    for (const QString &name : names) {
        // A leading dot is taken as the sign of a temporary file. The name is given as the
        // message, so a failure tells which file was left.
        QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(name));
        const auto entry = std::find_if(entries.begin(), entries.end(), [&name](const auto &e) {
            return QString::fromStdString(e.first) == name;
        });
        // Must come before the next line, which dereferences the iterator. It also fails for a
        // file that has no counterpart in the archive.
        QVERIFY(entry != entries.end());
        QVERIFY(folders.saves.read(entry->first) == entry->second);
    }
}

QTEST_MAIN(DropJobTest)
#include "DropJobTest.moc"
