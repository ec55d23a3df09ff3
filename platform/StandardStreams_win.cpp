#include "platform/StandardStreams.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace grevmir {

namespace {

DWORD WINAPI readToEnd(void *flag)
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    char buffer[4096];
    DWORD got = 0;
    // A closed pipe fails with ERROR_BROKEN_PIPE, a missing handle at once.
    while (input != nullptr && input != INVALID_HANDLE_VALUE &&
           ReadFile(input, buffer, sizeof(buffer), &got, nullptr) && got > 0) {
    }
    *static_cast<std::atomic<bool> *>(flag) = true;
    return 0;
}

} // namespace

void watchInputEnd(std::atomic<bool> &ended)
{
    // A thread of the system's own, which needs no thread library beside the program.
    const HANDLE thread = CreateThread(nullptr, 0, readToEnd, &ended, 0, nullptr);
    if (thread == nullptr)
        ended = true;
    else
        CloseHandle(thread);
}

void failWritesToClosedPipes()
{
    // Windows has no such signal: a write to a closed pipe fails already.
}

} // namespace grevmir
