#include "ArchiverLauncher.h"

#include "ArchiverStart.h"
#include "FailureBox.h"
#include "NativePath.h"
#include "WatchedProcess.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>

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
    // What it prints on success is of no interest; its error output tells why it failed.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardInputFile(QProcess::nullDevice());
    // Queued: the failure box that a report may open must not run inside QProcess's own
    // signal, whose process it lets go.
    connect(
        process, &QProcess::finished, this,
        [this, process, archivePath] { onFinished(process, archivePath); }, Qt::QueuedConnection);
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

void ArchiverLauncher::onFinished(QProcess *process, const QString &archivePath)
{
    const QString errorOutput = archiverText(process->readAllStandardError()).trimmed();
    const bool crashed = process->exitStatus() == QProcess::CrashExit;
    const int status = process->exitCode();
    process->deleteLater();
    if (!crashed && status == 0) {
        emit archiveWritten(archivePath);
        return;
    }
    if (!errorOutput.isEmpty())
        emit archiverFailed(errorOutput);
    else if (crashed)
        emit archiverFailed(QStringLiteral("Das Archivprogramm ist abgestürzt."));
    else
        emit archiverFailed(
            QStringLiteral("Das Archivprogramm endete mit dem Status %1.").arg(status));
}
