/*
 * Lays out a program folder and a saves folder under one root and links them by writing the saves'
 * path through FolderMemory. The two path functions hold the folder names for callers, so they
 * must agree with what make creates.
 */
#include "bench/app/StartupFolders.h"

#include "app/FolderMemory.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace grevmir {

namespace StartupFolders {

namespace {

bool makeFile(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(size, '\0')) == size;
}

} // namespace

bool make(const QString &root, int saveCount)
{
    const QDir dir(root);
    if (!dir.mkpath(QStringLiteral("Programm")) || !dir.mkpath(QStringLiteral("Runden")))
        return false;
    const QDir saves(savesFolder(root));
    for (int i = 0; i < saveCount; ++i) {
        // Padded to five digits, 7 becomes 00007, so names sort in number order up to 99999.
        const QString number = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        if (!makeFile(saves.filePath(QStringLiteral("Runde%1.sav").arg(number)), 624) ||
            !makeFile(saves.filePath(QStringLiteral("Notiz%1.txt").arg(number)), 0))
            return false;
    }
    // The result is negated: a value that tests true counts as failure.
    return !FolderMemory(programFolder(root)).write(saves.path());
}

QString programFolder(const QString &root)
{
    return QDir(root).filePath(QStringLiteral("Programm"));
}

QString savesFolder(const QString &root)
{
    return QDir(root).filePath(QStringLiteral("Runden"));
}

} // namespace StartupFolders

} // namespace grevmir
