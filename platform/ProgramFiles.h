#pragma once

#include <filesystem>
#include <system_error>

namespace grevmir {

// Where the program's own files lie: Maps.txt, Spieler.txt and Path.txt. A program unpacked or
// installed into a folder of the player's keeps them beside itself, in programFolder, and so
// does Windows always. On Linux, where programFolder cannot be written and holds no Path.txt that
// can (installed for every user), they lie in the player's configuration folder instead
// ($XDG_CONFIG_HOME/grevmir-pbm-tool, else ~/.config/grevmir-pbm-tool): Path.txt always, Maps.txt
// and Spieler.txt where the player put them there, else the ones installed beside the program.
class ProgramFiles
{
public:
    // Looks at the system as it is now: whether programFolder may be written, and which
    // configuration folder the environment names.
    explicit ProgramFiles(const std::filesystem::path &programFolder);

    // The file to read at this moment, so a Maps.txt that the player puts into the
    // configuration folder counts at once.
    std::filesystem::path mapsFile() const;
    std::filesystem::path playersFile() const;
    // Path.txt, whose modification time also tells when the player last left with "beenden".
    std::filesystem::path folderMemoryFile() const;

    // Makes the player's configuration folder, and the folders above it, where Path.txt is to
    // go there and they are missing: private to the player, as the XDG rules make it. Nothing
    // to do where Path.txt lies beside the program.
    std::error_code makeFolderMemoryFolder() const;

private:
    std::filesystem::path readFrom(const char *name) const;

    // The system's part: whether the files stay beside the program, and making a folder.
    static std::filesystem::path playerFolderFor(const std::filesystem::path &programFolder);
    static std::error_code makeFolders(const std::filesystem::path &folder);

    std::filesystem::path m_programFolder;
    // Empty where the files lie beside the program, or where the environment names no home.
    std::filesystem::path m_playerFolder;
};

} // namespace grevmir
