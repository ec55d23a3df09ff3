#pragma once

#include <filesystem>

namespace grevmir {

// The folder the program runs in, as the file system names it, byte for byte (Qt's own answer
// loses the bytes of a name that is not UTF-8); empty when the system does not tell, as when it
// has been removed.
std::filesystem::path currentFolder();

} // namespace grevmir
