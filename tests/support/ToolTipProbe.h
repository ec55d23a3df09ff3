#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace grevmir {

// Opens tooltips as hovering does, by a tooltip event at a point, and reads what they show.
class ToolTipProbe
{
public:
    // Hides any tooltip and waits until it has gone; false when it stays.
    static bool hide();
    // Sends a tooltip event at point of widget (for an item view, its viewport) without letting
    // other events run first, and returns the text the tooltip shows as plain text; empty when
    // none opens. Call hide() before.
    static QString open(QWidget *widget, const QPoint &point);
    // hide() and open() together; empty also when an earlier tooltip does not go.
    static QString at(QWidget *widget, const QPoint &point);
    // A tooltip's text as the tooltip shows it, read as plain text: as rich text where Qt takes
    // it for rich text, without loading any picture it names.
    static QString shown(const QString &toolTip);
};

} // namespace grevmir
