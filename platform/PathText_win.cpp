/*
 * Passes paths through as UTF-16 and converts them to and from the ANSI code page for the byte
 * forms. Characters that the code page lacks are replaced, so pathBytes followed by pathOfBytes
 * may give another path.
 */
#include "platform/PathText.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace grevmir {

// Windows names are UTF-16 already, which the widgets' text holds whole.
std::u16string pathText(const std::filesystem::path &path)
{
    return path.u16string();
}

std::filesystem::path pathOfText(std::u16string_view text)
{
    return std::filesystem::path(std::u16string(text));
}

std::string pathBytes(const std::filesystem::path &path)
{
    const std::wstring &wide = path.native();
    // The conversion call treats a length of zero as an error.
    if (wide.empty())
        return {};
    // The first call only measures, the second fills. With an explicit length no terminator is
    // counted.
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    // A failed measurement gives length 0 and so an empty result.
    std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(),
                            length, nullptr, nullptr);
    return bytes;
}

std::filesystem::path pathOfBytes(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    const int length =
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(),
                            length);
    return std::filesystem::path(std::move(wide));
}

} // namespace grevmir
