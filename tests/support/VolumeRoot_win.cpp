/*
 * Takes the first two characters, so folder must begin with its drive: "C:/Temp" gives "c:".
 */
#include "VolumeRoot.h"

QString VolumeRoot::entryFor(const QString &folder)
{
    return folder.left(2).toLower();
}
