#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>

namespace grevmir {

// What starting the program's own helpers needs of each system, the archiver and the unpacker:
// how their arguments reach them unchanged and how their windows open.
namespace ArchiverStart {

// The archiver's file name in the program's folder: "zip", on Windows "zip.exe".
std::string programName();
// The unpacker's: "grevmir-unpack", on Windows "grevmir-unpack.exe".
std::string unpackerName();

// Where a helper of that file name lies: in the program's folder, beside the program.
inline QString pathIn(const QString &programFolder, const std::string &fileName)
{
    return QDir(programFolder).filePath(QString::fromStdString(fileName));
}

// Sets up process to run program with the two arguments, after options (plain ASCII) where
// given.
void prepare(QProcess &process, const std::filesystem::path &program,
             const std::filesystem::path &archive, const std::filesystem::path &save,
             const QStringList &options = {});

// The system's "file not found" error, as QProcess words it only in English.
std::error_code missingProgram();

} // namespace ArchiverStart

} // namespace grevmir
