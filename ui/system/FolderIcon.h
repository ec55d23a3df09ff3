#pragma once

#include <QIcon>
#include <QStyle>

class QWidget;

namespace grevmir {

// The folder pictures the style gives widget (QStyle::SP_DirOpenIcon or SP_DirClosedIcon),
// the same pixels as QStyle::standardIcon, got without its costly steps where they find nothing.
QIcon folderIcon(const QWidget *widget, QStyle::StandardPixmap which);

} // namespace grevmir
