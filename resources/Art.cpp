#include "Art.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>

namespace {

// Read as the PNG it is: a reader left to guess the format first loads every image plugin to
// ask each of them.
QPixmap readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QPixmap Art::background()
{
    // As QPixmap picks it: above one device pixel per pixel, the picture drawn twice the size.
    const bool twice = qApp->devicePixelRatio() > 1.0;
    const QString path = twice ? QStringLiteral(":/grevmir/background@2x.png") : backgroundPath();
    QPixmap picture;
    if (QPixmapCache::find(path, &picture))
        return picture;
    picture = readPng(path);
    if (twice)
        picture.setDevicePixelRatio(2.0);
    QPixmapCache::insert(path, picture);
    return picture;
}

QIcon Art::icon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(readPng(QStringLiteral(":/grevmir/icon-%1.png").arg(size)));
    icon.addPixmap(readPng(iconPath()));
    return icon;
}
