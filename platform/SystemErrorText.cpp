#include "platform/SystemErrorText.h"

#include "platform/SystemCodePage.h"

#include <string>

namespace grevmir {

namespace {

// The locale's messages may be UTF-8 or an older 8-bit encoding; UTF-8 is tried first because
// an 8-bit text is rarely valid UTF-8 by chance.
Text decodeMessage(const std::string &message)
{
    Text text;
    if (!fromUtf8(message, text))
        text = fromCodePage(message, systemCodePage());
    return text;
}

Text unknownErrorText(int value)
{
    const std::string digits = std::to_string(value);
    return U"Unbekannter Fehler " + Text(digits.begin(), digits.end());
}

} // namespace

Text systemErrorText(const std::error_code &error)
{
    Text text = nativeErrorText(error);
    if (text.empty())
        text = decodeMessage(error.message());
    return text.empty() ? unknownErrorText(error.value()) : text;
}

} // namespace grevmir
