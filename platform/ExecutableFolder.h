#pragma once

#include <filesystem>

// The folder that holds the running executable, or an empty path when the system does not tell.
std::filesystem::path executableFolder();
