/*
 * Takes the drive from the path's first two characters: "C:/Temp" gives "c:".
 */
#include "tests/support/VolumeRoot.h"

namespace grevmir {

QString VolumeRoot::entryFor(const QString &folder)
{
    return folder.left(2).toLower();
}

} // namespace grevmir
