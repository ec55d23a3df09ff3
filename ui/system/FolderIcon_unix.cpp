#include "FolderIcon.h"

#include <QGuiApplication>
#include <QWidget>

QIcon folderIcon(const QWidget *widget, QStyle::StandardPixmap which)
{
    // A desktop's icon theme has folders of its own. The freedesktop fallback theme, all that a
    // bare X session names, has none: the style searches it through dozens of folders and then
    // draws Qt's built-in picture, which it gives at once when the desktop's settings are left
    // out.
    const QString theme = QIcon::themeName();
    if (!theme.isEmpty() && theme != QLatin1String("hicolor"))
        return widget->style()->standardIcon(which);
    const bool aware = QGuiApplication::desktopSettingsAware();
    QGuiApplication::setDesktopSettingsAware(false);
    const QPixmap picture = widget->style()->standardPixmap(which);
    QGuiApplication::setDesktopSettingsAware(aware);
    return QIcon(picture);
}
