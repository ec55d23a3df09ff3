// The program's arguments as the system hands them over: every one after the program's name,
// whole and in order.

#include "platform/CommandLine.h"

#include "tests/platform/ProgramArguments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace grevmir;

namespace fs = std::filesystem;

namespace {

TEST(CommandLineTest, GivesEveryArgumentAfterTheProgramsName)
{
    // CTest starts each test with GoogleTest's flags, so there is always something to compare.
    const int count = ProgramArguments::count();
    char **values = ProgramArguments::values();
    if (count < 2)
        GTEST_SKIP() << "started without arguments";
    std::vector<fs::path> expected;
    for (int i = 1; i < count; ++i)
        expected.emplace_back(values[i]);
    EXPECT_EQ(grevmir::commandLineArguments(count, values), expected);
}

} // namespace
