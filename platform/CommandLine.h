#pragma once

#include <filesystem>
#include <vector>

// The program's arguments without the program name, each as the system handed it over (on
// Windows in full Unicode, not squeezed through the ANSI code page).
namespace grevmir {

std::vector<std::filesystem::path> commandLineArguments(int argc, char **argv);

} // namespace grevmir
