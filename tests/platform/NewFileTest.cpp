// Writing a save under a new name: through a temporary file, never over another file, and
// nothing left behind when it fails.

#include "platform/NewFile.h"
#include "platform/NewFileBatch.h"

#include "platform/FileRead.h"

#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/platform/PlatformTestSystem.h"
#include "tests/support/PipeOrDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

// The names directly in folder, sorted because directory_iterator promises no order. Hidden names
// are included, so a temporary file left behind shows up in the comparisons. A missing folder
// makes the iterator throw, which fails the test.
std::vector<fs::path> namesIn(const fs::path &folder)
{
    std::vector<fs::path> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(NewFileTest, WritesTheBytesUnderTheName)
{
    TempFolder folder;
    const std::string bytes = SaveBuilder::noise(1, 5000);

    // A std::error_code is true when it holds an error, so EXPECT_FALSE asks for success here and
    // below.
    EXPECT_FALSE(grevmir::writeNewFile(folder.path(), "Runde 1.sav", bytes));

    EXPECT_EQ(folder.read("Runde 1.sav"), bytes);
    // The name standing alone shows that no temporary file remains beside it.
    EXPECT_EQ(namesIn(folder.path()), std::vector<fs::path>{"Runde 1.sav"});
}

TEST(NewFileTest, WritesAnEmptyFile)
{
    TempFolder folder;
    EXPECT_FALSE(grevmir::writeNewFile(folder.path(), "Leer.sav", ""));
    EXPECT_EQ(folder.read("Leer.sav"), "");
}

TEST(NewFileTest, NeverReplacesAFileOrFolderAndLeavesNothingBehind)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Runde 1.sav", "alt"));
    // Makes "Runde 2.sav" a folder with a file in it, so that the name is taken by something other
    // than a file.
    ASSERT_TRUE(folder.write("Runde 2.sav/drin.sav", "auch alt"));

    // Both kinds of taken name must give the same error, file_exists.
    EXPECT_EQ(grevmir::writeNewFile(folder.path(), "Runde 1.sav", "neu"), std::errc::file_exists);
    EXPECT_EQ(grevmir::writeNewFile(folder.path(), "Runde 2.sav", "neu"), std::errc::file_exists);

    EXPECT_EQ(folder.read("Runde 1.sav"), "alt");
    EXPECT_EQ(folder.read(fs::path("Runde 2.sav") / "drin.sav"), "auch alt");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<fs::path>{"Runde 1.sav", "Runde 2.sav"}));
}

TEST(NewFileTest, RefusesANameOutOfTheFolderOrTheListsView)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Unter/da.txt", ""));
    // In turn: no name at all, an ending other than .sav, a name in a subfolder and one in the
    // parent folder.
    std::vector<fs::path> names = {"", "Runde.txt", fs::path("Unter") / "Runde.sav",
                                   fs::path("..") / "Runde.sav"};
    // Adds what is unfit on this system only, such as dot names on Linux or names with a drive or
    // a stream on Windows.
    for (const fs::path &name : PlatformTestSystem::unfitNames())
        names.push_back(name);
    for (const fs::path &name : names) {
        SCOPED_TRACE(name.string());
        EXPECT_TRUE(grevmir::writeNewFile(folder.path(), name, "neu"));
        // Both folders are checked after each name, so a file that slipped into either is reported
        // with the name that caused it, through the trace above.
        EXPECT_EQ(namesIn(folder.path()), std::vector<fs::path>{"Unter"});
        EXPECT_EQ(namesIn(folder.path() / "Unter"), std::vector<fs::path>{"da.txt"});
    }
}

TEST(NewFileTest, FailsInAMissingFolder)
{
    TempFolder folder;
    const std::error_code error =
        grevmir::writeNewFile(folder.path() / "fehlt", "Runde 1.sav", "neu");
    EXPECT_TRUE(error);
    // The missing folder must not be created on the way.
    EXPECT_FALSE(folder.exists("fehlt"));
}

namespace {

// A dropped save is copied in two steps, read whole up to a limit, then written as a new file.
struct Copy
{
    // At most one of the two is set, as the writing is tried only after the reading succeeded.
    std::error_code readError;
    std::error_code writeError;
};

// The new file takes the source's own file name. When the reading fails, nothing is written and
// writeError stays empty, so a test has to look at readError first to know whether the writing was
// tried.
Copy copyToNewFile(const fs::path &source, const fs::path &folder, std::size_t limit)
{
    Copy copy;
    std::string bytes;
    if (!(copy.readError = grevmir::readWholeFile(source, limit, bytes)))
        copy.writeError = grevmir::writeNewFile(folder, source.filename(), bytes);
    return copy;
}

} // namespace

TEST(NewFileTest, CopiesAFileUnderItsOwnNameAndLeavesTheSource)
{
    TempFolder from;
    TempFolder to;
    const std::string bytes = SaveBuilder::noise(2, 3000);
    // The ending in capitals has to pass too, and the name must keep its spelling in the copy.
    ASSERT_TRUE(from.write("Runde 7.SAV", bytes));

    const Copy copy = copyToNewFile(from.filePath("Runde 7.SAV"), to.path(), 3000);

    EXPECT_FALSE(copy.readError);
    EXPECT_FALSE(copy.writeError);
    EXPECT_EQ(to.read("Runde 7.SAV"), bytes);
    EXPECT_EQ(from.read("Runde 7.SAV"), bytes);
}

