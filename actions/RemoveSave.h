#pragma once

#include <QString>

#include <system_error>

// Deletes the file at path. A file without write permission is kept and gives
// permission_denied on every platform, as Windows refuses to delete a read-only file.
std::error_code removeSave(const QString &path);
