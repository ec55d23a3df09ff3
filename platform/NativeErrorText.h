#pragma once

#include "Text.h"

#include <system_error>

namespace grevmir {

// The system's own message for error where it has one beyond the C library's (Windows'
// FormatMessage for its error codes); empty where it has none.
Text nativeErrorText(const std::error_code &error);

} // namespace grevmir
