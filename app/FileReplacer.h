#pragma once

#include <QByteArray>
#include <QString>

#include <system_error>

// Writes a file whole: the bytes go to a new file beside it, which then takes the old file's
// place in one step, so that a failed write never leaves the old file empty or cut.
class FileReplacer
{
public:
    // An empty error code on success; otherwise the system's error, and path is unchanged.
    static std::error_code replace(const QString &path, const QByteArray &bytes);
};
