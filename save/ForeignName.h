#pragma once

#include <string_view>

namespace grevmir {

// Why a file name that came from another player (an archive's entry, a dropped file) cannot be
// brought into a folder. Such a save is mailed on, often to Windows, so every name is judged by
// Windows' rules too, on every system.
enum class NameProblem {
    None,
    // Empty, a folder ("/", "\", ".."), a drive or stream (":"), or hidden (a leading dot).
    NotPlain,
    // A device name of Windows ("CON", "COM1", "CONIN$" ...), with any extension or blanks.
    Reserved,
    // One of < > " | ? * or a control character.
    ForbiddenCharacter,
    // A dot or a blank at its end, which Windows drops.
    TrailingDotOrBlank,
};

// name in UTF-8 (bytes that are not UTF-8 count as letters).
NameProblem foreignNameProblem(std::string_view name);

} // namespace grevmir
