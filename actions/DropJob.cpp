/*
 * Works through the dropped files as a chain of events: next picks the item at m_next, a run of
 * saves goes to a copying thread, an archive to an unpacker process, and the end of either moves
 * m_next on and calls next again, until finish emits the outcome. An archive with names already
 * taken is unpacked a second time into a temporary folder, to compare its saves with the files in
 * the way. The copying thread reports through queued calls, so the outcome and the counters change
 * on the job's own thread alone.
 */
#include "actions/DropJob.h"

#include "actions/DropText.h"
#include "actions/FailureText.h"
#include "archiver/UnpackError.h"
#include "archiver/UnpackReport.h"
#include "archiver/UnpackSaves.h"
#include "platform/FileRead.h"
#include "platform/NewFile.h"
#include "platform/ShownName.h"
#include "save/ForeignName.h"
#include "save/SaveLimit.h"
#include "ui/NativePath.h"
#include "ui/QtSaveName.h"
#include "ui/system/ArchiverStart.h"
#include "ui/system/FileUrl.h"

#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <string>

namespace grevmir {

namespace {

bool namesArchive(const QString &name)
{
    return hasExtension(name, u".zip");
}

// Whether name is a file's name in folder: what a write refused as existing may be a name
// that Windows keeps for a device instead.
bool isTaken(const std::filesystem::path &folder, const std::filesystem::path &name)
{
    // An empty name would test the folder itself, and one with a folder part could point outside
    // it.
    if (name.empty() || name != name.filename())
        return false;
    std::error_code error;
    // The link itself is asked about, not its target, so a link that leads nowhere still takes the
    // name.
    const std::filesystem::file_status status =
        std::filesystem::symlink_status(folder / name, error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}

// The name's bytes as the other player's system gave them: UTF-8 where names are UTF-16.
grevmir::NameProblem nameProblemOf(const std::filesystem::path &name)
{
    try {
        const std::u8string bytes = name.u8string();
        return grevmir::foreignNameProblem(
            std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
    } catch (const std::exception &) {
        // Not even UTF-16: no name to mail on.
        return grevmir::NameProblem::ForbiddenCharacter;
    }
}

// The result is one of three: added for a new file, taken with source for a name held by a
// different file, or a failure. The name is judged before anything is read, and the write is tried
// before any look at the folder, so that writeNewFile alone decides whether the name was free.
DropJob::Copy copySave(const QString &name, const std::filesystem::path &source,
                       const std::filesystem::path &folder)
{
    const std::filesystem::path file = source.filename();
    if (const grevmir::NameProblem problem = nameProblemOf(file);
        problem != grevmir::NameProblem::None)
        return {
            {}, {}, {}, {grevmir::unpackErrorOf(problem), FailureText::nameRefusal(name, problem)}};
    std::string bytes;
    if (const std::error_code error = grevmir::readWholeFile(source, grevmir::MaxSaveBytes, bytes))
        return {{}, {}, {}, {error, FailureText::readFailure(name, error)}};
    if (const std::error_code error = grevmir::writeNewFile(folder, file, bytes)) {
        const bool taken = isTaken(folder, file);
        // Both conditions are needed: file_exists with no file to be seen there is nothing the
        // player could choose about, so it stays a failure.
        if (error == std::errc::file_exists && taken) {
            std::string old;
            if (!grevmir::readWholeFile(folder / file, grevmir::MaxSaveBytes, old) && old == bytes)
                return {{}, {}, {}, {error, FailureText::alreadyThere(name)}};
            return {{}, file, source, {}};
        }
        return {{}, {}, {}, {error, FailureText::writeFailure(name, error, taken)}};
    }
    return {file, {}, {}, {}};
}

} // namespace

struct DropJob::Report
{
    grevmir::UnpackReport::Reader reader;
};

DropJob::DropJob(const QList<QUrl> &urls, const std::filesystem::path &folder,
                 const QString &programFolder, QObject *parent)
    : FileJob(parent), m_folder(folder),
      m_unpacker(nativePath(ArchiverStart::pathIn(programFolder, ArchiverStart::unpackerName()))),
      m_stopTimer(new QTimer(this)), m_report(std::make_unique<Report>())
{
    for (const QUrl &url : urls) {
        if (!takes(url))
            continue;
        const QString name = url.fileName();
        m_items.push_back({namesArchive(name), name, localFileOf(url)});
        if (!m_items.back().archive)
            ++m_copies;
    }
    // An archive's number of saves is known only once its report has begun. Three saves and one
    // archive of five start m_total at 3; the archive's header later makes it 8.
    m_total = m_copies;
    m_outcome.folder = folder;
    m_outcome.listed = true;
    m_stopTimer->setSingleShot(true);
    m_stopTimer->setInterval(StopMilliseconds);
    connect(m_stopTimer, &QTimer::timeout, this, [this] {
        if (m_process)
            m_process->kill();
    });
}

DropJob::~DropJob()
{
    blockSignals(true);
    m_stop = true;
    if (m_copier) {
        // It stops after the save in hand.
        m_copier->wait();
        // A thread from QThread::create has no parent, so the job deletes it. Calls it had queued
        // for this object are dropped with the object.
        delete m_copier;
    }
    if (m_process) {
        // waitForFinished emits the process's finished signal, which would otherwise run
        // onUnpackerEnded and start the next item on a job that is being destroyed.
        m_process->disconnect(this);
        m_process->closeWriteChannel();
        if (!m_process->waitForFinished(LeaveMilliseconds)) {
            m_process->kill();
            m_process->waitForFinished(LeaveMilliseconds);
        }
    }
}

bool DropJob::takes(const QUrl &url)
{
    if (localFileOf(url).empty())
        return false;
    const QString name = url.fileName();
    return isSaveName(name) || namesArchive(name);
}

bool DropJob::takes(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl &url) { return takes(url); });
}

void DropJob::start()
{
    if (isRunning())
        return;
    setRunning(true);
    // A drop without usable files still ends in finished: next finds m_next equal to the size 0
    // and goes straight to finish, within this call.
    next();
}

void DropJob::cancel()
{
    // A second cancel must not restart the stop timer, which would put off the kill.
    if (!isRunning() || m_outcome.cancelled)
        return;
    m_outcome.cancelled = true;
    m_stop = true;
    if (m_process) {
        // The unpacker stops once its input ends, after the save in hand.
        m_process->closeWriteChannel();
        m_stopTimer->start();
    }
}

void DropJob::next()
{
    if (m_outcome.cancelled || m_next == m_items.size()) {
        finish();
        return;
    }
    if (m_items[m_next].archive) {
        unpack(m_items[m_next], m_folder);
        return;
    }
    // Saves that stand next to each other share one thread. For a.sav, b.sav, c.zip, d.sav the
    // steps are copyFrom(0, 2), unpack, copyFrom(3, 4), which keeps the dropped order.
    std::size_t end = m_next;
    while (end < m_items.size() && !m_items[end].archive)
        ++end;
    copyFrom(m_next, end);
}

void DropJob::copyFrom(std::size_t first, std::size_t end)
{
    report();
    std::vector<Item> saves(m_items.begin() + static_cast<std::ptrdiff_t>(first),
                            m_items.begin() + static_cast<std::ptrdiff_t>(end));
    // One save after another, each whole before the next; a cancel is looked at between them.
    m_copier = QThread::create([this, saves = std::move(saves), first, folder = m_folder] {
        std::size_t at = first;
        for (const Item &save : saves) {
            if (m_stop)
                break;
            const Copy copy = copySave(save.name, save.source, folder);
            // Queued calls from one thread arrive in the order they were posted, so each onCopied
            // runs before onCopiesEnded lets next go on.
            QMetaObject::invokeMethod(
                this, [this, copy] { onCopied(copy); }, Qt::QueuedConnection);
            ++at;
        }
        // Here at is the first save not copied. Stopped after two of the saves 0 to 4 it is 2, and
        // finish counts 2, 3 and 4 as undone.
        QMetaObject::invokeMethod(
            this, [this, at] { onCopiesEnded(at); }, Qt::QueuedConnection);
    });
    m_copier->start();
}

void DropJob::onCopied(const Copy &copy)
{
    // Tested first because a taken name comes with an empty error too, and the next test would
    // enter it as a copied save.
    if (!copy.taken.empty())
        m_outcome.taken.push_back({copy.taken, copy.source, {}});
    else if (!copy.failure.error)
        m_outcome.files.push_back(copy.added);
    else
        m_outcome.failures.push_back(copy.failure);
    ++m_copiesDone;
    ++m_done;
    report();
}

void DropJob::onCopiesEnded(std::size_t end)
{
    // The thread's last act was to post this call, so the wait is brief; deleting a QThread that
    // still runs would abort the program.
    m_copier->wait();
    delete m_copier;
    m_copier = nullptr;
    m_next = end;
    next();
}

void DropJob::unpack(const Item &item, const std::filesystem::path &into)
{
    m_report->reader = {};
    m_readerFailed = false;
    m_reported = 0;
    m_process = new QProcess(this);
    ArchiverStart::prepare(*m_process, m_unpacker, item.source, into,
                           {QStringLiteral("--watch-input")});
    m_process->setStandardErrorFile(QProcess::nullDevice());
    if (m_unpackingAside) {
        // Its report does not count: the saves it writes are copies, looked at once it ends.
        connect(m_process, &QProcess::readyReadStandardOutput, this,
                [this] { m_process->readAllStandardOutput(); });
        connect(m_process, &QProcess::finished, this, &DropJob::onTakenUnpacked);
        // A process that never started emits no finished, so this failure has to lead on by
        // itself. Other errors are left to finished, or the step could be taken twice.
        connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                onTakenUnpacked();
        });
    } else {
        connect(m_process, &QProcess::readyReadStandardOutput, this, &DropJob::onUnpackerOutput);
        connect(m_process, &QProcess::finished, this, [this] { onUnpackerEnded(true); });
        connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                onUnpackerEnded(false);
        });
    }
    report();
    // Its input stays open: its end is the unpacker's sign to stop.
    m_process->start(QIODevice::ReadWrite);
}

