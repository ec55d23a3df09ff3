#pragma once

#include "UnpackSaves.h"

#include <optional>
#include <string>
#include <string_view>

namespace grevmir {

// What grevmir-unpack did, as it hands it to the window on its standard output: the archive's
// error, then each save's entry name and error, every field ended by a NUL (no entry name holds
// one). An error is written as its kind and number, so that the window gets the same
// std::error_code the unpacking returned: of the unpacking, the generic or the system category.
class UnpackReport
{
public:
    static std::string write(const UnpackResult &result);
    // Nothing when bytes are no whole report.
    static std::optional<UnpackResult> read(std::string_view bytes);
};

} // namespace grevmir
