#pragma once

#include "save/Text.h"

#include <system_error>

namespace grevmir {

// The platform's own description of a system error, in the user's language; only where the
// platform has none, a German "Unbekannter Fehler N".
Text systemErrorText(const std::error_code &error);

// The system's own message for error where it has one beyond the C library's (Windows'
// FormatMessage for its error codes, and for the C library's errors that it has a code for);
// empty where it has none. systemErrorText builds on it.
Text nativeErrorText(const std::error_code &error);

} // namespace grevmir
