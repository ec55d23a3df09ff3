// Removing a save: what is refused before anything is touched, and deleting for good. Where a
// removed save goes (the trash) is not looked at here.

#include "platform/RemoveSave.h"

#include "fixtures/SaveBuilder.h"
#include "fixtures/TempFolder.h"
#include "tests/permissions/UnwritableFolder.h"
#include "tests/platform/PlatformTestSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

TEST(FileRemovalTest, AWritableFileMayGo)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Runde 1.sav", SaveBuilder::noise(1, 32)));
    EXPECT_FALSE(grevmir::fileRemoval::refusal(folder.filePath("Runde 1.sav")));
    EXPECT_EQ(folder.read("Runde 1.sav"), SaveBuilder::noise(1, 32));
}

TEST(FileRemovalTest, DeletesTheFileAndNothingBeside)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write(u8"M\u00FCller 1.sav", SaveBuilder::noise(1, 32)));
    ASSERT_TRUE(folder.write(u8"M\u00FCller 2.sav", SaveBuilder::noise(2, 32)));
    EXPECT_FALSE(grevmir::fileRemoval::deleteFile(folder.filePath(u8"M\u00FCller 1.sav")));
    EXPECT_FALSE(folder.exists(u8"M\u00FCller 1.sav"));
    EXPECT_EQ(folder.read(u8"M\u00FCller 2.sav"), SaveBuilder::noise(2, 32));
}

TEST(FileRemovalTest, DeletingAMissingFileSaysSo)
{
    TempFolder folder;
    EXPECT_EQ(grevmir::fileRemoval::deleteFile(folder.filePath("weg.sav")),
              std::errc::no_such_file_or_directory);
}

TEST(FileRemovalTest, DeletingAFolderLeavesIt)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Runde 1.sav/drin.sav", SaveBuilder::noise(1, 32)));
    EXPECT_EQ(grevmir::fileRemoval::deleteFile(folder.filePath("Runde 1.sav")),
              PlatformTestSystem::folderDeletionError());
    EXPECT_EQ(folder.read(fs::path("Runde 1.sav") / "drin.sav"), SaveBuilder::noise(1, 32));
}

// What stands where the save should be, and how the system refuses to remove it. refusal()
// and trashSave() and deleteSaveForGood() must all refuse it and leave everything as it was.
struct RefusedCase
{
    const char *label;
    fs::path path; // what is to be removed
    std::function<void(const TempFolder &)> prepare;
    std::errc expected;
    // What must still be there afterwards, holding SaveBuilder::noise(7, 32).
    fs::path kept;
};

void PrintTo(const RefusedCase &c, std::ostream *os)
{
    *os << c.label;
}

const fs::path SavePath = "Runde 1.sav";

void writeSave(const TempFolder &folder)
{
    ASSERT_TRUE(folder.write(SavePath, SaveBuilder::noise(7, 32)));
}

// Linux lets anyone who may write the folder unlink a write-protected file, and root even
// without any permission; the save is kept all the same, as Windows keeps a read-only file.
void writeProtectedSave(const TempFolder &folder)
{
    writeSave(folder);
    fs::permissions(folder.filePath(SavePath),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

void folderWithASave(const TempFolder &folder)
{
    ASSERT_TRUE(folder.write(SavePath / "drin.sav", SaveBuilder::noise(7, 32)));
}

std::vector<RefusedCase> refusedCases()
{
    const auto nothing = [](const TempFolder &) {};
    const std::errc folderError = PlatformTestSystem::folderDeletionError();
    return {
        {"WriteProtected", SavePath, writeProtectedSave, std::errc::permission_denied, SavePath},
        {"Missing", SavePath, nothing, std::errc::no_such_file_or_directory, {}},
        {"InAMissingFolder",
         fs::path("weg") / SavePath,
         nothing,
         std::errc::no_such_file_or_directory,
         {}},
        {"Folder", SavePath, folderWithASave, folderError, SavePath / "drin.sav"},
        {"EmptyFolder",
         SavePath,
         [](const TempFolder &folder) { fs::create_directory(folder.filePath(SavePath)); },
         folderError,
         {}},
    };
}

class RefusedRemovalTest : public testing::TestWithParam<RefusedCase>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(GetParam().prepare(m_folder)); }
    // Windows cannot remove the temporary folder while a read-only file is in it.
    void TearDown() override
    {
        std::error_code ignored;
        fs::permissions(m_folder.filePath(SavePath), fs::perms::owner_write, fs::perm_options::add,
                        ignored);
    }

    void expectKept() const
    {
        if (!GetParam().kept.empty()) {
            EXPECT_EQ(m_folder.read(GetParam().kept), SaveBuilder::noise(7, 32));
        }
    }

    TempFolder m_folder;
};

