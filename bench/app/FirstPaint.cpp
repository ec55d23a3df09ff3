#include "bench/app/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>

namespace grevmir {

FirstPaint::FirstPaint(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_seen) {
        m_seen = true;
        // The paint has only begun; queued, the report follows the children's paint and the
        // flush to the screen.
        QMetaObject::invokeMethod(this, &FirstPaint::report, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaint::report()
{
    std::printf("painted %dx%d\n", m_window->width(), m_window->height());
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace grevmir
