#include "TestSystem.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

std::string TestSystem::makeFifo(const std::filesystem::path &)
{
    return "Windows file systems hold no FIFOs";
}

std::filesystem::path TestSystem::device()
{
    return L"NUL";
}

bool TestSystem::namesAreBytes()
{
    return false;
}

std::string TestSystem::fullLengthNamesUnavailable()
{
    return "a whole path ends at 260 characters unless long paths are enabled";
}

std::error_code TestSystem::writeProtectedError()
{
    return std::error_code(ERROR_ACCESS_DENIED, std::system_category());
}

std::string TestSystem::readOnlyFolderUnavailable()
{
    // The read-only attribute of a folder does not stop anyone from creating files in it.
    return "a folder's permissions cannot be narrowed here without access control lists";
}

ProgramOutput TestSystem::runUnprivileged(const std::filesystem::path &program,
                                          const std::vector<std::filesystem::path> &arguments,
                                          const std::filesystem::path &scratch)
{
    return runProgram(program, arguments, scratch);
}
