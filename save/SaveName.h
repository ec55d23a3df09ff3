#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace grevmir {

// What a save's name ends in, as the game writes it.
inline constexpr std::string_view SaveExtension = ".sav";

// Whether name ends in extension, their ASCII letters in any case and nothing else folded: how
// the file list, the game and Windows tell a file's kind alike. Names in UTF-8, UTF-16 or wide
// characters: a unit beyond ASCII never matches.
template <typename NameChar, typename ExtensionChar>
constexpr bool hasExtension(std::basic_string_view<NameChar> name,
                            std::basic_string_view<ExtensionChar> extension)
{
    if (name.size() < extension.size())
        return false;
    const std::size_t start = name.size() - extension.size();
    const auto lower = [](auto c) {
        const auto unit = static_cast<std::make_unsigned_t<decltype(c)>>(c);
        return unit >= 'A' && unit <= 'Z' ? static_cast<char32_t>(unit - 'A' + 'a')
                                          : static_cast<char32_t>(unit);
    };
    for (std::size_t i = 0; i < extension.size(); ++i) {
        if (lower(name[start + i]) != lower(extension[i]))
            return false;
    }
    return true;
}

// Whether name is a save's, whatever the case of its extension.
constexpr bool isSaveName(std::string_view name)
{
    return hasExtension(name, SaveExtension);
}
constexpr bool isSaveName(std::u16string_view name)
{
    return hasExtension(name, SaveExtension);
}
constexpr bool isSaveName(std::wstring_view name)
{
    return hasExtension(name, SaveExtension);
}

} // namespace grevmir
