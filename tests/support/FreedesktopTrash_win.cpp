/*
 * The fixed false tells tests not to look for the program's trash folders here.
 */
#include "FreedesktopTrash.h"

bool FreedesktopTrash::isOurs()
{
    return false;
}
