/*
 * Lets UTF-8 text reach stdout on Windows unchanged; elsewhere it does nothing.
 */
#include "Utf8Output.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

void useUtf8Output()
{
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8);
    // Binary mode keeps "\n" from being written as "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}
