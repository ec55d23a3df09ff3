#include "Utf8Output.h"

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

void useUtf8Output()
{
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
}
