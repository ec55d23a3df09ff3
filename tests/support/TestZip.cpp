/*
 * Builds ZIP archives in memory. add and addZeros prepare an entry's fields and data; store
 * appends them to m_data behind a local header and keeps the fields in m_directory. point and
 * pointInto add directory records without storing data. bytes joins m_data, the directory and the
 * end record without changing the object, so entries can still be added afterwards. Offsets count
 * from the start of m_data, which is also the start of the archive.
 */
#include "tests/support/TestZip.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace grevmir {

namespace {

// Appends the low width bytes of value, lowest first, as ZIP numbers are stored: put(out, 20, 2)
// appends 14 00 in hex.
void put(std::string &out, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t dosTime(const TestZip::Time &time)
{
    // Years count from 1980 in the bits above month and day: 2024-01-01 gives 44 << 9 | 1 << 5 | 1
    // = 0x5821.
    const std::uint32_t date =
        static_cast<std::uint32_t>(((time.year - 1980) << 9) | (time.month << 5) | time.day);
    // Seconds are halved to fit five bits, so 59 is stored as 29 and reads back as 58.
    const std::uint32_t clock =
        static_cast<std::uint32_t>((time.hour << 11) | (time.minute << 5) | (time.second / 2));
    // With the date in the high half, put writes the clock first and the date after it, the order
    // ZIP headers use.
    return (date << 16) | clock;
}

// Raw deflate, as ZIP stores it; data comes in pieces so that a huge input need not be held.
class Deflater
{
public:
    explicit Deflater(int level)
    {
        // The negative window size makes zlib leave out its own header and trailer.
        if (deflateInit2(&m_stream, level, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::runtime_error("deflateInit2");
    }
    ~Deflater() { deflateEnd(&m_stream); }
    // A copy would share zlib's internal state, and deflateEnd would then run on it twice.
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    // Call with last set once, for the final piece; until then zlib may hold output back and out()
    // is incomplete.
    void feed(const std::string &data, bool last)
    {
        // zlib's input pointer may lack const, but deflate does not write through it.
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
        m_stream.avail_in = static_cast<uInt>(data.size());
        char buffer[1 << 16];
        int status = Z_OK;
        do {
            m_stream.next_out = reinterpret_cast<Bytef *>(buffer);
            m_stream.avail_out = sizeof(buffer);
            status = deflate(&m_stream, last ? Z_FINISH : Z_NO_FLUSH);
            // A full buffer may mean that more output waits, so the loop goes on; the last piece
            // also needs Z_STREAM_END.
            m_out.append(buffer, sizeof(buffer) - m_stream.avail_out);
        } while (m_stream.avail_out == 0 || (last && status != Z_STREAM_END));
    }
    const std::string &out() const { return m_out; }

private:
    z_stream m_stream{};
    std::string m_out;
};

} // namespace

// The fields that an entry's local header and its central directory record share, in order:
// flags, method, time, CRC, sizes and the name's length.
void TestZip::putEntryFields(std::string &out, const Directory &entry)
{
    put(out, entry.utf8 ? 0x800 : 0, 2);
    put(out, entry.deflate ? 8 : 0, 2);
    put(out, entry.time, 4);
    put(out, entry.crc, 4);
    put(out, entry.compressedSize, 4);
    put(out, entry.size, 4);
    // The name itself is not written here, because the two records place different fields between
    // its length and its bytes.
    put(out, entry.name.size(), 2);
}

std::uint64_t TestZip::store(Directory entry, const std::string &compressed)
{
    // Taken before anything is appended, so that it is the position of the local header.
    entry.offset = m_data.size();
    entry.compressedSize = static_cast<std::uint32_t>(compressed.size());
    std::string &out = m_data;
    put(out, 0x04034B50, 4);
    put(out, 20, 2);
    putEntryFields(out, entry);
    // The length of the extra field, which is empty; it must stand between the name's length and
    // the name.
    put(out, 0, 2);
    out += entry.name;
    out += compressed;
    m_directory.push_back(entry);
    return entry.offset;
}

std::uint64_t TestZip::add(const Stored &stored)
{
    Directory entry;
    entry.name = stored.name;
    entry.utf8 = stored.utf8;
    entry.deflate = stored.deflate;
    entry.time = dosTime(stored.time);
    entry.comment = stored.comment;
    entry.crc =
        static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef *>(stored.data.data()),
                                         static_cast<uInt>(stored.data.size())));
    // A claimed size changes this field alone; the CRC and the data still come from the real
    // content.
    entry.size = static_cast<std::uint32_t>(stored.claimedSize.value_or(stored.data.size()));
    std::string compressed = stored.data;
    if (stored.deflate) {
        Deflater deflater(m_level);
        deflater.feed(stored.data, true);
        compressed = deflater.out();
    }
    return store(entry, compressed);
}

std::uint64_t TestZip::addZeros(const std::string &name, std::uint64_t size)
{
    Directory entry;
    entry.name = name;
    entry.time = dosTime({});
    entry.size = static_cast<std::uint32_t>(size);
    const std::string chunk(1 << 20, '\0');
    Deflater deflater(m_level);
    uLong crc = crc32(0, nullptr, 0);
    // For 1.5 MiB the pieces are 1 MiB and 512 KiB, and the second, leaving nothing, ends the
    // stream.
    for (std::uint64_t left = size; left > 0;) {
        const std::string piece =
            chunk.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size())));
        crc = crc32(crc, reinterpret_cast<const Bytef *>(piece.data()),
                    static_cast<uInt>(piece.size()));
        left -= piece.size();
        deflater.feed(piece, left == 0);
    }
    // The loop does not run for size 0, yet an empty deflate stream still needs its end marker.
    if (size == 0)
        deflater.feed({}, true);
    entry.crc = static_cast<std::uint32_t>(crc);
    return store(entry, deflater.out());
}

