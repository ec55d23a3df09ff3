#pragma once

namespace grevmir {

// The test program's arguments as main received them, before GoogleTest takes its own flags
// out of them.
class ProgramArguments
{
public:
    static void keep(int argc, char **argv);
    static int count() { return s_count; }
    static char **values() { return s_values; }

private:
    static int s_count;
    static char **s_values;
};

} // namespace grevmir
