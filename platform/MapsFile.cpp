#include "platform/MapsFile.h"

#include "platform/FileRead.h"
#include "platform/ProgramFiles.h"
#include "platform/SystemCodePage.h"

#include <array>
#include <string>

namespace grevmir {

MapTable loadMapTable(const std::filesystem::path &programFolder)
{
    const auto path = ProgramFiles(programFolder).mapsFile();
    // 100 pairs fit here many times over, so the usual file needs no buffer on the heap.
    std::array<char, 16 * 1024> buffer;
    std::size_t got = 0;
    (void)readFileStart(path, buffer.data(), buffer.size(), got);
    if (got < buffer.size())
        return parseMapTable(std::string_view(buffer.data(), got), systemCodePage());

    std::string bytes;
    (void)readFileUpTo(path, MapTable::FileLimit, bytes);
    return parseMapTable(bytes, systemCodePage());
}

} // namespace grevmir
