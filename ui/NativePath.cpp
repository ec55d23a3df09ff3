/*
 * Goes through UTF-16, from which std::filesystem::path converts to its own encoding.
 */
#include "NativePath.h"

#include <QDir>

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdU16String());
}
