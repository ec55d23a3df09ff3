#include "platform/SystemErrorText.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cerrno>

namespace grevmir {

namespace {

// The Windows error that says what a C library error says, for those that the program's own
// calls and the C library's give: the C library's strerror is English on every Windows, while
// FormatMessage speaks the user's language. 0 where Windows has no such error.
DWORD windowsErrorFor(int value)
{
    switch (value) {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case EACCES:
        return ERROR_ACCESS_DENIED;
    case ENOSPC:
        return ERROR_DISK_FULL;
    case EMFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EROFS:
        return ERROR_WRITE_PROTECT;
    case EXDEV:
        return ERROR_NOT_SAME_DEVICE;
    case EBUSY:
        return ERROR_BUSY;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case EPIPE:
        return ERROR_BROKEN_PIPE;
    default:
        return 0;
    }
}

Text windowsMessage(DWORD code)
{
    wchar_t *buffer = nullptr;
    // Windows allocates the buffer and stores its address through the cast pointer, so LocalFree
    // must release it. Placeholders such as %1 stay as they are, since no arguments are passed.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr)
        return {};

    Text text;
    text.reserve(length);
    for (DWORD i = 0; i < length; ++i) {
        const char32_t unit = static_cast<char16_t>(buffer[i]);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length) {
            const char32_t next = static_cast<char16_t>(buffer[i + 1]);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                text += 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
                ++i;
                continue;
            }
        }
        text += unit;
    }
    LocalFree(buffer);

    // System messages end in a line break, which a message box would show as an empty line.
    while (!text.empty() && (text.back() == U'\r' || text.back() == U'\n' || text.back() == U' '))
        text.pop_back();
    return text;
}

} // namespace

Text nativeErrorText(const std::error_code &error)
{
    if (error.category() == std::system_category())
        return windowsMessage(static_cast<DWORD>(error.value()));
    if (error.category() == std::generic_category()) {
        if (const DWORD code = windowsErrorFor(error.value()))
            return windowsMessage(code);
    }
    return {};
}

} // namespace grevmir