void TestZip::point(const std::string &name, std::uint64_t offset)
{
    for (const Directory &entry : m_directory) {
        if (entry.offset == offset) {
            // Copied before push_back, which may move the vector's items; the return keeps the
            // loop from using its iterators afterwards.
            Directory copy = entry;
            copy.name = name;
            m_directory.push_back(copy);
            return;
        }
    }
    throw std::invalid_argument("no entry stored there");
}

void TestZip::pointInto(const TestZip &inner, const std::string &name, std::uint64_t offset)
{
    // Throws std::out_of_range when inner has no entries.
    Directory copy = inner.m_directory.at(0);
    copy.name = name;
    // The entry's offset counts from the start of inner, so it is shifted by where inner's bytes
    // lie here: 0 in inner, placed at 500, becomes 500.
    copy.offset += offset;
    m_directory.push_back(copy);
}

std::string TestZip::bytes() const
{
    std::string out = m_data;
    const std::uint64_t directoryStart = out.size();
    for (const Directory &entry : m_directory) {
        put(out, 0x02014B50, 4);
        put(out, 20, 2);
        put(out, 20, 2);
        putEntryFields(out, entry);
        put(out, 0, 2); // extra
        put(out, entry.comment.size(), 2);
        put(out, 0, 2); // disk
        put(out, 0, 2); // internal attributes
        put(out, 0, 4); // external attributes
        put(out, entry.offset, 4);
        out += entry.name;
        out += entry.comment;
    }
    // Measured before the end record is appended, since it covers the directory records alone.
    const std::uint64_t directorySize = out.size() - directoryStart;
    put(out, 0x06054B50, 4);
    put(out, 0, 2);
    put(out, 0, 2);
    // The count on this disk and the total count, equal because the archive has one disk.
    put(out, m_directory.size(), 2);
    put(out, m_directory.size(), 2);
    put(out, directorySize, 4);
    put(out, directoryStart, 4);
    put(out, m_comment.size(), 2);
    out += m_comment;
    return out;
}

bool TestZip::writeTo(const std::filesystem::path &path) const
{
    const std::string archive = bytes();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(archive.data(), static_cast<std::streamsize>(archive.size()));
    // Closing flushes the buffer, so a late write failure shows in the state returned below.
    out.close();
    return static_cast<bool>(out);
}

bool TestZip::write(const std::filesystem::path &path, const Entries &entries)
{
    // The fastest deflate: the tests' large archives are many saves of repeated bytes.
    TestZip zip(1);
    for (const auto &[name, data] : entries)
        zip.add({name, data});
    return zip.writeTo(path);
}

// The parts add up to 22 bytes: signature 4, disks 4, two counts 4, and the last 10.
std::string TestZip::endRecord(std::uint16_t entries)
{
    std::string record = "PK\x05\x06";
    record += std::string(4, '\0'); // this disk and the directory's disk
    for (int twice = 0; twice < 2; ++twice)
        put(record, entries, 2);
    record += std::string(10, '\0'); // the directory's size and offset, the comment's length
    return record;
}

std::string TestZip::withComment(std::string archive, const std::string &comment)
{
    // The size check comes first because size() - 22 would wrap round on a shorter archive. The
    // last two bytes are the comment's length and must be zero.
    if (archive.size() < 22 || archive.compare(archive.size() - 22, 4, "PK\x05\x06") != 0 ||
        archive.compare(archive.size() - 2, 2, std::string(2, '\0')) != 0)
        return {};
    // The length goes in low byte first: 300 bytes become 2C 01 in hex. The field has room for
    // 65535 at most.
    archive[archive.size() - 2] = static_cast<char>(comment.size() & 0xFF);
    archive[archive.size() - 1] = static_cast<char>(comment.size() >> 8);
    return archive + comment;
}

} // namespace grevmir
