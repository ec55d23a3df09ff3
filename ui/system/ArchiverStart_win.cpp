#include "ui/system/ArchiverStart.h"

#include <windows.h>

namespace grevmir {

namespace ArchiverStart {

std::string programName()
{
    return "zip.exe";
}

std::string unpackerName()
{
    return "grevmir-unpack.exe";
}

void prepare(QProcess &process, const std::filesystem::path &program,
             const std::filesystem::path &archive, const std::filesystem::path &save,
             const QStringList &options)
{
    // Windows names are UTF-16 throughout, so Qt's arguments reach the archiver unchanged.
    process.setProgram(QString::fromStdWString(program.native()));
    process.setArguments(options + QStringList{QString::fromStdWString(archive.native()),
                                               QString::fromStdWString(save.native())});
    // The archiver is a console program: its window opens minimised instead of over ours.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *arguments) {
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
}

std::error_code missingProgram()
{
    return std::error_code(ERROR_FILE_NOT_FOUND, std::system_category());
}

} // namespace ArchiverStart

} // namespace grevmir
