#include "CommandLine.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

std::vector<std::filesystem::path> commandLineArguments(int argc, char **argv)
{
    std::vector<std::filesystem::path> arguments;
#ifdef _WIN32
    // argv holds the ANSI form, which loses every character outside the code page.
    (void)argc;
    (void)argv;
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return arguments;
    for (int i = 1; i < count; ++i)
        arguments.emplace_back(wide[i]);
    LocalFree(wide);
#else
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
#endif
    return arguments;
}
