/*
 * Answers true, so tests here may look into the trash's folders.
 */
#include "tests/support/FreedesktopTrash.h"

namespace grevmir {

bool FreedesktopTrash::isOurs()
{
    return true;
}

} // namespace grevmir
