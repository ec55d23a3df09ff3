// Reading the entries' names of a ZIP archive from its central directory: plain and ZIP64
// archives, comments and what follows the end record, and what is no readable archive.

#include "ZipEntries.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

void put(std::string &out, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

struct ZipLayout
{
    std::string comment;
    // Writes the end record with its fields at their ZIP64 markers and a ZIP64 end record and
    // locator in front of it.
    bool zip64 = false;
    // Bytes behind the end record, as some writers leave them.
    std::string trailing;
};

// An archive of stored entries, each holding its own name as data; the reader checks no CRC.
std::string zipOf(const Names &names, const ZipLayout &layout = {})
{
    std::string zip;
    std::string directory;
    for (const std::string &name : names) {
        const std::uint64_t local = zip.size();
        zip += "PK\x03\x04";
        put(zip, 20, 2);          // version needed
        put(zip, 0, 2);           // flags
        put(zip, 0, 2);           // stored
        put(zip, 0, 4);           // time and date
        put(zip, 0, 4);           // CRC
        put(zip, name.size(), 4); // sizes
        put(zip, name.size(), 4);
        put(zip, name.size(), 2);
        put(zip, 0, 2);
        zip += name + name;

        directory += "PK\x01\x02";
        put(directory, 20, 2);
        put(directory, 20, 2);
        put(directory, 0, 2);
        put(directory, 0, 2);
        put(directory, 0, 4);
        put(directory, 0, 4);
        put(directory, name.size(), 4);
        put(directory, name.size(), 4);
        put(directory, name.size(), 2);
        put(directory, 4, 2); // an extra field
        put(directory, 1, 2); // and a comment, which the reader steps over
        put(directory, 0, 2);
        put(directory, 0, 2);
        put(directory, 0, 4);
        put(directory, local, 4);
        directory += name;
        directory += std::string("\xAA\xBB\x00\x00", 4);
        directory += "!";
    }
    const std::uint64_t directoryOffset = zip.size();
    zip += directory;
    if (layout.zip64) {
        const std::uint64_t zip64End = zip.size();
        zip += "PK\x06\x06";
        put(zip, 44, 8);
        put(zip, 45, 2);
        put(zip, 45, 2);
        put(zip, 0, 4);
        put(zip, 0, 4);
        put(zip, names.size(), 8);
        put(zip, names.size(), 8);
        put(zip, directory.size(), 8);
        put(zip, directoryOffset, 8);
        zip += "PK\x06\x07";
        put(zip, 0, 4);
        put(zip, zip64End, 8);
        put(zip, 1, 4);
    }
    zip += "PK\x05\x06";
    put(zip, 0, 2);
    put(zip, 0, 2);
    put(zip, layout.zip64 ? 0xFFFF : names.size(), 2);
    put(zip, layout.zip64 ? 0xFFFF : names.size(), 2);
    put(zip, layout.zip64 ? 0xFFFFFFFF : directory.size(), 4);
    put(zip, layout.zip64 ? 0xFFFFFFFF : directoryOffset, 4);
    put(zip, layout.comment.size(), 2);
    zip += layout.comment;
    zip += layout.trailing;
    return zip;
}

struct ReadableCase
{
    const char *what;
    Names names;
    ZipLayout layout;
};

void PrintTo(const ReadableCase &c, std::ostream *os)
{
    *os << c.what;
}

const Names ThreeNames = {"Runde 1.sav", "Alte Runden/Runde 0.SAV", "M\xC3\xBCller.sav"};

class ZipEntriesReadableTest : public testing::TestWithParam<ReadableCase>
{
};

TEST_P(ZipEntriesReadableTest, ListsEveryEntryInDirectoryOrder)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Runde.zip", zipOf(GetParam().names, GetParam().layout)));
    Names names = {"vorher"};
    EXPECT_FALSE(grevmir::readZipEntryNames(folder.filePath("Runde.zip"), names));
    EXPECT_EQ(names, GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Archives, ZipEntriesReadableTest,
    testing::Values(
        ReadableCase{"three entries", ThreeNames, {}}, ReadableCase{"no entry", {}, {}},
        ReadableCase{"a comment", ThreeNames, {"Von Anna", false, ""}},
        // A writer's comment that holds what looks like an end record with no comment.
        ReadableCase{"an end signature in the comment",
                     {"Runde 1.sav"},
                     {std::string("PK\x05\x06", 4) + std::string(18, '\0') + "x", false, ""}},
        ReadableCase{"the longest comment", {"Runde 1.sav"}, {std::string(0xFFFF, 'c'), false, ""}},
        ReadableCase{"bytes behind the end record", ThreeNames, {"", false, "xyz"}},
        ReadableCase{"ZIP64", ThreeNames, {"", true, ""}},
        ReadableCase{"ZIP64 with a comment", ThreeNames, {"Von Anna", true, ""}}));

struct BrokenCase
{
    const char *what;
    std::string bytes;
};

void PrintTo(const BrokenCase &c, std::ostream *os)
{
    *os << c.what;
}

std::string withNumberAt(std::string bytes, std::size_t offset, std::uint64_t value, int width)
{
    std::string field;
    put(field, value, width);
    bytes.replace(offset, static_cast<std::size_t>(width), field);
    return bytes;
}

std::string withNumber(const std::string &bytes, std::size_t offsetFromEnd, std::uint64_t value,
                       int width)
{
    return withNumberAt(bytes, bytes.size() - offsetFromEnd, value, width);
}

class ZipEntriesBrokenTest : public testing::TestWithParam<BrokenCase>
{
};

TEST_P(ZipEntriesBrokenTest, IsNoZipArchive)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Runde.zip", GetParam().bytes));
    Names names = {"vorher"};
    EXPECT_EQ(grevmir::readZipEntryNames(folder.filePath("Runde.zip"), names),
              grevmir::notZipArchiveError());
    EXPECT_EQ(names, Names());
}

