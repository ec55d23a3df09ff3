/*
 * Keeps the arguments before GoogleTest strips its own flags, then runs the tests.
 */
#include "tests/platform/ProgramArguments.h"

#include <gtest/gtest.h>

using namespace grevmir;

int main(int argc, char **argv)
{
    ProgramArguments::keep(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
