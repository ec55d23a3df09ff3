/*
 * Reports names as case-sensitive, so "/Saves" and "/saves" stay distinct.
 */
#include "ui/system/PathCase.h"

namespace grevmir {

Qt::CaseSensitivity pathCase()
{
    return Qt::CaseSensitive;
}

} // namespace grevmir
