/*
 * Lists the names stored in a ZIP archive by reading it from the back: the tail of the file holds
 * the end record, that record or its ZIP64 counterpart gives the place of the central directory,
 * and the directory is read whole and walked header by header. Positions and sizes stated by the
 * file are compared with the bytes really there before they are followed. A broken structure gives
 * notZipArchiveError, while errors of opening and reading are passed on as they are.
 */
#include "ZipEntries.h"

#include "FileHandle.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace grevmir {

using fileHandle::FileHandle;

namespace {

class ZipCategory : public std::error_category
{
public:
    const char *name() const noexcept override { return "grevmir.zip"; }
    std::string message(int) const override { return "not a ZIP archive"; }
};

constexpr std::string_view EndSignature("PK\x05\x06", 4);
constexpr std::string_view Zip64EndSignature("PK\x06\x06", 4);
constexpr std::string_view Zip64LocatorSignature("PK\x06\x07", 4);
constexpr std::string_view EntrySignature("PK\x01\x02", 4);

constexpr std::size_t EndSize = 22;
constexpr std::size_t MaxCommentSize = 0xFFFF;
constexpr std::size_t Zip64LocatorSize = 20;
constexpr std::size_t Zip64EndSize = 56;
constexpr std::size_t EntrySize = 46;

// Little-endian numbers at offset of bytes, which the caller has checked to hold them.
std::uint64_t number(std::string_view bytes, std::size_t offset, int width)
{
    std::uint64_t value = 0;
    // From the highest byte down: the bytes 34 12 give 0x12, then 0x12 << 8 | 0x34 = 0x1234. The
    // cast keeps a byte of 0x80 or more from spreading its sign into the higher bits.
    for (int i = width - 1; i >= 0; --i)
        value =
            value << 8 | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    return value;
}

// Reads exactly size bytes at offset.
std::error_code readExactly(FileHandle handle, std::uint64_t offset, std::size_t size,
                            std::string &out)
{
    out.resize(size);
    std::size_t got = 0;
    if (const auto error = fileHandle::readFullyAt(handle, offset, out.data(), size, got))
        return error;
    return got == size ? std::error_code() : notZipArchiveError();
}

// Where the end record starts in tail: the last one whose comment reaches exactly to the file's
// end, else the last one whose comment fits in it (some writers leave bytes behind it).
std::size_t findEnd(std::string_view tail)
{
    std::size_t fitting = std::string_view::npos;
    for (std::size_t at = tail.rfind(EndSignature); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : tail.rfind(EndSignature, at - 1)) {
        // Too near the end to hold a whole record; reading its comment length would run past tail.
        if (at + EndSize > tail.size())
            continue;
        const std::size_t end = at + EndSize + number(tail, at + 20, 2);
        if (end == tail.size())
            return at;
        if (end < tail.size() && fitting == std::string_view::npos)
            fitting = at;
    }
    return fitting;
}

struct Directory
{
    std::uint64_t entries = 0;
    std::uint64_t size = 0;
    std::uint64_t offset = 0;
};

std::error_code readDirectoryPlace(FileHandle handle, std::uint64_t fileSize, Directory &place,
                                   std::uint64_t &endOffset)
{
    // At most 22 + 65535 + 20 = 65577 bytes, enough for the longest comment and the ZIP64 locator
    // before the record; a shorter file is read whole.
    const std::size_t tailSize = static_cast<std::size_t>(
        std::min<std::uint64_t>(fileSize, EndSize + MaxCommentSize + Zip64LocatorSize));
    const std::uint64_t tailOffset = fileSize - tailSize;
    std::string tail;
    if (const auto error = readExactly(handle, tailOffset, tailSize, tail))
        return error;
    const std::size_t at = findEnd(tail);
    if (at == std::string_view::npos)
        return notZipArchiveError();
    endOffset = tailOffset + at;
    place.entries = number(tail, at + 10, 2);
    place.size = number(tail, at + 12, 4);
    place.offset = number(tail, at + 16, 4);
    // A field with all its bits set says that the true value stands in the ZIP64 record; one such
    // field is enough.
    if (place.entries != 0xFFFF && place.size != 0xFFFFFFFF && place.offset != 0xFFFFFFFF)
        return {};

    // A ZIP64 archive: its locator stands right before the end record.
    if (at < Zip64LocatorSize ||
        std::string_view(tail).substr(at - Zip64LocatorSize, 4) != Zip64LocatorSignature)
        return notZipArchiveError();
    const std::uint64_t zip64End = number(tail, at - Zip64LocatorSize + 8, 8);
    // Subtracted in this order nothing wraps below zero: with the locator at 1000, the record has
    // to start at 944 or earlier.
    if (zip64End > endOffset - Zip64LocatorSize ||
        endOffset - Zip64LocatorSize - zip64End < Zip64EndSize)
        return notZipArchiveError();
    std::string record;
    if (const auto error = readExactly(handle, zip64End, Zip64EndSize, record))
        return error;
    if (std::string_view(record).substr(0, 4) != Zip64EndSignature)
        return notZipArchiveError();
    place.entries = number(record, 32, 8);
    place.size = number(record, 40, 8);
    place.offset = number(record, 48, 8);
    // The directory now has to end before the ZIP64 record, not just before the end record.
    endOffset = zip64End;
    return {};
}

} // namespace

std::error_code notZipArchiveError()
{
    // One object for the whole run, because error codes compare their categories by address.
    static const ZipCategory category;
    return {1, category};
}

std::error_code readZipEntryNames(const std::filesystem::path &path,
                                  std::vector<std::string> &names)
{
    names.clear();
    FileHandle handle{};
    if (const auto error = fileHandle::openFile(path, handle))
        return error;
    const std::uint64_t fileSize = fileHandle::sizeHint(handle);
    Directory place;
    std::uint64_t endOffset = 0;
    std::string directory;
    std::error_code error = readDirectoryPlace(handle, fileSize, place, endOffset);
    // The offset is compared first, so the subtraction cannot wrap, and the size limit is checked
    // before readExactly allocates that much.
    if (!error && (place.offset > endOffset || endOffset - place.offset < place.size ||
                   place.size > MaxZipDirectoryBytes))
        error = notZipArchiveError();
    if (!error)
        error = readExactly(handle, place.offset, static_cast<std::size_t>(place.size), directory);
    fileHandle::closeFile(handle);
    if (error)
        return error;

    const std::string_view bytes(directory);
    std::size_t at = 0;
    // The entry count is only the file's claim, so the reservation is limited to the number of
    // 46-byte headers the directory could hold.
    names.reserve(
        static_cast<std::size_t>(std::min<std::uint64_t>(place.entries, bytes.size() / EntrySize)));
    for (std::uint64_t entry = 0; entry < place.entries; ++entry) {
        // at stays within bytes, so the subtraction cannot wrap. A bad header empties names, so
        // that no partial list is returned.
        if (bytes.size() - at < EntrySize || bytes.substr(at, 4) != EntrySignature) {
            names.clear();
            return notZipArchiveError();
        }
        const std::size_t nameSize = number(bytes, at + 28, 2);
        const std::size_t rest = nameSize + number(bytes, at + 30, 2) + number(bytes, at + 32, 2);
        if (bytes.size() - at - EntrySize < rest) {
            names.clear();
            return notZipArchiveError();
        }
        names.emplace_back(bytes.substr(at + EntrySize, nameSize));
        at += EntrySize + rest;
    }
    return {};
}

} // namespace grevmir
