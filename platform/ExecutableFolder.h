#pragma once

#include <filesystem>

namespace grevmir {

// The folder that holds the running executable, or an empty path when the system does not tell.
std::filesystem::path executableFolder();

} // namespace grevmir
