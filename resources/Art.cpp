#include "resources/Art.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>

#include <future>
#include <limits>
#include <optional>
#include <vector>

namespace grevmir {

namespace {

const int IconSides[] = {16, 24, 32, 48, 64, 128, 256};
// Title bars and task bars draw a window's icon no larger than this as the window appears.
const int FirstIconSide = 64;

QString iconFile(int side)
{
    return side == 256 ? Art::iconPath() : QStringLiteral(":/grevmir/icon-%1.png").arg(side);
}

// As QPixmap picks it: above one device pixel per pixel, the picture drawn twice the size.
bool twiceTheSize()
{
    return qApp->devicePixelRatio() > 1.0;
}

QString backgroundFile(bool twice)
{
    return twice ? QStringLiteral(":/grevmir/background@2x.png") : Art::backgroundPath();
}

// Read as the PNG it is: a reader left to guess the format first loads every image plugin to
// ask each of them.
QImage readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

struct Pictures
{
    bool twice = false;
    QImage background;
    std::vector<QImage> icon;
};

// In the format a pixmap of it is kept in, so that making the pixmap copies nothing.
QImage asForPixmap(QImage image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

Pictures readAll(bool twice)
{
    Pictures pictures;
    pictures.twice = twice;
    pictures.background = asForPixmap(readPng(backgroundFile(twice)));
    for (int side : IconSides)
        pictures.icon.push_back(asForPixmap(readPng(iconFile(side))));
    return pictures;
}

// What startReading decodes; each part is taken once.
std::shared_future<Pictures> &reading()
{
    static std::shared_future<Pictures> pending;
    return pending;
}

std::optional<Pictures> &taken()
{
    static std::optional<Pictures> pictures;
    return pictures;
}

const Pictures *readAhead()
{
    if (!taken() && reading().valid())
        taken() = reading().get();
    return taken() ? &*taken() : nullptr;
}

// The icon of the pictures no larger than side.
QIcon iconUpTo(int side)
{
    const Pictures *ahead = readAhead();
    QIcon icon;
    for (std::size_t i = 0; i < std::size(IconSides) && IconSides[i] <= side; ++i)
        icon.addPixmap(
            QPixmap::fromImage(ahead ? ahead->icon[i] : readPng(iconFile(IconSides[i]))));
    return icon;
}

} // namespace

void Art::startReading()
{
    if (!reading().valid())
        reading() = std::async(std::launch::async, readAll, twiceTheSize()).share();
}

QPixmap Art::background()
{
    const bool twice = twiceTheSize();
    const QString path = backgroundFile(twice);
    QPixmap picture;
    if (QPixmapCache::find(path, &picture))
        return picture;
    const Pictures *ahead = readAhead();
    picture =
        QPixmap::fromImage(ahead && ahead->twice == twice ? ahead->background : readPng(path));
    if (twice)
        picture.setDevicePixelRatio(2.0);
    QPixmapCache::insert(path, picture);
    return picture;
}

QIcon Art::icon()
{
    // Made once a run, from what startReading decoded when it was called: every window takes
    // the same.
    static const QIcon made = iconUpTo(std::numeric_limits<int>::max());
    return made;
}

QIcon Art::firstIcon()
{
    static const QIcon made = iconUpTo(FirstIconSide);
    return made;
}

} // namespace grevmir
