#include "actions/MailJob.h"

#include "actions/FailureText.h"
#include "actions/ZipJob.h"
#include "ui/NativePath.h"
#include "ui/system/MailCompose.h"

#include <QFileInfo>
#include <QProcess>

#include <utility>

namespace grevmir {

namespace {

// Holds the mail tools whose jobs have gone, each until it ends: xdg-email may run as long as
// the mail program it started, and ending it would take the player's message with it.
QObject *composersLeftRunning()
{
    static QObject *const holder = new QObject;
    return holder;
}

} // namespace

MailJob::MailJob(const QString &programFolder, const QString &archivePath,
                 const std::filesystem::path &savePath, MailSummary summary, QObject *parent)
    : FileJob(parent), m_archivePath(archivePath), m_summary(std::move(summary)),
      m_zip(new ZipJob(programFolder, archivePath, savePath, this))
{
    connect(m_zip, &FileJob::progress, this, &FileJob::progress);
    connect(m_zip, &FileJob::finished, this, &MailJob::onZipped);
}

MailJob::MailJob(const QString &archivePath, MailSummary summary, QObject *parent)
    : FileJob(parent), m_archivePath(archivePath), m_summary(std::move(summary))
{
}

MailJob::~MailJob()
{
    if (!m_process)
        return;
    m_process->disconnect(this);
    m_process->setParent(composersLeftRunning());
    QObject::connect(m_process, &QProcess::finished, m_process, &QObject::deleteLater);
}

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
    MailMessage message{mailSubject(m_summary), mailBody(m_summary), nativePath(m_archivePath),
                        addressForNextPlayer(m_summary)};
    m_process = new QProcess(this);
    if (!MailCompose::prepare(*m_process, message)) {
        delete std::exchange(m_process, nullptr);
        finish(std::nullopt, true);
        return;
    }
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    // Queued: the box that the outcome may open must not run inside QProcess's own signal.
    connect(m_process, &QProcess::finished, this, &MailJob::onComposerFinished,
            Qt::QueuedConnection);
    m_process->start();
    if (!m_process->waitForStarted()) {
        delete std::exchange(m_process, nullptr);
        finish(std::nullopt, true);
    }
}

void MailJob::onComposerFinished()
{
    const bool crashed = m_process->exitStatus() == QProcess::CrashExit;
    const int status = m_process->exitCode();
    m_process->disconnect(this);
    std::exchange(m_process, nullptr)->deleteLater();
    if (crashed || status != 0)
        finish(status, true);
    else
        finish(std::nullopt, false);
}

void MailJob::finish(std::optional<int> failedStatus, bool unreachable)
{
    if (unreachable) {
        const QString why =
            failedStatus ? FailureText::composerEnded(MailCompose::composerName(), *failedStatus)
                         : MailCompose::missingReason();
        const QString text = FailureText::noMailProgram(why, QFileInfo(m_archivePath).fileName());
        m_outcome.failures.push_back({FailureText::Error::NoMailProgram, text});
    }
    setRunning(false);
    emit finished(m_outcome);
}

} // namespace grevmir
