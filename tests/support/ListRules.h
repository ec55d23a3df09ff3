#pragma once

namespace grevmir {

// What the file list shows differently on each system.
class ListRules
{
public:
    // Whether the file list leaves out names that begin with a dot (Linux), or only those that
    // the system marks hidden (Windows).
    static bool hidesDotNames();
};

} // namespace grevmir
