/*
 * Gives tests whole files as bytes through QFile, opened without Text mode so that no line ends
 * change, and folder listings through std::filesystem.
 */
#include "tests/support/FileBytes.h"

#include "tests/support/QtPath.h"

#include <QFile>

namespace grevmir {

QByteArray FileBytes::read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool FileBytes::write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QStringList FileBytes::namesIn(const std::filesystem::path &folder)
{
    QStringList names;
    // The iterator gives no fixed order, hence the sort below; it throws when folder cannot be
    // opened.
    for (const std::filesystem::directory_entry &entry :
         std::filesystem::directory_iterator(folder))
        names.append(QtPath::fromStd(entry.path().filename()));
    names.sort();
    return names;
}

} // namespace grevmir
