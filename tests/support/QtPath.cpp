/*
 * Converts paths through UTF-16, QString's own encoding; generic_u16string gives '/' separators on
 * Windows too.
 */
#include "tests/support/QtPath.h"

namespace grevmir {

QString QtPath::fromStd(const std::filesystem::path &path)
{
    return QString::fromStdU16String(path.generic_u16string());
}

std::filesystem::path QtPath::toStd(const QString &path)
{
    return path.toStdU16String();
}

} // namespace grevmir
