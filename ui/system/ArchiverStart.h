#pragma once

#include <QProcess>
#include <QString>

#include <filesystem>
#include <string>

// What starting the archiver needs of each system: how its arguments reach it unchanged and how
// its window opens.
namespace ArchiverStart {

// The archiver's file name in the program's folder: "zip", on Windows "zip.exe".
std::string programName();

// Sets up process to run program with the two arguments.
void prepare(QProcess &process, const std::filesystem::path &program,
             const std::filesystem::path &archive, const std::filesystem::path &save);

// The system's "file not found" error, as QProcess words it only in English.
std::error_code missingProgram();

} // namespace ArchiverStart
