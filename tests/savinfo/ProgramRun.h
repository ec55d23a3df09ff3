#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ProgramOutput
{
    int exitCode = -1; // -1 when the program could not be started or did not exit normally
    std::string out;
    std::string err;
};

// Runs program with arguments (each reaching it whole, blanks and all), waits for it and
// returns what it wrote. scratch is a folder for the captured output. With an outputTarget
// the standard output goes there instead (a device such as a full disk) and is not read back.
ProgramOutput runProgram(const std::filesystem::path &program,
                         const std::vector<std::filesystem::path> &arguments,
                         const std::filesystem::path &scratch,
                         const std::filesystem::path &outputTarget = {});
