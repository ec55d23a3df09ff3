/*
 * Filters the window's drag and drop events, putting drags and the final drop to the same test,
 * and hands on an accepted drop's URLs by signal.
 */
#include "window/WindowDrop.h"

#include "window/SaveDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <utility>

namespace grevmir {

WindowDrop::WindowDrop(QWidget *window, std::function<bool()> busy)
    : QObject(window), m_busy(std::move(busy))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool WindowDrop::takes(const QDropEvent *event) const
{
    // A save dragged out of File1 and let go over the window again is no new save.
    return event->source() == nullptr && !m_busy() && SaveDrop::takes(event->mimeData());
}

bool WindowDrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (takes(drag)) {
            // Copy is answered even if a move was proposed, so that the source does not delete its
            // files.
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        }
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (takes(drop)) {
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            // The URLs are captured now because the mime data may not outlive the event.
            QMetaObject::invokeMethod(
                this, [this, urls = drop->mimeData()->urls()] { emit dropped(urls); },
                Qt::QueuedConnection);
        }
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace grevmir
