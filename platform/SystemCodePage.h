#pragma once

#include "save/Text.h"

namespace grevmir {

// The 8-bit code page that the game's files are written in on this system: Windows' ANSI code
// page there, Windows-1252 (the code page of the game's German Windows home) elsewhere.
const CodePageTable &systemCodePage();

} // namespace grevmir
