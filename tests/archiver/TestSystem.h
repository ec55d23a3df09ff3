#pragma once

#include "tests/savinfo/ProgramRun.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace grevmir {

// The archiver's test cases that each system sets up in its own way, or cannot set up at all.
class TestSystem
{
public:
    // Runs one of the readers that check the archives (unzip, Python, 7-Zip) as runProgram
    // does. They are the build machine's own programs: under Wine they get the Unix names of the
    // Windows paths among the arguments, and their status, which Wine cannot hand back from a
    // Unix program, comes through a file.
    static ProgramOutput runReader(const std::filesystem::path &reader,
                                   const std::vector<std::filesystem::path> &arguments,
                                   const std::filesystem::path &scratch);

    // Makes a Unix domain socket at path, bound and left there; empty when it was made, else
    // why not.
    static std::string makeSocket(const std::filesystem::path &path);

    // Sets an environment variable for the programs that the test starts; an empty value
    // removes it.
    static void setEnvironment(const char *name, const char *value);

    // Runs program as runProgram does, with its standard output into a pipe that no one reads
    // any more, as the window's after it has ended; out stays empty. Nothing when the system
    // cannot set that up, with why not in unavailable.
    static std::optional<ProgramOutput>
    runWithOutputUnread(const std::filesystem::path &program,
                        const std::vector<std::filesystem::path> &arguments,
                        const std::filesystem::path &scratch, std::string &unavailable);

    // Whether a file name can hold any bytes, also ones that are not UTF-8.
    static bool namesAreBytes();

    // Empty when a file name may be as long as the file system allows (255 bytes) wherever the
    // tests' temporary folder is, else why not.
    static std::string fullLengthNamesUnavailable();

    // What the system says when a write-protected file is to be replaced.
    static std::error_code writeProtectedError();

    // What the system says when a file or folder that a path names is not there.
    static std::error_code missingFileError();

    // Sets the file's modification time, also one past 2038 or before 1970.
    static void setModified(const std::filesystem::path &path, std::time_t time);

    // Empty when a folder without write permission can refuse new files to a program that
    // runUnprivileged starts, else why not.
    static std::string readOnlyFolderUnavailable();
    // Like runProgram, but without the privileges that let root pass over permissions.
    static ProgramOutput runUnprivileged(const std::filesystem::path &program,
                                         const std::vector<std::filesystem::path> &arguments,
                                         const std::filesystem::path &scratch);
};

} // namespace grevmir
