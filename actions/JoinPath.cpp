/*
 * Joins with '/': "/saves" and "a.sav" give "/saves/a.sav", while an empty folder leaves the name
 * alone.
 */
#include "JoinPath.h"

#include <QDir>

QString joinPath(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    const QChar last = folder.back();
    if (last == QLatin1Char('/') || last == QDir::separator())
        return folder + name;
    return folder + QLatin1Char('/') + name;
}
