#pragma once

#include <cstddef>

namespace grevmir {

// A save larger than this is no save: neither copied in nor unpacked.
constexpr std::size_t MaxSaveBytes = std::size_t{64} << 20;

} // namespace grevmir
