#include "ArchiverProcess.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

std::vector<std::filesystem::path> ArchiverProcess::arguments(int, char **)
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

void ArchiverProcess::useUtf8ErrorOutput()
{
    // Binary: the program that reads the messages gets the same bytes on every system.
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stderr), _O_BINARY);
}
