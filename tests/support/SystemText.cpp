#include "SystemText.h"
#include "SystemErrorText.h"

#include "Text.h"

QString SystemText::of(std::errc error)
{
    return QString::fromStdU32String(grevmir::systemErrorText(std::make_error_code(error)));
}
