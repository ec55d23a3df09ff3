#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace grevmir {

// Checks that captions are shown whole at the largest size that allows it.
class FontFit
{
public:
    // Where a control draws its caption or text, as its style lays it out.
    static QRect textRoom(const QWidget *widget);
    // The caption of a label or button as set, access marks included.
    static QString captionOf(const QWidget *widget);
    // Whether caption (its '&' not shown) fits room, measured in whole pixels and in fractions.
    static bool fits(const QFont &font, const QString &caption, const QRect &room);

    // Controls of one kind share one size: every caption fits at it, and it is either the
    // specified size or the next 0.25 pt step up would cut some caption of the group. Returns
    // what is wrong, empty when nothing is.
    static QString groupProblem(const QList<const QWidget *> &group, qreal specified);
};

} // namespace grevmir
