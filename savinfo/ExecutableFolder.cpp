/*
 * Finds the folder of the running program by asking the system for the program's own file and
 * dropping the file name. An empty path means the system gave no answer.
 */
#include "ExecutableFolder.h"

#ifdef _WIN32
#include <windows.h>

#include <vector>
#else
#include <system_error>
#endif

std::filesystem::path executableFolder()
{
#ifdef _WIN32
    // Long paths can exceed MAX_PATH; grow the buffer until the name fits.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        // A result as long as the buffer means the name was cut, so only a shorter one is taken.
        if (length < buffer.size())
            return std::filesystem::path(std::wstring(buffer.data(), length)).parent_path();
        buffer.resize(buffer.size() * 2);
    }
#else
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return executable.parent_path();
#endif
}
