/*
 * Runs as steps joined by signals: pack the save, hand the archive to a mail program, report one
 * outcome. Without a ZipJob, start() goes straight to compose() with the archive as it stands.
 * m_outcome gathers what the steps report, and each way to the end clears the running state before
 * it emits finished.
 */
#include "actions/MailJob.h"

#include "actions/FailureText.h"
#include "actions/ZipJob.h"
#include "ui/NativePath.h"

#include <QFileInfo>

#include <utility>

namespace grevmir {

MailJob::MailJob(const QString &programFolder, const QString &archivePath,
                 const std::filesystem::path &savePath, MailSummary summary, QObject *parent)
    : FileJob(parent), m_archivePath(archivePath), m_summary(std::move(summary)),
      m_zip(new ZipJob(programFolder, archivePath, savePath, this))
{
    // The archiver's progress passes through as this job's own. Its finished signal does not, as
    // the mail still has to be composed.
    connect(m_zip, &FileJob::progress, this, &FileJob::progress);
    connect(m_zip, &FileJob::finished, this, &MailJob::onZipped);
}

MailJob::MailJob(const QString &archivePath, MailSummary summary, QObject *parent)
    : FileJob(parent), m_archivePath(archivePath), m_summary(std::move(summary))
{
}

MailJob::~MailJob() = default;

void MailJob::start()
{
    setRunning(true);
    m_outcome.folder = nativePath(QFileInfo(m_archivePath).path());
    if (m_zip)
        m_zip->start();
    else
        compose();
}

bool MailJob::reachedNoMailProgram(const Outcome &outcome)
{
    return outcome.failures.size() == 1 &&
           outcome.failures.front().error == FailureText::Error::NoMailProgram;
}

void MailJob::onZipped(const Outcome &zipped)
{
    // This replaces the whole of m_outcome, the folder set in start() included.
    m_outcome = zipped;
    if (!zipped.failures.empty() || !zipped.archive || !zipped.archive->written) {
        setRunning(false);
        emit finished(m_outcome);
        return;
    }
    compose();
}

void MailJob::compose()
{
    const MailMessage message{mailSubject(m_summary), mailBody(m_summary),
                              nativePath(m_archivePath), addressForNextPlayer(m_summary)};
    m_composer = new MailComposer(this);
    connect(m_composer, &MailComposer::finished, this, &MailJob::onComposed);
    m_composer->start(message);
}

void MailJob::onComposed(const MailComposer::Result &result)
{
    // The composer is still emitting the signal that led here, so it must not be deleted before
    // control is back in the event loop.
    std::exchange(m_composer, nullptr)->deleteLater();
    if (result.kind == MailComposer::Result::Kind::Unreachable) {
        const QString text =
            FailureText::noMailProgram(result.reason, QFileInfo(m_archivePath).fileName());
        m_outcome.failures.push_back({FailureText::Error::NoMailProgram, text});
    }
    setRunning(false);
    emit finished(m_outcome);
}

} // namespace grevmir
