/*
 * Tells tests here to expect dot names missing from the list.
 */
#include "tests/support/ListRules.h"

namespace grevmir {

bool ListRules::hidesDotNames()
{
    return true;
}

} // namespace grevmir
