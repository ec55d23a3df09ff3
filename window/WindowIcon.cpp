#include "window/WindowIcon.h"

#include "resources/Art.h"

#include <QEvent>
#include <QIcon>
#include <QWidget>

namespace grevmir {

WindowIcon::WindowIcon(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

bool WindowIcon::eventFilter(QObject *watched, QEvent *event)
{
    // An application icon set before the window is made would be handed to the system twice,
    // once as it is made and once after.
    if (event->type() == QEvent::Show && !m_window->testAttribute(Qt::WA_SetWindowIcon)) {
        m_window->setWindowIcon(Art::firstIcon());
    } else if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        QMetaObject::invokeMethod(
            this, [this] { m_window->setWindowIcon(Art::icon()); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace grevmir
