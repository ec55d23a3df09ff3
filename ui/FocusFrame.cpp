/*
 * Draws the frame as a child widget that lies over its control and filters that control's events.
 * eventFilter() turns focus changes into calls of follow() and a resize into a new geometry for
 * the frame. follow() shows or hides the frame and, for an item view, swaps the selection colours
 * in its palette.
 */
#include "ui/FocusFrame.h"

#include "ui/Look.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>

namespace grevmir {

FocusFrame::FocusFrame(QWidget *control) : QWidget(control), m_control(control)
{
    setObjectName(QStringLiteral("focusFrame"));
    // The frame covers the whole control, so clicks must pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(control->rect());
    hide();
}

void FocusFrame::install(QWidget *control)
{
    auto *frame = new FocusFrame(control);
    control->installEventFilter(frame);
    // The control may have the focus already; if not, a view gets its grey selection here rather
    // than at its first loss of focus.
    frame->follow(control->hasFocus());
}

bool FocusFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::FocusIn:
            follow(true);
            break;
        case QEvent::FocusOut:
            // A context menu or a drop-down list takes the focus only for a moment; the keys go
            // back to the control after it.
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
                follow(false);
            break;
        case QEvent::Resize:
            setGeometry(m_control->rect());
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::follow(bool focused)
{
    if (auto *view = qobject_cast<QAbstractItemView *>(m_control)) {
        QPalette palette = view->palette();
        palette.setColor(QPalette::Highlight, focused ? Look::fieldText() : unfocusedSelection());
        palette.setColor(QPalette::HighlightedText,
                         focused ? Look::fieldBackground() : Look::fieldText());
        view->setPalette(palette);
    }
    setVisible(focused);
    // Children the control gained after the frame would otherwise lie over it.
    if (focused)
        raise();
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor colour = Look::fieldText();
    const QRect all = rect();
    painter.fillRect(QRect(all.left(), all.top(), all.width(), Width), colour);
    // bottom() is the last row inside: at a height of 20 it is 19, and the bar fills rows 18 and
    // 19.
    painter.fillRect(QRect(all.left(), all.bottom() - Width + 1, all.width(), Width), colour);
    painter.fillRect(QRect(all.left(), all.top(), Width, all.height()), colour);
    painter.fillRect(QRect(all.right() - Width + 1, all.top(), Width, all.height()), colour);
}

} // namespace grevmir
