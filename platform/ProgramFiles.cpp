/*
 * Chooses between the program's folder and the player's own, which is looked up once at
 * construction and may be empty. Reading prefers the player's copy file by file, while Path.txt
 * goes by the folder alone.
 */
#include "platform/ProgramFiles.h"

namespace grevmir {

ProgramFiles::ProgramFiles(const std::filesystem::path &programFolder)
    : m_programFolder(programFolder), m_playerFolder(playerFolderFor(programFolder))
{
}

std::filesystem::path ProgramFiles::readFrom(const char *name) const
{
    if (!m_playerFolder.empty()) {
        const std::filesystem::path own = m_playerFolder / name;
        // Whatever the player keeps under the name is theirs, also a file that cannot be read.
        std::error_code error;
        // With an error argument a failed check gives false instead of throwing, and the program's
        // copy is used.
        if (std::filesystem::exists(own, error))
            return own;
    }
    return m_programFolder / name;
}

std::filesystem::path ProgramFiles::mapsFile() const
{
    return readFrom("Maps.txt");
}

std::filesystem::path ProgramFiles::playersFile() const
{
    return readFrom("Spieler.txt");
}

std::filesystem::path ProgramFiles::folderMemoryFile() const
{
    return (m_playerFolder.empty() ? m_programFolder : m_playerFolder) / "Path.txt";
}

std::error_code ProgramFiles::makeFolderMemoryFolder() const
{
    // Path.txt then lies in the program's folder, so there is nothing to make.
    if (m_playerFolder.empty())
        return {};
    return makeFolders(m_playerFolder);
}

} // namespace grevmir