TEST_P(RefusedRemovalTest, RefusalSaysWhy)
{
    EXPECT_EQ(grevmir::fileRemoval::refusal(m_folder.filePath(GetParam().path)),
              GetParam().expected);
    expectKept();
}

TEST_P(RefusedRemovalTest, TrashingTouchesNothing)
{
    const std::error_code error = grevmir::trashSave(m_folder.filePath(GetParam().path));
    EXPECT_NE(error, grevmir::TrashError::CannotTake);
    EXPECT_EQ(error, GetParam().expected);
    expectKept();
}

TEST_P(RefusedRemovalTest, DeletingForGoodTouchesNothing)
{
    EXPECT_EQ(grevmir::deleteSaveForGood(m_folder.filePath(GetParam().path)), GetParam().expected);
    expectKept();
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedRemovalTest, testing::ValuesIn(refusedCases()),
                         [](const auto &info) { return std::string(info.param.label); });

// A folder of its own in base, removed again at the end.
class FolderIn
{
public:
    explicit FolderIn(const fs::path &base)
    {
        for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
            const fs::path candidate =
                base / ("grevmir-trash-" + std::to_string(std::random_device()()));
            std::error_code error;
            if (fs::create_directory(candidate, error))
                m_path = candidate;
        }
    }
    ~FolderIn()
    {
        std::error_code ignored;
        if (!m_path.empty())
            fs::remove_all(m_path, ignored);
    }
    const fs::path &path() const { return m_path; }

private:
    fs::path m_path;
};

// Where the folder lies: beside the trash, or on another file system, where a trash copies a
// save that it cannot move.
class UnwritableFolderTrashTest : public testing::TestWithParam<bool>
{
};

// A save in a folder that may not lose it (an unwritable folder) stays where it is, and the trash
// says so rather than that it took it: Wine's shell copies a save on another file system into
// its trash, then cannot remove it and reports success all the same. No copy is left there.
TEST_P(UnwritableFolderTrashTest, SaveStaysAndTheTrashSaysSo)
{
    const fs::path base =
        GetParam() ? PlatformTestSystem::otherFileSystem() : fs::temp_directory_path();
    if (base.empty())
        GTEST_SKIP() << "no other file system here";
    // Beside the trash the shell moves the save or nothing, and asks about deleting it for good.
    if (!GetParam() && PlatformTestSystem::trashAsksWhenTurnedAway())
        GTEST_SKIP() << "the shell asks in a box of its own whether to delete the save for good";
    const FolderIn folder(base);
    ASSERT_FALSE(folder.path().empty());
    // A name of its own: other tests may trash saves meanwhile.
    const std::string name = "Unschreibbar " + std::to_string(std::random_device()()) + ".sav";
    const fs::path save = folder.path() / name;
    {
        std::ofstream out(save, std::ios::binary);
        out << SaveBuilder::noise(7, 32);
    }
    const std::vector<std::string> trashBefore = PlatformTestSystem::trashedCopies(name);
    UnwritableFolder unwritable(folder.path());
    if (!unwritable.unavailable().empty())
        GTEST_SKIP() << unwritable.unavailable();
    const std::error_code error = grevmir::trashSave(save);
    EXPECT_NE(error, grevmir::TrashError::CannotTake);
    EXPECT_EQ(error, std::errc::permission_denied) << error.message();
    unwritable.restore();
    std::ifstream in(save, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), SaveBuilder::noise(7, 32));
    EXPECT_EQ(PlatformTestSystem::trashedCopies(name), trashBefore);
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritableFolderTrashTest, testing::Bool(), [](const auto &info) {
    return std::string(info.param ? "OtherFileSystem" : "TempFolder");
});

} // namespace
