#include "platform/Utf8Output.h"

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace grevmir {

void useUtf8Output()
{
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
}

void useUtf8ErrorOutput()
{
    // Binary: the program that reads the messages gets the same bytes on every system.
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stderr), _O_BINARY);
}

} // namespace grevmir
