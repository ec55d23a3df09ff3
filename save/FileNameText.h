#pragma once

#include "Text.h"

#include <string_view>

namespace grevmir {

// A Linux file name's bytes as the player reads them: UTF-8 where they are UTF-8, and each byte
// that is not, one character of Windows-1252. Names unpacked on Linux from an archive made on
// the game's German Windows keep that code page's bytes, so "M\xFCller.sav" reads "Müller.sav".
Text fileNameText(std::string_view bytes);

} // namespace grevmir
