/*
 * Words an error in two steps: a platform function picks the error code, then
 * grevmir::systemErrorText() gives its text, converted from UTF-32.
 */
#include "SystemText.h"
#include "SystemErrorText.h"

#include "Text.h"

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
