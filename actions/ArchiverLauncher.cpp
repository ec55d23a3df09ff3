#include "ArchiverLauncher.h"

#include "FailureBox.h"
#include "JoinPath.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

#ifdef _WIN32
const char *const ArchiverName = "zip.exe";

std::error_code missingFile()
{
    return std::error_code(ERROR_FILE_NOT_FOUND, std::system_category());
}
#else
const char *const ArchiverName = "zip";

std::error_code missingFile()
{
    return std::make_error_code(std::errc::no_such_file_or_directory);
}
#endif

void prepare(QProcess &process)
{
#ifdef _WIN32
    // The archiver is a console program: its window opens minimised instead of over ours.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *arguments) {
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#else
    Q_UNUSED(process);
#endif
}

} // namespace

QString ArchiverLauncher::archiverPath(const QString &programFolder)
{
    return joinPath(programFolder, QString::fromLatin1(ArchiverName));
}

QString ArchiverLauncher::start(const QString &programFolder, const QString &archivePath,
                                const QString &savePath)
{
    const QString archiver = archiverPath(programFolder);
    // QProcess words a missing program in its own English; the system has a text for it.
    if (!QFileInfo::exists(archiver))
        return FailureBox::describe(missingFile());

    // An argument list, never a command line: blanks and quotes in the paths reach the archiver
    // as they are, and no shell ever reads them.
    QProcess process;
    process.setProgram(QDir::toNativeSeparators(archiver));
    process.setArguments(
        {QDir::toNativeSeparators(archivePath), QDir::toNativeSeparators(savePath)});
    prepare(process);
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        return process.errorString();
    return {};
}
