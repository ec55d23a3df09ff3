#pragma once

#include <QString>

namespace grevmir {

// How the drive list names the volume that holds a folder of the tests' temporary folder: "/"
// on Linux, whose temporary folders lie on the root volume, the drive "c:" on Windows.
class VolumeRoot
{
public:
    static QString entryFor(const QString &folder);
};

} // namespace grevmir
