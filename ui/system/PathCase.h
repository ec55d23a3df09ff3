#pragma once

#include <Qt>

namespace grevmir {

// Whether the system's file names differ by letter case: on Windows "C:/Spiele" and
// "c:/spiele" are one folder.
Qt::CaseSensitivity pathCase();

} // namespace grevmir
