/*
 * Reads the last-error code as it stands, so call before another API call.
 */
#include "platform/LastError.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace grevmir {

std::error_code lastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

} // namespace grevmir
