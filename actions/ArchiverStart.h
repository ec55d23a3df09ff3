#pragma once

#include <QProcess>
#include <QString>

#include <filesystem>

// What starting the archiver needs of each system: how its arguments reach it unchanged and how
// its window opens.
namespace ArchiverStart {

// Sets up process to run program with the two arguments.
void prepare(QProcess &process, const std::filesystem::path &program,
             const std::filesystem::path &archive, const std::filesystem::path &save);

// The system's "file not found" error, as QProcess words it only in English.
std::error_code missingProgram();

} // namespace ArchiverStart
