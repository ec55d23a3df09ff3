#include "ui/system/FolderIcon.h"

#include <QImageReader>
#include <QWidget>

namespace grevmir {

namespace {

// Where Qt keeps the pictures that the style falls back to, in a size it has (16 or 32).
QString builtInPicture(QStyle::StandardPixmap which, int size)
{
    const QString name =
        which == QStyle::SP_DirOpenIcon ? QStringLiteral("diropen") : QStringLiteral("dirclosed");
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
        .arg(name)
        .arg(size);
}

QImage readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QIcon folderIcon(const QWidget *widget, QStyle::StandardPixmap which)
{
    // A desktop's icon theme has folders of its own. The freedesktop fallback theme, all that a
    // bare X session names, has none: the style searches it through dozens of folders, then
    // reads Qt's built-in picture after loading every image plugin to guess its format.
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor")) {
        // The item view draws 16 pixels; a screen of more pixels per point takes the next size.
        const QImage picture = readPng(builtInPicture(which, 16));
        if (!picture.isNull()) {
            QIcon icon(QPixmap::fromImage(picture));
            if (widget->devicePixelRatioF() > 1.0) {
                const QImage larger = readPng(builtInPicture(which, 32));
                if (!larger.isNull())
                    icon.addPixmap(QPixmap::fromImage(larger));
            }
            return icon;
        }
    }
    // A Qt that keeps its pictures elsewhere.
    return widget->style()->standardIcon(which);
}

} // namespace grevmir
