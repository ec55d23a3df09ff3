#include "ArchiverLauncher.h"

#include "ArchiverReport.h"
#include "ArchiverStart.h"
#include "FailureBox.h"
#include "NativePath.h"
#include "WatchedProcess.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>

#include <limits>
#include <memory>
#include <string_view>

// What the archiver has printed so far: the line it is writing and the last whole one.
struct ArchiverLauncher::Output
{
    QByteArray partial;
    QByteArray lastLine;
    bool waiting = false;
};

namespace {

// Longer than any line of ArchiverReport; a chatty archiver's longer lines are cut.
constexpr qsizetype LongestLine = 256;

ArchiverReport::Line reportLine(const QByteArray &line)
{
    return ArchiverReport::read(
        std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
}

} // namespace

ArchiverLauncher::ArchiverLauncher(const QString &programFolder, QObject *parent)
    : QObject(parent), m_programFolder(programFolder)
{
}

ArchiverLauncher::~ArchiverLauncher()
{
    for (WatchedProcess *process : findChildren<WatchedProcess *>()) {
        process->disconnect(this);
        process->letGo();
        delete process;
    }
}

QString ArchiverLauncher::archiverPath(const QString &programFolder)
{
    return ArchiverStart::pathIn(programFolder, ArchiverStart::programName());
}

QString ArchiverLauncher::start(const QString &archivePath, const std::filesystem::path &savePath)
{
    const QString archiver = archiverPath(m_programFolder);
    // QProcess words a missing program in its own English; the system has a text for it.
    if (!QFileInfo::exists(archiver))
        return FailureBox::describe(ArchiverStart::missingProgram());

    // An argument list, never a command line: blanks and quotes in the paths reach the archiver
    // as they are, and no shell ever reads them.
    auto *process = new WatchedProcess(this);
    ArchiverStart::prepare(*process, nativePath(archiver), nativePath(archivePath), savePath);
    // Its output tells that it waits and how many saves the archive holds; its error output
    // why it failed.
    process->setStandardInputFile(QProcess::nullDevice());
    auto output = std::make_shared<Output>();
    connect(process, &QProcess::readyReadStandardOutput, this,
            [this, process, output, archivePath] { onOutput(process, *output, archivePath); });
    // Queued: the failure box that a report may open must not run inside QProcess's own
    // signal, whose process it lets go.
    connect(
        process, &QProcess::finished, this,
        [this, process, output, archivePath] { onFinished(process, *output, archivePath); },
        Qt::QueuedConnection);
    process->start();
    if (!process->waitForStarted()) {
        const QString why = process->errorString();
        delete process;
        return why;
    }
    return {};
}

// Our archiver writes UTF-8 on every system; another archiver put in its place may write the
// system's own 8-bit code page, whose text is seldom valid UTF-8.
static QString archiverText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLocal8Bit(bytes);
}

void ArchiverLauncher::onOutput(QProcess *process, Output &output, const QString &archivePath)
{
    output.partial += process->readAllStandardOutput();
    qsizetype end = 0;
    while ((end = output.partial.indexOf('\n')) >= 0) {
        output.lastLine = output.partial.left(end);
        output.partial.remove(0, end + 1);
        if (!output.waiting && reportLine(output.lastLine).kind == ArchiverReport::Kind::Waiting) {
            output.waiting = true;
            emit archiverWaiting(archivePath);
        }
    }
    // No line of ours is that long: the rest of it is of no interest.
    if (output.partial.size() > LongestLine)
        output.partial = output.partial.left(LongestLine);
}

void ArchiverLauncher::onFinished(QProcess *process, Output &output, const QString &archivePath)
{
    onOutput(process, output, archivePath);
    const QString errorOutput = archiverText(process->readAllStandardError()).trimmed();
    const bool crashed = process->exitStatus() == QProcess::CrashExit;
    const int status = process->exitCode();
    process->deleteLater();
    if (!crashed && status == 0) {
        // Only the last line counts, so that no line that another archiver printed before its
        // own end is taken for ours.
        const QByteArray last = output.partial.isEmpty() ? output.lastLine : output.partial;
        const ArchiverReport::Line line = reportLine(last);
        std::optional<qsizetype> saves;
        if (line.kind == ArchiverReport::Kind::Saves &&
            line.saves <= static_cast<std::uint64_t>(std::numeric_limits<qsizetype>::max()))
            saves = static_cast<qsizetype>(line.saves);
        emit archiveWritten(archivePath, saves);
        return;
    }
    if (!errorOutput.isEmpty())
        emit archiverFailed(errorOutput, archivePath);
    else if (crashed)
        emit archiverFailed(QStringLiteral("Das Archivprogramm ist abgestürzt."), archivePath);
    else
        emit archiverFailed(
            QStringLiteral("Das Archivprogramm endete mit dem Status %1.").arg(status),
            archivePath);
}
