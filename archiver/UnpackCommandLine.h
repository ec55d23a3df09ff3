#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace grevmir {

// What the command line of grevmir-unpack asks for.
class UnpackCommandLine
{
public:
    // Parses the arguments after the program name. On bad usage, error() tells why.
    static UnpackCommandLine parse(const std::vector<std::filesystem::path> &arguments);

    // The usage line, in German like the program's messages.
    static std::string usage();
    // What --help prints: the usage, then a line for each option.
    static std::string helpText();
    // What --version prints: the program's name and version, on one line.
    static std::string versionText();

    bool help() const { return m_help; }
    bool version() const { return m_version; }
    bool watchInput() const { return m_watchInput; }
    const std::filesystem::path &archive() const { return m_archive; }
    const std::filesystem::path &folder() const { return m_folder; }
    // Empty when the arguments are fine.
    const std::string &error() const { return m_error; }

private:
    bool m_help = false;
    bool m_version = false;
    bool m_watchInput = false;
    std::filesystem::path m_archive;
    std::filesystem::path m_folder;
    std::string m_error;
};

} // namespace grevmir
