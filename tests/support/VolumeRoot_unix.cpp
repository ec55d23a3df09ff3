/*
 * Ignores the folder, since one root holds every path here.
 */
#include "VolumeRoot.h"

QString VolumeRoot::entryFor(const QString &)
{
    return QStringLiteral("/");
}
