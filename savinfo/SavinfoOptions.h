#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace grevmir {

// What the command line of grevmir-savinfo asks for.
class SavinfoOptions
{
public:
    // Parses the arguments after the program name. On bad usage, error() tells why.
    static SavinfoOptions parse(const std::vector<std::filesystem::path> &arguments);

    // The usage line, in German like the rest of the output.
    static std::string usage();
    // What --help prints: the usage, then a line for each option.
    static std::string helpText();
    // What --version prints: the program's name and version, on one line.
    static std::string versionText();

    bool help() const { return m_help; }
    bool version() const { return m_version; }
    bool json() const { return m_json; }
    // Set only when --maps names the map table to use instead of the one beside the program.
    const std::optional<std::filesystem::path> &mapsFile() const { return m_mapsFile; }
    const std::vector<std::filesystem::path> &saveFiles() const { return m_saveFiles; }
    // Empty when the arguments are fine.
    const std::string &error() const { return m_error; }

private:
    bool m_help = false;
    bool m_version = false;
    bool m_json = false;
    std::optional<std::filesystem::path> m_mapsFile;
    std::vector<std::filesystem::path> m_saveFiles;
    std::string m_error;
};

} // namespace grevmir
