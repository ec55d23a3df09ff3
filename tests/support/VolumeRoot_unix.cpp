/*
 * Answers with the root volume for any folder, so the argument stays unnamed.
 */
#include "tests/support/VolumeRoot.h"

namespace grevmir {

QString VolumeRoot::entryFor(const QString &)
{
    return QStringLiteral("/");
}

} // namespace grevmir
