#pragma once

namespace grevmir {

// Whether deleted saves go to the program's own freedesktop trash, whose folders and records the
// tests can look into; the Windows recycle bin keeps a layout of its own.
class FreedesktopTrash
{
public:
    static bool isOurs();
};

} // namespace grevmir
