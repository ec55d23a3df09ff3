/*
 * Answers with the fixed windows1252 table, whatever the locale says.
 */
#include "platform/SystemCodePage.h"

namespace grevmir {

const CodePageTable &systemCodePage()
{
    return windows1252();
}

} // namespace grevmir
