/*
 * Keeps test files in a temporary folder and builds made-up save contents for them. Each name goes
 * through filePath() before the disk is touched. Failures come back as false or as empty bytes, so
 * read() does not tell a missing file from an empty one.
 */
#include "SaveFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

SaveFolder::SaveFolder()
{
    m_dir.setAutoRemove(true);
}

bool SaveFolder::write(const QString &name, const QByteArray &content) const
{
    const QString path = filePath(name);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

QByteArray SaveFolder::read(const QString &name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool SaveFolder::exists(const QString &name) const
{
    return QFileInfo::exists(filePath(name));
}

QByteArray SaveFolder::saveBytes(char seed, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + i * 7);
    return bytes;
}

QByteArray SaveFolder::saveWith(const QByteArray &description, char seed)
{
    // The default size must reach at least 624 bytes, where the last field below ends (604 + 20).
    QByteArray bytes = saveBytes(seed);
    const auto put = [&bytes](int offset, int width, const QByteArray &text) {
        // Text longer than the field is cut, shorter text is filled up with NULs: "Anna" in 20
        // bytes leaves 16 of them.
        for (int i = 0; i < width; ++i)
            bytes[offset + i] = i < text.size() ? text[i] : '\0';
    };
    put(0, 50, description);
    put(261, 6, "KARTE1");
    bytes[522] = 7;
    bytes[543] = 0;
    put(544, 20, "Anna");
    put(564, 20, "Bert");
    put(584, 20, "");
    put(604, 20, "");
    return bytes;
}
