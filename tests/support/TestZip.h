#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grevmir {

// Writes the tests' ZIP archives byte by byte, as any sender's archiver may write them and as a
// hostile sender's tool may: entries stored or deflated, names with any bytes in them, flagged
// UTF-8 or not, their times and comments, several directory entries that point at one stored
// entry, sizes that lie, end records where none belongs.
class TestZip
{
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // The time in an entry's DOS fields, in steps of two seconds.
    struct Time
    {
        int year = 2024;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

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
        Time time;
        std::string comment; // in the directory entry
    };

    // Deflates at level (1 the fastest, for archives of many large entries, 9 the smallest).
    explicit TestZip(int level = 9) : m_level(level) {}

    // Stores an entry with its local header and a directory entry; returns its local header's
    // offset.
    std::uint64_t add(const Stored &entry);
    // Stores size zero bytes, deflated, so that a huge entry costs little.
    std::uint64_t addZeros(const std::string &name, std::uint64_t size);
    // One more directory entry, under name, for the entry stored at offset.
    void point(const std::string &name, std::uint64_t offset);

    // One more directory entry, under name, for the first entry of inner, whose stored bytes
    // were placed at offset in this archive (inside another entry's data, say).
    void pointInto(const TestZip &inner, const std::string &name, std::uint64_t offset);
    // The stored entries without the directory, to be placed inside another archive.
    const std::string &storedBytes() const { return m_data; }

    // The archive's comment, after its end record; any bytes, end records' among them.
    void setComment(std::string comment) { m_comment = std::move(comment); }

    // The archive: the stored entries, then the directory and its end record.
    std::string bytes() const;
    // Writes bytes() to path; false when it could not be written whole.
    bool writeTo(const std::filesystem::path &path) const;

    // An archive of the entries as a careful sender's archiver writes one: names as they are,
    // flagged UTF-8, deflated. False when it could not be written whole.
    static bool write(const std::filesystem::path &path, const Entries &entries);

    // An end record of an archive of one disk with that many entries, its directory at offset 0
    // and no comment: the last 22 bytes of every ZIP archive without a comment.
    static std::string endRecord(std::uint16_t entries);
    // The archive, written by anyone without a comment, with comment as its comment; empty when
    // it does not end in an end record without a comment.
    static std::string withComment(std::string archive, const std::string &comment);

private:
    struct Directory
    {
        std::string name;
        bool utf8 = true;
        bool deflate = true;
        std::uint32_t time = 0;
        std::uint32_t crc = 0;
        std::uint32_t compressedSize = 0;
        std::uint32_t size = 0;
        std::uint64_t offset = 0;
        std::string comment;
    };

    std::uint64_t store(Directory entry, const std::string &compressed);
    static void putEntryFields(std::string &out, const Directory &entry);

    int m_level = 9;
    std::string m_data;
    std::vector<Directory> m_directory;
    std::string m_comment;
};

} // namespace grevmir
