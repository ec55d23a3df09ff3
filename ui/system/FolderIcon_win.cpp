#include "ui/system/FolderIcon.h"

#include <QWidget>

namespace grevmir {

QIcon folderIcon(const QWidget *widget, QStyle::StandardPixmap which)
{
    // The system's own folder pictures, as Explorer shows them.
    return widget->style()->standardIcon(which);
}

} // namespace grevmir
