#include "platform/SystemErrorText.h"

namespace grevmir {

// The C library's strerror, which std::error_code::message gives, is the system's own text.
Text nativeErrorText(const std::error_code &)
{
    return {};
}

} // namespace grevmir
