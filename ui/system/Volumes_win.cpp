#include "ui/system/Volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace grevmir {

QList<Volumes::Entry> Volumes::list()
{
    QList<Entry> entries;
    // QDir::drives() also names drives that are not ready (an empty card reader); picking one
    // then reports it.
    for (const QFileInfo &drive : QDir::drives()) {
        const QString root = drive.absoluteFilePath();
        const QString letter = root.left(2).toLower();
        const QStorageInfo storage(root);
        entries.append({root, withLabel(letter, storage.isReady() ? storage.name() : QString())});
    }
    return entries;
}

} // namespace grevmir
