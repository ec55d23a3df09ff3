/*
 * Formats the version macros set by the build; labelText builds on number, so both show the same
 * version.
 */
#include "app/ProgramVersion.h"

namespace grevmir {

QString ProgramVersion::number()
{
    return QStringLiteral("%1.%2.%3")
        .arg(GREVMIR_VERSION_MAJOR)
        .arg(GREVMIR_VERSION_MINOR)
        .arg(GREVMIR_VERSION_REVISION);
}

QString ProgramVersion::labelText()
{
    return QStringLiteral("Vers. ") + number() + QStringLiteral(" von Spielern für Spieler");
}

} // namespace grevmir