TEST(NewFileTest, RefusesToCopyOverATakenName)
{
    TempFolder from;
    TempFolder to;
    ASSERT_TRUE(from.write("Runde 7.sav", "neu"));
    ASSERT_TRUE(to.write("Runde 7.sav", "alt"));

    const Copy copy = copyToNewFile(from.filePath("Runde 7.sav"), to.path(), 100);

    // The reading succeeded, so the refusal comes from the writing.
    EXPECT_FALSE(copy.readError);
    EXPECT_EQ(copy.writeError, std::errc::file_exists);
    EXPECT_EQ(to.read("Runde 7.sav"), "alt");
    EXPECT_EQ(namesIn(to.path()), std::vector<fs::path>{"Runde 7.sav"});
}

TEST(NewFileTest, RefusesASourceOverTheLimitOrThatCannotBeRead)
{
    TempFolder from;
    TempFolder to;
    // One byte over the limit of 100 used below.
    ASSERT_TRUE(from.write("gross.sav", std::string(101, 'x')));
    ASSERT_TRUE(from.write("Ordner.sav/drin.sav", ""));

    EXPECT_EQ(copyToNewFile(from.filePath("gross.sav"), to.path(), 100).readError,
              std::errc::file_too_large);
    EXPECT_TRUE(copyToNewFile(from.filePath("fehlt.sav"), to.path(), 100).readError);
    EXPECT_TRUE(copyToNewFile(from.filePath("Ordner.sav"), to.path(), 100).readError);
    // A device is refused for its kind, with the error that stands for anything but a regular
    // file.
    EXPECT_EQ(copyToNewFile(PipeOrDevice::nullDevice(), to.path(), 100).readError,
              grevmir::notRegularFileError());
    // Checked once for all four attempts: none of them may have reached the writing.
    EXPECT_TRUE(namesIn(to.path()).empty());
}

// Many new files at once: each takes its name only when they are all written, none replaces a
// file, and a file dropped or discarded leaves nothing, through either kind of temporary file.
class NewFileBatchTest : public testing::TestWithParam<grevmir::NewFileBatch::Temporaries>
{
};

TEST_P(NewFileBatchTest, PutsTheFilesInPlaceTogetherWithoutReplacing)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Schon.sav", "alt"));
    grevmir::NewFileBatch batch(folder.path(), GetParam());
    // "Schon.sav" is taken on disk from the start, and the second "Eins.sav" is taken only by the
    // first one of this same batch.
    const std::vector<fs::path> names = {"Eins.sav", "Schon.sav", "Zwei.sav", "Eins.sav"};
    for (const fs::path &name : names) {
        ASSERT_FALSE(batch.begin());
        ASSERT_FALSE(batch.append("Inhalt "));
        ASSERT_FALSE(batch.append(name.string()));
        // Finishing reports nothing about a taken name; that comes out in commit().
        batch.finish(name);
    }
    ASSERT_FALSE(batch.begin());
    ASSERT_FALSE(batch.append("halb"));
    batch.drop();
    // The four finished files count, those with a taken name included; the dropped one does not.
    EXPECT_EQ(batch.pending(), 4u);
    // Nothing under its name before the commit; a named temporary file has a dot name.
    for (const fs::path &name : namesIn(folder.path()))
        EXPECT_TRUE(name == "Schon.sav" || name.string().front() == '.') << name;

    const std::vector<std::error_code> results = batch.commit();

    // An ASSERT, since the lines below index into the results. They stand in the order of the
    // finish() calls: 0 is the first "Eins.sav", 3 the second.
    ASSERT_EQ(results.size(), 4u);
    EXPECT_FALSE(results[0]);
    EXPECT_EQ(results[1], std::errc::file_exists);
    EXPECT_FALSE(results[2]);
    EXPECT_EQ(results[3], std::errc::file_exists);
    // A commit empties the batch, even though two of its files were refused.
    EXPECT_EQ(batch.pending(), 0u);
    // Shows as well that the refused files and the dropped one left no temporary file.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<fs::path>{"Eins.sav", "Schon.sav", "Zwei.sav"}));
    EXPECT_EQ(folder.read("Eins.sav"), "Inhalt Eins.sav");
    EXPECT_EQ(folder.read("Schon.sav"), "alt");
    EXPECT_EQ(folder.read("Zwei.sav"), "Inhalt Zwei.sav");
}

TEST_P(NewFileBatchTest, LeavesNothingOfFilesThatAreDiscarded)
{
    TempFolder folder;
    {
        // The inner block ends the batch's life before the folder is looked at, so its destructor
        // has to clear away what is still pending or open.
        grevmir::NewFileBatch batch(folder.path(), GetParam());
        ASSERT_FALSE(batch.begin());
        ASSERT_FALSE(batch.append("eins"));
        batch.finish("Eins.sav");
        // Drops the finished file, yet the batch can be used again at once.
        batch.discard();
        ASSERT_FALSE(batch.begin());
        ASSERT_FALSE(batch.append("zwei"));
        batch.finish("Zwei.sav");
        ASSERT_FALSE(batch.begin());
        ASSERT_FALSE(batch.append("drei"));
        // Neither the finished nor the open one outlives the batch.
    }
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

// Runs each test of the class twice, once for each kind of temporary file.
INSTANTIATE_TEST_SUITE_P(
    Temporaries, NewFileBatchTest,
    testing::Values(grevmir::NewFileBatch::Temporaries::Best,
                    grevmir::NewFileBatch::Temporaries::Named),
    [](const testing::TestParamInfo<grevmir::NewFileBatch::Temporaries> &info) {
        // The text ends the test's name, as in
        // "Temporaries/NewFileBatchTest.LeavesNothingOfFilesThatAreDiscarded/Named".
        return info.param == grevmir::NewFileBatch::Temporaries::Best ? std::string("Best")
                                                                      : std::string("Named");
    });
