/*
 * Keeps named files in a temporary folder by way of FileBytes and makes up contents for them.
 * saveWith() lays fixed fields over the pattern from saveBytes(), so the seed shows only in bytes
 * that no field covers.
 */
#include "SaveFolder.h"

#include "FileBytes.h"
#include "TestSave.h"

#include <QDir>
#include <QFileInfo>

SaveFolder::SaveFolder()
{
    m_dir.setAutoRemove(true);
}

bool SaveFolder::write(const QString &name, const QByteArray &content) const
{
    const QString path = filePath(name);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && FileBytes::write(path, content);
}

QByteArray SaveFolder::read(const QString &name) const
{
    return FileBytes::read(filePath(name));
}

bool SaveFolder::exists(const QString &name) const
{
    return QFileInfo::exists(filePath(name));
}

QByteArray SaveFolder::saveBytes(char seed, int size)
{
    QByteArray bytes(size, '\0');
    // The sum is cut to 8 bits: seed 'A' gives 65, 72, 79 and so on, repeating after 256 bytes.
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + i * 7);
    return bytes;
}

QByteArray SaveFolder::saveWith(const QByteArray &description, char seed)
{
    TestSave save;
    save.description = description.toStdString();
    save.mapId = "KARTE1";
    save.round = 7;
    save.players = {"Anna", "Bert", "", ""};
    // The default 700 bytes cover the 624 that over() needs.
    return save.over(saveBytes(seed));
}
