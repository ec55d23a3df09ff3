#pragma once

#include <zip.h>

#include <cstdint>
#include <string>
#include <vector>

namespace grevmir {

// What an archive's central directory says of its entries, read apart from libzip, for what
// libzip does not tell: where each entry's bytes lie in the archive, and its name's true length.
class ZipDirectory
{
public:
    struct Entry
    {
        std::string name;  // its bytes as stored, NULs and all
        bool utf8 = false; // flagged as UTF-8
        std::uint64_t compressedSize = 0;
        std::uint64_t size = 0;
        std::uint32_t crc = 0;
        // The bytes it takes in the archive: from its local header to the end of its data.
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
    };
    using Entries = std::vector<Entry>;

    // The directories that the archive's end records lead to, the last record first: a crafted
    // archive may hold several, and the one libzip took is the one whose entries match its own.
    // Only directories of at most maxEntries entries are read, and only a few of them.
    static std::vector<Entries> candidates(zip_source_t *source, std::size_t maxEntries);
};

} // namespace grevmir
