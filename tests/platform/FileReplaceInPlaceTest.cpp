// Replacing a file whole, as Path.txt is written at exit, also in a write-protected folder.

#include "platform/FileReplace.h"

#include "fixtures/TempFolder.h"
#include "tests/permissions/PermissionsHold.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

// Directory order is not specified and the names are not sorted, so this suits only comparisons
// with a single expected name.
std::vector<std::string> entries(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// Takes write permission from a folder while it lives, and gives it back.
class WriteProtected
{
public:
    // A failure to remove the bits throws here and fails the test, whereas the destructor ignores
    // errors, since an exception leaving it would end the program.
    explicit WriteProtected(const fs::path &path) : m_path(path)
    {
        fs::permissions(m_path,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    ~WriteProtected()
    {
        std::error_code ignored;
        fs::permissions(m_path, fs::perms::owner_write, fs::perm_options::add, ignored);
    }
    // A copy would give write permission back as soon as it died, while the first object still
    // counts on the folder being protected.
    WriteProtected(const WriteProtected &) = delete;
    WriteProtected &operator=(const WriteProtected &) = delete;

private:
    fs::path m_path;
};

} // namespace

// The old content is 34 bytes and the new one 4, so a tail that was not cut off would show.
TEST(FileReplaceInPlaceTest, ReplacesTheWholeFileAndLeavesNothingBeside)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Path.txt", "/a/long/folder/from/before\r\n/two\r\n"));
    EXPECT_FALSE(grevmir::replaceFile(folder.filePath("Path.txt"), "/x\r\n"));
    EXPECT_EQ(folder.read("Path.txt"), "/x\r\n");
    EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"Path.txt"});
}

TEST(FileReplaceInPlaceTest, WritesInPlaceWhereTheFolderTakesNoNewFile)
{
    // The new text has 17 bytes: over the old 4 the file must grow, over the old 34 it must be
    // cut.
    for (const std::string before : {"/a\r\n", "/a/long/folder/from/before\r\n/two\r\n"}) {
        TempFolder folder;
        ASSERT_TRUE(folder.write("Path.txt", before));
        std::error_code error;
        {
            // Destroyed in reverse order: the hold gives root its privileges back first, then the
            // folder becomes writable again, all before the results are checked.
            const WriteProtected folderProtected(folder.path());
            const PermissionsHold permissions;
            if (!permissions.unavailable().empty())
                GTEST_SKIP() << permissions.unavailable();
            error = grevmir::replaceFile(folder.filePath("Path.txt"), "/spiele/Runde 3\r\n");
        }
        EXPECT_FALSE(error) << error.message();
        EXPECT_EQ(folder.read("Path.txt"), "/spiele/Runde 3\r\n");
        EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"Path.txt"});
    }
}

TEST(FileReplaceInPlaceTest, KeepsTheFileWhereNeitherFolderNorFileMayBeWritten)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("Path.txt", "/before\r\n"));
    // Replaces the whole mode, so the file loses its write permission but can still be read for
    // the check at the end.
    fs::permissions(folder.filePath("Path.txt"), fs::perms::owner_read);
    std::error_code error;
    {
        const WriteProtected folderProtected(folder.path());
        const PermissionsHold permissions;
        if (!permissions.unavailable().empty())
            GTEST_SKIP() << permissions.unavailable();
        error = grevmir::replaceFile(folder.filePath("Path.txt"), "/after\r\n");
    }
    // The comparison is with the portable condition, which EACCES matches and EPERM does not.
    EXPECT_EQ(error, std::errc::permission_denied);
    EXPECT_EQ(folder.read("Path.txt"), "/before\r\n");
    EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"Path.txt"});
}
