#pragma once

#include <QString>

namespace grevmir {

// The folders every start-up benchmark opens: a program folder whose Path.txt names a folder of
// saves, with as many other files beside them.
namespace StartupFolders {

// Makes root/Programm and root/Runden with saveCount saves and saveCount notes; false when any of
// it could not be made.
bool make(const QString &root, int saveCount);
QString programFolder(const QString &root);
QString savesFolder(const QString &root);

} // namespace StartupFolders

} // namespace grevmir
