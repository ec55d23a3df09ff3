#pragma once

#include <QString>

namespace grevmir {

// The version the build gives the program, and the caption of lblVersion built from it.
class ProgramVersion
{
public:
    // "1.0.2": major, minor and revision, decimal.
    static QString number();
    // "Vers. 1.0.2 " and a short credit.
    static QString labelText();
};

} // namespace grevmir
