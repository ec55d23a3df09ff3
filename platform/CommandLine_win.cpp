#include "platform/CommandLine.h"

#include <windows.h>

#include <shellapi.h>

namespace grevmir {

std::vector<std::filesystem::path> commandLineArguments(int, char **)
{
    // argv holds the ANSI form, which loses every character outside the code page.
    std::vector<std::filesystem::path> arguments;
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return arguments;
    for (int i = 1; i < count; ++i)
        arguments.emplace_back(wide[i]);
    LocalFree(wide);
    return arguments;
}

} // namespace grevmir
