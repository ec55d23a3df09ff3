#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Writes ZIP archives byte by byte, as a hostile sender's tool may: names with any bytes in
// them, several directory entries that point at one stored entry, sizes that lie.
class RawZip
{
public:
    struct Stored
    {
        Stored(std::string name, std::string data, bool deflate = true, bool utf8 = true,
               std::optional<std::uint64_t> claimedSize = {})
            : name(std::move(name)), data(std::move(data)), deflate(deflate), utf8(utf8),
              claimedSize(claimedSize)
        {
        }

        std::string name;
        std::string data; // as it is, before deflating
        bool deflate = true;
        bool utf8 = true;
        // What the headers claim the unpacked size is; the true one unless given.
        std::optional<std::uint64_t> claimedSize;
    };

    // Stores an entry with its local header and a directory entry; returns its local header's
    // offset.
    std::uint64_t add(const Stored &entry);
    // Stores size zero bytes, deflated, so that a huge entry costs little.
    std::uint64_t addZeros(const std::string &name, std::uint64_t size);
    // One more directory entry, under name, for the entry stored at offset.
    void point(const std::string &name, std::uint64_t offset);

    // One more directory entry, under name, for the first entry of inner, whose stored bytes
    // were placed at offset in this archive (inside another entry's data, say).
    void pointInto(const RawZip &inner, const std::string &name, std::uint64_t offset);
    // The stored entries without the directory, to be placed inside another archive.
    const std::string &storedBytes() const { return m_data; }

    // The archive: the stored entries, then the directory and its end record.
    std::string bytes() const;

private:
    struct Directory
    {
        std::string name;
        bool utf8 = true;
        bool deflate = true;
        std::uint32_t crc = 0;
        std::uint32_t compressedSize = 0;
        std::uint32_t size = 0;
        std::uint64_t offset = 0;
    };

    std::uint64_t store(Directory entry, const std::string &compressed);

    std::string m_data;
    std::vector<Directory> m_directory;
};
