#include "FileNameText.h"

namespace grevmir {

namespace {

// The length a UTF-8 sequence starting with lead claims, or 0 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

Text fileNameText(std::string_view bytes)
{
    Text text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(bytes[i]));
        Text decoded;
        if (length > 0 && i + length <= bytes.size() &&
            fromUtf8(bytes.substr(i, length), decoded)) {
            text += decoded;
            i += length;
        } else {
            text += windows1252()[static_cast<unsigned char>(bytes[i])];
            ++i;
        }
    }
    return text;
}

} // namespace grevmir
