/*
 * Parses a ZIP archive's central directories from its raw bytes, read through a libzip source. The
 * scan in candidates walks the archive's tail backwards for end records; placeOf turns each into a
 * directory's position, and readDirectory walks the entries there, with applyZip64 supplying
 * values too large for 32 bits. All of them read through one SourceReader, which keeps the source
 * open and checks each range against its size. A record that leads to no readable directory is
 * skipped and the scan goes on.
 */
#include "archiver/ZipDirectory.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

namespace grevmir {

namespace {

constexpr std::size_t EndRecordSize = 22;
constexpr std::size_t Zip64LocatorSize = 20;
constexpr std::size_t Zip64EndRecordSize = 56;
constexpr std::size_t DirectoryEntrySize = 46;
constexpr std::size_t LocalHeaderSize = 30;
// A crafted archive may hide many end records in its comment; a real one has one.
constexpr std::size_t MaxCandidates = 8;
// Room for names of 16 KiB on average: no real archive comes near.
constexpr std::uint64_t MaxDirectoryBytesPerEntry = 16 << 10;

// Nothing is checked here: at + width must lie within bytes, and width be at most 8. Working from
// the last byte down leaves the first one lowest, so the bytes 34 12 give 0x12, then 0x1234.
std::uint64_t little(std::string_view bytes, std::size_t at, std::size_t width)
{
    std::uint64_t value = 0;
    for (std::size_t i = width; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Holds the source open for its own lifetime and closes it only if its own open succeeded. Copying
// is barred, as each copy would close the source again.
class SourceReader
{
public:
    explicit SourceReader(zip_source_t *source) : m_source(source)
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        m_open = zip_source_open(source) == 0;
        // A source need not know its size; m_size then stays empty and every read fails.
        if (m_open && zip_source_stat(source, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
            m_size = stat.size;
    }
    ~SourceReader()
    {
        if (m_open)
            zip_source_close(m_source);
    }
    SourceReader(const SourceReader &) = delete;
    SourceReader &operator=(const SourceReader &) = delete;

    std::optional<std::uint64_t> size() const
    {
        return m_open && m_size ? m_size : std::optional<std::uint64_t>();
    }

    bool read(std::uint64_t offset, std::size_t length, std::string &out)
    {
        // Subtracting avoids offset + length, which could wrap around, as both may come from the
        // archive. Of 100 bytes, offset 90 with length 20 fails because 20 > 10. Checking before
        // the resize also keeps a false length from claiming memory.
        if (!size() || offset > *m_size || length > *m_size - offset)
            return false;
        out.resize(length);
        if (zip_source_seek(m_source, static_cast<zip_int64_t>(offset), SEEK_SET) != 0)
            return false;
        std::size_t done = 0;
        // One call may deliver fewer bytes than asked for; 0 means an early end and a negative
        // value an error.
        while (done < length) {
            const zip_int64_t got = zip_source_read(m_source, out.data() + done, length - done);
            if (got <= 0)
                return false;
            done += static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    zip_source_t *m_source;
    bool m_open = false;
    std::optional<std::uint64_t> m_size;
};

// Both brace initialisations in placeOf rely on this order of the fields.
struct DirectoryPlace
{
    std::uint64_t entries = 0;
    std::uint64_t size = 0;
    std::uint64_t offset = 0;
};

// The directory an end record at offset names, through the ZIP64 record where it has one.
std::optional<DirectoryPlace> placeOf(SourceReader &reader, std::string_view record,
                                      std::uint64_t offset)
{
    DirectoryPlace place{little(record, 10, 2), little(record, 12, 4), little(record, 16, 4)};
    if (place.entries != 0xFFFF && place.size != 0xFFFFFFFF && place.offset != 0xFFFFFFFF)
        return place;
    std::string locator;
    // The locator lies directly before the end record. Without one the values stand as read, since
    // 65535 can also be a real count.
    if (offset < Zip64LocatorSize ||
        !reader.read(offset - Zip64LocatorSize, Zip64LocatorSize, locator) ||
        locator.compare(0, 4, "PK\x06\x07") != 0)
        return place;
    std::string end;
    if (!reader.read(little(locator, 8, 8), Zip64EndRecordSize, end) ||
        end.compare(0, 4, "PK\x06\x06") != 0)
        return std::nullopt;
    return DirectoryPlace{little(end, 32, 8), little(end, 40, 8), little(end, 48, 8)};
}

// The ZIP64 extra field holds the values whose 32-bit fields are all ones, in this order.
void applyZip64(std::string_view extra, ZipDirectory::Entry &entry, std::uint64_t &offset,
                bool wantSize, bool wantCompressed, bool wantOffset)
{
    // Each block is a 2-byte id, a 2-byte length and its data, so a block of length 8 puts the
    // next one 12 bytes on. A block that runs past the end stops the search, leaving the values as
    // they were.
    for (std::size_t at = 0; at + 4 <= extra.size();) {
        const std::uint64_t id = little(extra, at, 2);
        const std::size_t length = static_cast<std::size_t>(little(extra, at + 2, 2));
        if (at + 4 + length > extra.size())
            return;
        if (id == 1) {
            std::size_t field = at + 4;
            const std::size_t fieldEnd = at + 4 + length;
            // Only the wanted values are stored, without gaps, so field moves on only when one is
            // taken. With just the offset wanted, it is in the first 8 bytes; with the size wanted
            // too, it is in the second 8.
            const auto take = [&](bool wanted, std::uint64_t &value) {
                if (wanted && field + 8 <= fieldEnd) {
                    value = little(extra, field, 8);
                    field += 8;
                }
            };
            take(wantSize, entry.size);
            take(wantCompressed, entry.compressedSize);
            take(wantOffset, offset);
            return;
        }
        at += 4 + length;
    }
}

// Gives all of place.entries or nothing: one bad entry drops the whole directory.
std::optional<ZipDirectory::Entries> readDirectory(SourceReader &reader,
                                                   const DirectoryPlace &place)
{
    std::string bytes;
    // Checked before the read allocates: two entries allow at most 2 * 16384 + 46 = 32814 bytes.
    if (place.size > place.entries * MaxDirectoryBytesPerEntry + DirectoryEntrySize ||
        !reader.read(place.offset, static_cast<std::size_t>(place.size), bytes))
        return std::nullopt;
    ZipDirectory::Entries entries;
    std::size_t at = 0;
    std::string local;
    for (std::uint64_t i = 0; i < place.entries; ++i) {
        if (at + DirectoryEntrySize > bytes.size() || bytes.compare(at, 4, "PK\x01\x02") != 0)
            return std::nullopt;
        const std::size_t nameLength = static_cast<std::size_t>(little(bytes, at + 28, 2));
        const std::size_t extraLength = static_cast<std::size_t>(little(bytes, at + 30, 2));
        const std::size_t commentLength = static_cast<std::size_t>(little(bytes, at + 32, 2));
        const std::size_t next = at + DirectoryEntrySize + nameLength + extraLength + commentLength;
        if (next > bytes.size())
            return std::nullopt;
        ZipDirectory::Entry entry;
        entry.utf8 = (little(bytes, at + 8, 2) & 0x800) != 0;
        entry.crc = static_cast<std::uint32_t>(little(bytes, at + 16, 4));
        entry.compressedSize = little(bytes, at + 20, 4);
        entry.size = little(bytes, at + 24, 4);
        std::uint64_t offset = little(bytes, at + 42, 4);
        entry.name = bytes.substr(at + DirectoryEntrySize, nameLength);
        // The three flags are worked out from the 32-bit values before the call overwrites them.
        applyZip64(
            std::string_view(bytes).substr(at + DirectoryEntrySize + nameLength, extraLength),
            entry, offset, entry.size == 0xFFFFFFFF, entry.compressedSize == 0xFFFFFFFF,
            offset == 0xFFFFFFFF);
        // The data begins behind the local header's own name and extra field, whatever the
        // directory's say.
        if (!reader.read(offset, LocalHeaderSize, local))
            return std::nullopt;
        entry.begin = offset;
        // With offset 100, an 8-byte local name, no extra field and 50 bytes of data, end is 100 +
        // 30 + 8 + 50 = 188, one past the last byte.
        entry.end = offset + LocalHeaderSize + little(local, 26, 2) + little(local, 28, 2) +
                    entry.compressedSize;
        if (entry.end < entry.begin)
            return std::nullopt;
        entries.push_back(std::move(entry));
        at = next;
    }
    return entries;
}

} // namespace

std::vector<ZipDirectory::Entries> ZipDirectory::candidates(zip_source_t *source,
                                                            std::size_t maxEntries)
{
    std::vector<Entries> found;
    SourceReader reader(source);
    const std::optional<std::uint64_t> size = reader.size();
    // This also keeps the subtraction that starts the scan below from wrapping, as the tail then
    // has at least 22 bytes.
    if (!size || *size < EndRecordSize)
        return found;
    // An end record with the longest comment, and a ZIP64 locator before it.
    const std::uint64_t tailSize = std::min<std::uint64_t>(*size, 0xFFFF + EndRecordSize);
    const std::uint64_t tailStart = *size - tailSize;
    std::string tail;
    if (!reader.read(tailStart, static_cast<std::size_t>(tailSize), tail))
        return found;
    std::size_t tried = 0;
    // Starts at the last place where a whole record fits; a 22-byte tail is tried at 0 alone. Each
    // signature found counts as tried, even if it leads nowhere.
    for (std::size_t at = tail.size() - EndRecordSize + 1; at-- > 0 && tried < MaxCandidates;) {
        if (tail.compare(at, 4, "PK\x05\x06") != 0)
            continue;
        ++tried;
        const std::optional<DirectoryPlace> place =
            placeOf(reader, std::string_view(tail).substr(at, EndRecordSize), tailStart + at);
        if (!place || place->entries > maxEntries)
            continue;
        if (std::optional<Entries> entries = readDirectory(reader, *place))
            found.push_back(std::move(*entries));
    }
    return found;
}

} // namespace grevmir
