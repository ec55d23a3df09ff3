/*
 * A fixed answer for this system: the list leaves out dot names.
 */
#include "ListRules.h"

bool ListRules::hidesDotNames()
{
    return true;
}
