#include "FolderIcon.h"

#include <QImageReader>
#include <QWidget>

namespace {

// Where Qt keeps the pictures that the style falls back to, in the size an item view draws.
QString builtInPicture(QStyle::StandardPixmap which)
{
    return which == QStyle::SP_DirOpenIcon
               ? QStringLiteral(":/qt-project.org/styles/commonstyle/images/diropen-16.png")
               : QStringLiteral(":/qt-project.org/styles/commonstyle/images/dirclosed-16.png");
}

} // namespace

QIcon folderIcon(const QWidget *widget, QStyle::StandardPixmap which)
{
    // A desktop's icon theme has folders of its own. The freedesktop fallback theme, all that a
    // bare X session names, has none: the style searches it through dozens of folders, then
    // reads Qt's built-in picture after loading every image plugin to guess its format.
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor")) {
        QImageReader reader(builtInPicture(which), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull())
            return QIcon(QPixmap::fromImage(picture));
    }
    // A Qt that keeps its pictures elsewhere.
    return widget->style()->standardIcon(which);
}
