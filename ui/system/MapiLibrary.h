#pragma once

// Windows only, and for the tests only: the program always reaches Simple MAPI through the
// system folder's mapi32.dll, and nothing of it calls this.

#include <filesystem>

namespace grevmir::MapiLibrary {

// Has the mail composers started from now on load library (a full path) in place of the
// system's mapi32.dll; an empty path returns to the system's.
void replaceForTests(const std::filesystem::path &library);

} // namespace grevmir::MapiLibrary
