#include "platform/SystemErrorText.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace grevmir {

namespace {

Text windowsMessage(DWORD code)
{
    wchar_t *buffer = nullptr;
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
    if (error.category() != std::system_category())
        return {};
    return windowsMessage(static_cast<DWORD>(error.value()));
}

} // namespace grevmir
