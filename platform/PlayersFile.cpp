/*
 * Parses whatever bytes the limited read delivered; its result is ignored on purpose, as an empty
 * string is parsed like any other.
 */
#include "platform/PlayersFile.h"

#include "platform/FileRead.h"
#include "platform/ProgramFiles.h"
#include "platform/SystemCodePage.h"

#include <string>

namespace grevmir {

PlayerAddresses loadPlayerAddresses(const std::filesystem::path &programFolder)
{
    std::string bytes;
    (void)readFileUpTo(ProgramFiles(programFolder).playersFile(), PlayerAddresses::FileLimit,
                       bytes);
    return parsePlayerAddresses(bytes, systemCodePage());
}

} // namespace grevmir
