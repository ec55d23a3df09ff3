#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <filesystem>

namespace grevmir {

// Whole files as bytes, with no line-end translation.
class FileBytes
{
public:
    // The file's bytes, or "<unreadable>", so that a missing file never equals an empty one.
    static QByteArray read(const QString &path);
    // Writes bytes in place of what the file held; false when not all of them were written.
    static bool write(const QString &path, const QByteArray &bytes);
    // Every name in folder, hidden ones too, sorted.
    static QStringList namesIn(const std::filesystem::path &folder);
};

} // namespace grevmir