void DropJob::onUnpackerOutput()
{
    const QByteArray bytes = m_process->readAllStandardOutput();
    if (m_readerFailed)
        return;
    const bool hadHeader = m_report->reader.hasHeader();
    if (!m_report->reader.feed(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        // No report of ours: what it writes cannot be trusted to say which saves it wrote.
        m_readerFailed = true;
        m_process->kill();
    }
    if (!hadHeader && m_report->reader.hasHeader())
        m_total += static_cast<qsizetype>(m_report->reader.total());
    const Item &archive = m_items[m_next];
    const std::vector<grevmir::UnpackedSave> &saves = m_report->reader.saves();
    // The reader's list holds the whole report so far, and m_reported marks how much of it is in
    // the outcome. With 3 entered and 5 in the list, this call takes up the entries at 3 and 4.
    for (; m_reported < saves.size(); ++m_reported) {
        const grevmir::UnpackedSave &save = saves[m_reported];
        // Each entry ends in one of four places: added, undone, waiting in m_archiveTaken for the
        // second unpacking, or failed. An entry whose name this drop has already added, or already
        // holds in m_archiveTaken, goes to the failures, so the player is not asked twice about
        // one name or about a file the drop itself brought.
        ++m_done;
        if (!save.error)
            m_outcome.files.push_back(save.name);
        else if (save.error == grevmir::UnpackError::Cancelled)
            ++m_outcome.undone;
        else if (const std::filesystem::path name = grevmir::saveNameOf(save.entry);
                 save.error == std::errc::file_exists && isTaken(m_folder, name) &&
                 std::find(m_outcome.files.begin(), m_outcome.files.end(), name) ==
                     m_outcome.files.end() &&
                 std::find(m_archiveTaken.begin(), m_archiveTaken.end(), name) ==
                     m_archiveTaken.end())
            // Taken by a file that was there before the drop: the player chooses.
            m_archiveTaken.push_back(name);
        else
            m_outcome.failures.push_back(
                {save.error, FailureText::entryFailure(
                                 archive.name, QString::fromStdString(save.entry), save.error,
                                 isTaken(m_folder, grevmir::saveNameOf(save.entry)))});
    }
    if (!bytes.isEmpty())
        report();
}

void DropJob::onUnpackerEnded(bool started)
{
    if (!m_process)
        return;
    // What is still in the pipe must be read before complete() is asked, or a good run could look
    // cut off.
    if (started)
        onUnpackerOutput();
    const Item &archive = m_items[m_next];
    const bool whole = started && !m_readerFailed &&
                       m_process->exitStatus() == QProcess::NormalExit &&
                       m_report->reader.complete();
    // What it reported stays reported: those saves are in the folder.
    const qsizetype unreported = m_report->reader.hasHeader()
                                     ? static_cast<qsizetype>(m_report->reader.total() - m_reported)
                                     : 0;
    if (whole) {
        const std::error_code error = m_report->reader.archiveError();
        if (error && error != grevmir::UnpackError::Cancelled)
            m_outcome.failures.push_back({error, FailureText::archiveFailure(archive.name, error)});
        else if (!error && m_report->reader.total() == 0)
            m_outcome.failures.push_back(
                {FailureText::Error::NoSaves, FailureText::noSaves(archive.name)});
    } else if (m_outcome.cancelled) {
        m_outcome.undone += unreported;
    } else {
        m_outcome.failures.push_back(
            {grevmir::UnpackError::UnpackerFailed,
             FailureText::archiveFailure(archive.name, grevmir::UnpackError::UnpackerFailed)});
    }
    // A header of 5 with 3 entries seen leaves 2 unreported. They will not come any more, so they
    // count as done here and progress does not stay short of the total.
    m_done += whole ? 0 : unreported;
    endProcess();
    if (!m_archiveTaken.empty()) {
        unpackTaken();
        return;
    }
    ++m_next;
    next();
}

void DropJob::unpackTaken()
{
    auto aside = std::make_shared<QTemporaryDir>();
    m_aside = aside;
    // Without a second run, onTakenUnpacked still settles each waiting name: as undone after a
    // cancel, else as failed.
    if (m_outcome.cancelled || !aside->isValid()) {
        onTakenUnpacked();
        return;
    }
    m_unpackingAside = true;
    unpack(m_items[m_next], nativePath(aside->path()));
}

void DropJob::onTakenUnpacked()
{
    const Item &archive = m_items[m_next];
    const auto *aside = static_cast<const QTemporaryDir *>(m_aside.get());
    // An invalid folder becomes an empty path, which the loop tests first; joined with a name it
    // would give a relative path, read from the working folder.
    const std::filesystem::path folder =
        aside->isValid() ? nativePath(aside->path()) : std::filesystem::path();
    for (const std::filesystem::path &name : m_archiveTaken) {
        std::string bytes;
        std::string old;
        const bool copied =
            !folder.empty() && !grevmir::readWholeFile(folder / name, grevmir::MaxSaveBytes, bytes);
        const QString entry = QString::fromStdU32String(grevmir::shownName(name));
        if (copied && !grevmir::readWholeFile(m_folder / name, grevmir::MaxSaveBytes, old) &&
            old == bytes)
            m_outcome.failures.push_back(
                {std::make_error_code(std::errc::file_exists), FailureText::alreadyThere(entry)});
        else if (copied)
            m_outcome.taken.push_back({name, folder / name, m_aside});
        else if (m_outcome.cancelled)
            ++m_outcome.undone;
        else
            m_outcome.failures.push_back(
                {std::make_error_code(std::errc::file_exists),
                 FailureText::entryFailure(archive.name, entry,
                                           std::make_error_code(std::errc::file_exists), true)});
    }
    m_archiveTaken.clear();
    // Entries in taken hold their own share of the temporary folder, so it outlives this line for
    // as long as one of them names it.
    m_aside.reset();
    m_unpackingAside = false;
    if (m_process)
        endProcess();
    ++m_next;
    next();
}

void DropJob::endProcess()
{
    m_stopTimer->stop();
    m_process->disconnect(this);
    // This can run inside a signal of the process, which must outlive it. The pointer is cleared
    // at once, so that cancel and report see no process.
    m_process->deleteLater();
    m_process = nullptr;
}

void DropJob::report()
{
    Progress progress;
    progress.done = m_done;
    progress.total = m_total;
    if (m_process)
        progress.text = DropText::unpacking(
            m_items[m_next].name, static_cast<qsizetype>(m_reported),
            m_report->reader.hasHeader() ? std::optional<qsizetype>(m_report->reader.total())
                                         : std::nullopt);
    else
        progress.text = DropText::copying(m_copiesDone, m_copies);
    emit this->progress(progress);
}

void DropJob::finish()
{
    // Copies that were not started; an archive that was not opened has no known saves.
    for (std::size_t i = m_next; i < m_items.size(); ++i) {
        if (!m_items[i].archive && m_outcome.cancelled)
            ++m_outcome.undone;
    }
    if (m_outcome.cancelled) {
        const bool archives = std::any_of(m_items.begin(), m_items.end(),
                                          [](const Item &item) { return item.archive; });
        const bool copies = m_copies > 0;
        const qsizetype brought = static_cast<qsizetype>(m_outcome.files.size());
        m_outcome.note = DropText::cancelled(archives, copies, brought, m_total);
    }
    setRunning(false);
    emit finished(m_outcome);
}

} // namespace grevmir
