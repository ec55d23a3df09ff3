/*
 * Adapts the file-kind rule in save/ to Qt strings, so that isSaveName tests a name against the
 * same extension constant that saveExtension returns.
 */
#pragma once

#include "save/SaveName.h"

#include <QString>
#include <QStringView>

#include <string_view>

namespace grevmir {

// save/'s rule for file kinds, on names that Qt holds.
inline QString saveExtension()
{
    return QString::fromLatin1(grevmir::SaveExtension.data(),
                               static_cast<qsizetype>(grevmir::SaveExtension.size()));
}

inline bool hasExtension(QStringView name, QStringView extension)
{
    // Both views borrow the caller's UTF-16 units without conversion, so lone surrogates in a name
    // arrive unchanged.
    return grevmir::hasExtension(
        std::u16string_view(name.utf16(), static_cast<std::size_t>(name.size())),
        std::u16string_view(extension.utf16(), static_cast<std::size_t>(extension.size())));
}

inline bool isSaveName(QStringView name)
{
    // The temporary QString outlives the call, so the view of it stays valid.
    return hasExtension(name, saveExtension());
}

} // namespace grevmir
