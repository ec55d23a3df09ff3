#include "tests/support/SystemText.h"

namespace grevmir {

// The platform layer passes errno on as it is.
std::error_code SystemText::systemError(std::errc error)
{
    return std::make_error_code(error);
}

std::error_code SystemText::missingFolderError()
{
    return std::make_error_code(std::errc::no_such_file_or_directory);
}

} // namespace grevmir
