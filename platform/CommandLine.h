#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The program's arguments without the program name, each as the system handed it over (on
// Windows in full Unicode, not squeezed through the ANSI code page).
namespace grevmir {

std::vector<std::filesystem::path> commandLineArguments(int argc, char **argv);

// An argument's text in UTF-8, to tell an option from a file name.
inline std::string argumentText(const std::filesystem::path &argument)
{
    const std::u8string text = argument.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace grevmir
