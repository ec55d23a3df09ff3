/*
 * Keeps the untouched arguments, then lets GoogleTest run the tests.
 */
#include "ProgramArguments.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ProgramArguments::keep(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
