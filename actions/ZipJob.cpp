#include "actions/ZipJob.h"

#include "actions/FailureText.h"
#include "archiver/ArchiverReport.h"
#include "ui/NativePath.h"
#include "ui/system/ArchiverStart.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>

#include <limits>
#include <string_view>
#include <utility>

namespace grevmir {

namespace {

// Longer than any line of ArchiverReport; a chatty archiver's longer lines are cut.
constexpr qsizetype LongestLine = 256;

ArchiverReport::Line reportLine(const QByteArray &line)
{
    return ArchiverReport::read(
        std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
}

// Our archiver writes UTF-8 on every system; another archiver put in its place may write the
// system's own 8-bit code page, whose text is seldom valid UTF-8.
QString archiverText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLocal8Bit(bytes);
}

// Holds the archivers whose jobs have gone, each until it ends. It is never destroyed: the
// destructor of a QProcess ends its process, and an archive being written must be finished even
// when the program ends first.
QObject *archiversLeftRunning()
{
    static QObject *const holder = new QObject;
    return holder;
}

} // namespace

ZipJob::ZipJob(const QString &programFolder, const QString &archivePath,
               const std::filesystem::path &savePath, QObject *parent)
    : FileJob(parent), m_programFolder(programFolder), m_archivePath(archivePath),
      m_savePath(savePath)
{
}

ZipJob::~ZipJob()
{
    if (!m_process)
        return;
    m_process->disconnect(this);
    m_process->setParent(archiversLeftRunning());
    QObject::connect(m_process, &QProcess::finished, m_process, &QObject::deleteLater);
}

QString ZipJob::archiverPath(const QString &programFolder)
{
    return ArchiverStart::pathIn(programFolder, ArchiverStart::programName());
}

void ZipJob::start()
{
    setRunning(true);
    const QString archiver = archiverPath(m_programFolder);
    // QProcess words a missing program in its own English; the system has a text for it.
    if (!QFileInfo::exists(archiver)) {
        const std::error_code missing = ArchiverStart::missingProgram();
        Outcome outcome;
        outcome.failures.push_back({missing, FailureText::describe(missing)});
        finish(std::move(outcome));
        return;
    }

    // An argument list, never a command line: blanks and quotes in the paths reach the archiver
    // as they are, and no shell ever reads them.
    m_process = new QProcess(this);
    ArchiverStart::prepare(*m_process, nativePath(archiver), nativePath(m_archivePath), m_savePath);
    // Its output tells that it waits and how many saves the archive holds; its error output
    // why it failed.
    m_process->setStandardInputFile(QProcess::nullDevice());
    connect(m_process, &QProcess::readyReadStandardOutput, this, &ZipJob::onOutput);
    // Queued: the failure box that the outcome may open must not run inside QProcess's own
    // signal.
    connect(m_process, &QProcess::finished, this, &ZipJob::onFinished, Qt::QueuedConnection);
    m_process->start();
    if (!m_process->waitForStarted()) {
        const QString why = m_process->errorString();
        delete m_process;
        m_process = nullptr;
        // QProcess gives no error code of the system's here, only its own words.
        Outcome outcome;
        outcome.failures.push_back({FailureText::Error::ArchiverFailed, why});
        finish(std::move(outcome));
    }
}

void ZipJob::onOutput()
{
    m_partial += m_process->readAllStandardOutput();
    qsizetype end = 0;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        m_lastLine = m_partial.left(end);
        m_partial.remove(0, end + 1);
        if (!m_waiting && reportLine(m_lastLine).kind == ArchiverReport::Kind::Waiting) {
            m_waiting = true;
            Progress waiting;
            waiting.waitingFor = m_archivePath;
            emit progress(waiting);
        }
    }
    // No line of ours is that long: the rest of it is of no interest.
    if (m_partial.size() > LongestLine)
        m_partial = m_partial.left(LongestLine);
}

void ZipJob::onFinished()
{
    onOutput();
    const QString errorOutput = archiverText(m_process->readAllStandardError()).trimmed();
    const bool crashed = m_process->exitStatus() == QProcess::CrashExit;
    const int status = m_process->exitCode();
    m_process->disconnect(this);
    m_process->deleteLater();
    m_process = nullptr;
    Outcome outcome;
    outcome.archive.emplace();
    outcome.archive->path = m_archivePath;
    if (!crashed && status == 0) {
        // Only the last line counts, so that no line that another archiver printed before its
        // own end is taken for ours.
        const ArchiverReport::Line line = reportLine(m_partial.isEmpty() ? m_lastLine : m_partial);
        outcome.archive->written = true;
        if (line.kind == ArchiverReport::Kind::Saves &&
            line.saves <= static_cast<std::uint64_t>(std::numeric_limits<qsizetype>::max()))
            outcome.archive->saves = static_cast<qsizetype>(line.saves);
    } else if (!errorOutput.isEmpty()) {
        outcome.failures.push_back({FailureText::Error::ArchiverFailed, errorOutput});
    } else if (crashed) {
        outcome.failures.push_back(
            {FailureText::Error::ArchiverCrashed, FailureText::archiverCrashed()});
    } else {
        outcome.failures.push_back(
            {FailureText::Error::ArchiverFailed, FailureText::archiverEnded(status)});
    }
    finish(std::move(outcome));
}

void ZipJob::finish(Outcome outcome)
{
    outcome.folder = nativePath(QFileInfo(m_archivePath).path());
    setRunning(false);
    emit finished(outcome);
}

} // namespace grevmir
