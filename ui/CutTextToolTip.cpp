/*
 * Answers a control's tooltip events in its place, through an event filter. The two install()
 * overloads set either the field or the view, and eventFilter() asks the matching check, cuts() or
 * cutsAt(), afresh for each tooltip event. Both checks compare the width the text needs with the
 * room it is drawn in.
 */
#include "ui/CutTextToolTip.h"

#include "ui/Look.h"
#include "ui/ToolTipText.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

namespace grevmir {

CutTextToolTip::CutTextToolTip(QLineEdit *field, QAbstractItemView *view, QObject *parent)
    : QObject(parent), m_field(field), m_view(view)
{
}

void CutTextToolTip::install(QLineEdit *field)
{
    // The field is the filter's parent as well, so the filter goes when the field does.
    field->installEventFilter(new CutTextToolTip(field, nullptr, field));
}

void CutTextToolTip::install(QAbstractItemView *view)
{
    // An item view gets its tooltip events on its viewport.
    view->viewport()->installEventFilter(new CutTextToolTip(nullptr, view, view));
}

bool CutTextToolTip::cuts(const QLineEdit *field)
{
    // As the field lays out its text: it scrolls once the text and one pixel for the caret
    // are wider than the room inside its frame.
    const qreal width = QFontMetricsF(field->font()).horizontalAdvance(field->displayText());
    // A text 91.4 pixels wide counts as 91 and needs 92 with the caret: it fits a box of 92 and is
    // cut in one of 91.
    return qRound(width) + 1 > Look::fieldTextBox(field).width();
}

bool CutTextToolTip::cutsAt(const QAbstractItemView *view, const QPoint &point)
{
    const QModelIndex index = view->indexAt(point);
    if (!index.isValid())
        return false;
    const QRect shown = view->visualRect(index);
    // What the entry needs, measured as the view draws it.
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.font = view->font();
    option.rect = shown;
    const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(icon, icon);
    option.textElideMode = view->textElideMode();
    const int needed = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
    const QRect room = view->viewport()->rect();
    // In a viewport 100 pixels wide, room.right() is 99: an entry at 40 that needs 60 ends at 99
    // and fits, one that needs 61 is cut even if its column is wider.
    return needed > shown.width() || shown.left() < room.left() ||
           shown.left() + needed - 1 > room.right();
}

bool CutTextToolTip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto *help = static_cast<QHelpEvent *>(event);
    QString whole;
    QRect area;
    if (m_field && cuts(m_field)) {
        whole = m_field->text();
        area = m_field->rect();
    } else if (m_view && cutsAt(m_view, help->pos())) {
        const QModelIndex index = m_view->indexAt(help->pos());
        whole = index.data(Qt::DisplayRole).toString();
        area = m_view->visualRect(index);
    }
    // Nothing is cut, no entry lies there or its text is empty: a tooltip still open goes away,
    // and returning true keeps the control from handling the event itself.
    if (whole.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), ToolTipText::plain(whole),
                       static_cast<QWidget *>(watched), area);
    return true;
}

} // namespace grevmir
