/*
 * Brings in saves whose names are taken, on a worker thread that calls replace() or keepBoth() for
 * one save at a time. Both return a Result instead of touching m_outcome; the worker posts each to
 * the job's own thread, which alone writes m_outcome and so needs no lock. A last posted call
 * cleans up the thread and emits finished.
 */
#include "actions/TakenJob.h"

#include "actions/FailureText.h"
#include "platform/FileRead.h"
#include "platform/NewFile.h"
#include "platform/NewFileBatch.h"
#include "platform/ShownName.h"
#include "platform/Trash.h"
#include "save/KeptName.h"
#include "save/SaveLimit.h"
#include "save/SaveRecord.h"

#include <QThread>

#include <optional>
#include <string>

namespace grevmir {

namespace {

QString shown(const std::filesystem::path &name)
{
    return QString::fromStdU32String(shownName(name));
}

std::optional<unsigned> roundOf(const std::string &bytes)
{
    const SaveReadResult read = parseSaveRecord(bytes);
    // A file that cannot be parsed is no failure: keepBoth() still brings it in, under a name made
    // without a round.
    if (read.status != SaveReadStatus::Ok)
        return std::nullopt;
    return read.record.round;
}

} // namespace

TakenJob::TakenJob(std::vector<Taken> taken, const std::filesystem::path &folder, Choice choice,
                   QObject *parent)
    : FileJob(parent), m_taken(std::move(taken)), m_folder(folder), m_choice(choice)
{
    m_outcome.folder = folder;
    m_outcome.listed = true;
}

TakenJob::~TakenJob()
{
    // No receiver should hear from a job that is being destroyed. The worker reads this object's
    // members, so it must have ended before they go.
    blockSignals(true);
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
}

void TakenJob::start()
{
    // A second start would overwrite m_worker and lose the running thread.
    if (isRunning())
        return;
    setRunning(true);
    m_worker = QThread::create([this] {
        for (const Taken &taken : m_taken) {
            Result result;
            if (m_choice == Choice::Replace)
                result = replace(taken);
            else if (m_choice == Choice::KeepBoth)
                result = keepBoth(taken);
            // Calls queued from one thread to one object arrive in the order posted, so the
            // closing call below comes after each result. The result is captured by copy, as the
            // loop's own is gone by then.
            QMetaObject::invokeMethod(
                this,
                [this, result] {
                    if (!result.failure.error)
                        m_outcome.files.push_back(result.added);
                    else
                        m_outcome.failures.push_back(result.failure);
                },
                Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The thread may still be returning from its function when this call arrives, and
                // deleting a running QThread aborts the program. The null afterwards keeps the
                // destructor from deleting it again.
                m_worker->wait();
                delete m_worker;
                m_worker = nullptr;
                setRunning(false);
                emit finished(m_outcome);
            },
            Qt::QueuedConnection);
    });
    m_worker->start();
}

TakenJob::Result TakenJob::replace(const Taken &taken) const
{
    const QString name = shown(taken.name);
    std::string bytes;
    if (const std::error_code error = readWholeFile(taken.source, MaxSaveBytes, bytes))
        return {{}, {error, FailureText::readFailure(name, error)}};
    // The new save is whole on the disk before the old one goes, so that no failure on the way
    // leaves neither.
    NewFileBatch batch(m_folder);
    if (const std::error_code error = batch.begin())
        return {{}, {error, FailureText::notReplaced(name, error)}};
    if (const std::error_code error = batch.append(bytes)) {
        batch.drop();
        return {{}, {error, FailureText::notReplaced(name, error)}};
    }
    batch.finish(taken.name);
    // Up to here the old save is untouched, so failures so far say that it was not replaced.
    if (const std::error_code error = moveToTrash(m_folder / taken.name)) {
        batch.discard();
        return {{}, {error, FailureText::notReplaced(name, error)}};
    }
    // Runs on the worker thread.
    if (m_beforePlacing)
        m_beforePlacing(m_folder / taken.name);
    // Never over a file: another program may have taken the name meanwhile.
    if (const std::error_code error = batch.commit().front())
        return {{}, {error, FailureText::notReplacedOldInTrash(name, error)}};
    return {taken.name, {}};
}

TakenJob::Result TakenJob::keepBoth(const Taken &taken) const
{
    const QString name = shown(taken.name);
    std::string bytes;
    if (const std::error_code error = readWholeFile(taken.source, MaxSaveBytes, bytes))
        return {{}, {error, FailureText::readFailure(name, error)}};
    const std::optional<unsigned> round = roundOf(bytes);
    const std::u8string takenBytes = taken.name.u8string();
    // Only a view into takenBytes, which must therefore live as long as the loop below.
    const std::string_view takenName(reinterpret_cast<const char *>(takenBytes.data()),
                                     takenBytes.size());
    std::error_code error;
    // Writing is itself the test whether a name is free, which leaves no gap for another program
    // between a look and the write. If the names for attempts 1 and 2 exist, the third is written.
    // Only file_exists leads to another try; a full disk, say, would fail under the next name too.
    for (unsigned attempt = 1; attempt <= MostAttempts; ++attempt) {
        const std::string kept = keptSaveName(takenName, round, attempt);
        // Built from char8_t so that the bytes are read as UTF-8; from plain char, Windows would
        // take them in its code page.
        const std::filesystem::path keptName(std::u8string(kept.begin(), kept.end()));
        error = writeNewFile(m_folder, keptName, bytes);
        if (!error)
            return {keptName, {}};
        if (error != std::errc::file_exists)
            return {{}, {error, FailureText::writeFailure(shown(keptName), error, false)}};
    }
    return {{}, {error, FailureText::writeFailure(name, error, true)}};
}

} // namespace grevmir
