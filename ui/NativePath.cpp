#include "ui/NativePath.h"

#include "platform/PathText.h"
#include "save/Text.h"

#include <QDir>

namespace grevmir {

std::filesystem::path nativePath(const QString &path)
{
    return grevmir::pathOfText(QDir::toNativeSeparators(path).toStdU16String());
}

QString qtPath(const std::filesystem::path &path)
{
    return QDir::fromNativeSeparators(QString::fromStdU16String(grevmir::pathText(path)));
}

QString shownPath(const QString &path)
{
    // What pathText keeps in lone surrogates are the bytes that are not part of UTF-8, each of
    // which shows as its Windows-1252 letter, as ShownName shows them.
    QString shown = QDir::toNativeSeparators(path);
    for (QChar &c : shown) {
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF)
            c = QChar(static_cast<char16_t>(grevmir::windows1252()[c.unicode() - 0xDC00]));
    }
    return shown;
}

} // namespace grevmir
