#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// What the platform tests set up, or expect, in each system's own way.
class PlatformTestSystem
{
public:
    // A device that opens like a file: /dev/null, or NUL on Windows.
    static std::filesystem::path nullDevice();

    // The name under which an entry called name can be hidden: a dot name on Linux, the name
    // itself on Windows, where hide() then sets the hidden attribute.
    static std::filesystem::path hiddenName(const std::string &name);
    static bool hide(const std::filesystem::path &path);

    // New names that would take a save out of its folder or out of the file list's view on this
    // system only (those that do so everywhere are the tests' own).
    static std::vector<std::filesystem::path> unfitNames();
    // How a rename to an unfit name is refused: invalid argument, or Windows' invalid name.
    static std::error_code unfitNameError();

    // What the system says when a folder is to be deleted as a file.
    static std::errc folderDeletionError();
};
