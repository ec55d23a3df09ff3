#include "NativePath.h"

#include "PathText.h"
#include "ShownName.h"

#include <QDir>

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
    return QDir::toNativeSeparators(
        QString::fromStdU32String(grevmir::shownName(nativePath(path))));
}
