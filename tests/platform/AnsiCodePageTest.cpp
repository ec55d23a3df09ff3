// Windows only. There the core decodes save bytes with the ANSI code page, and the decoding tests
// expect it to be Windows-1252, as on the German Windows the game is played on.

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(AnsiCodePageTest, IsWindows1252)
{
    EXPECT_EQ(GetACP(), 1252u) << "the decoding tests expect Windows-1252 as the ANSI code page";
}

} // namespace