const std::string Whole = zipOf(ThreeNames);

INSTANTIATE_TEST_SUITE_P(
    Files, ZipEntriesBrokenTest,
    testing::Values(
        BrokenCase{"empty", ""}, BrokenCase{"text", "Die Nordmark\r\n"},
        BrokenCase{"cut before its end record", Whole.substr(0, Whole.size() - 1)},
        BrokenCase{"only the end record's signature", "PK\x05\x06"},
        // The end record's offset (16 bytes before the end) and size (12 bytes before it).
        BrokenCase{"directory beyond the end record", withNumber(Whole, 6, Whole.size(), 4)},
        BrokenCase{"directory larger than the file", withNumber(Whole, 10, 0xFFFFFF00u, 4)},
        BrokenCase{"more entries than the directory holds", withNumber(Whole, 12, 4, 2)},
        // The last entry's extra field (30 bytes into its header) as long as a field can be.
        BrokenCase{"an entry reaching past the directory",
                   withNumberAt(Whole, Whole.rfind("PK\x01\x02") + 30, 0xFFFF, 2)},
        BrokenCase{"ZIP64 end without its locator", withNumber(Whole, 12, 0xFFFF, 2)}));

TEST(ZipEntriesFileTest, AFolderOrNoFileGivesTheSystemsError)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Ordner.zip/Runde 1.sav", "x"));
    Names names;
    const std::error_code isFolder =
        grevmir::readZipEntryNames(folder.filePath("Ordner.zip"), names);
    EXPECT_TRUE(isFolder);
    EXPECT_NE(isFolder, grevmir::notZipArchiveError());
    const std::error_code missing = grevmir::readZipEntryNames(folder.filePath("Fehlt.zip"), names);
    EXPECT_TRUE(missing);
    EXPECT_NE(missing, grevmir::notZipArchiveError());
}

} // namespace
