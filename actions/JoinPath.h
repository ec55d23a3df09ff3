#pragma once

#include <QString>

// folder, the folder separator and name; a folder that already ends in a separator (a root such
// as "/" or "C:\") gets no second one.
QString joinPath(const QString &folder, const QString &name);
