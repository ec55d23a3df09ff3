#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace grevmir {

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

// A program that runs beside the test, for tests that start several at once or end one by force.
class RunningProgram
{
public:
    // Starts program; what it writes goes to files in scratch, a folder of its own.
    RunningProgram(const std::filesystem::path &program,
                   const std::vector<std::filesystem::path> &arguments,
                   const std::filesystem::path &scratch);
    // Kills it when it is still running.
    ~RunningProgram();
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    // Whether it has ended, without waiting for it.
    bool ended();
    // Waits for its end and returns what it wrote.
    ProgramOutput wait();
    // Ends it at once, as a crash would, and waits until it is gone.
    void kill();

private:
    std::filesystem::path m_outFile;
    std::filesystem::path m_errFile;
    std::intptr_t m_process = 0; // 0 when it could not be started
    bool m_ended = false;
    int m_exitCode = -1;
};

} // namespace grevmir
