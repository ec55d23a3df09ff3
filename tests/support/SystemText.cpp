/*
 * Both public calls take a code from the per-system functions and pass it through textOf, so one
 * routine words each error.
 */
#include "tests/support/SystemText.h"
#include "platform/SystemErrorText.h"

#include "save/Text.h"

namespace grevmir {

QString SystemText::of(std::errc error)
{
    return textOf(systemError(error));
}

QString SystemText::ofMissingFolder()
{
    return textOf(missingFolderError());
}

QString SystemText::textOf(const std::error_code &error)
{
    return QString::fromStdU32String(grevmir::systemErrorText(error));
}

} // namespace grevmir
