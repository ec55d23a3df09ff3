#include "tests/platform/ProgramArguments.h"

#include <vector>

namespace grevmir {

int ProgramArguments::s_count = 0;
char **ProgramArguments::s_values = nullptr;

void ProgramArguments::keep(int argc, char **argv)
{
    // GoogleTest moves the pointers in argv, so they are copied; the strings stay where they are.
    static std::vector<char *> copy;
    copy.assign(argv, argv + argc);
    copy.push_back(nullptr);
    s_count = argc;
    s_values = copy.data();
}

} // namespace grevmir
