/*
 * Tells tests here that a leading dot alone hides nothing.
 */
#include "tests/support/ListRules.h"

namespace grevmir {

bool ListRules::hidesDotNames()
{
    return false;
}

} // namespace grevmir
