/*
 * Reads errno as it stands, so call before anything overwrites it.
 */
#include "platform/LastError.h"

#include <cerrno>

namespace grevmir {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

} // namespace grevmir
