#include "Art.h"

QIcon Art::icon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/grevmir/icon-%1.png").arg(size), QSize(size, size));
    icon.addFile(iconPath(), QSize(256, 256));
    return icon;
}
