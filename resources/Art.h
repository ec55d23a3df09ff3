#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace grevmir {

// The program's pictures, compiled into the grevmir_resources library.
class Art
{
public:
    // 640 x 480 in 256 colours; ":/grevmir/background@2x.png" beside it serves high-DPI screens.
    static QString backgroundPath() { return QStringLiteral(":/grevmir/background.png"); }
    static QString iconPath() { return QStringLiteral(":/grevmir/icon.png"); }

    // Starts decoding the background and the icon on a thread of their own, while the window is
    // being built; background() and icon() then take what it decoded. Once, after the
    // application object is made.
    static void startReading();

    // The background as QPixmap(backgroundPath()) loads it: the @2x picture on a high-DPI
    // screen. Decoded once per run.
    static QPixmap background();

    // The icon in every size drawn, so that small sizes are not scaled down from 256 pixels.
    // Made once a run.
    static QIcon icon();
    // The icon up to 64 pixels, which a window takes as it first shows: handing the larger
    // pictures to the window manager then would cost the start a few milliseconds, and nothing
    // draws them before the window has been painted.
    static QIcon firstIcon();
};

} // namespace grevmir
