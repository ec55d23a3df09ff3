/*
 * Reports names as case-insensitive, so paths differing only in case match.
 */
#include "ui/system/PathCase.h"

namespace grevmir {

Qt::CaseSensitivity pathCase()
{
    return Qt::CaseInsensitive;
}

} // namespace grevmir
