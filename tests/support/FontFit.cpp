/*
 * Measures whether widgets' captions fit the space their style leaves them. groupProblem drives
 * the rest: for each widget it takes the caption from captionOf and the space from textRoom, then
 * asks fits about the current font and one a step larger. It returns the first problem it meets as
 * text for the test's failure message.
 */
#include "tests/support/FontFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace grevmir {

QRect FontFit::textRoom(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (const auto *field = qobject_cast<const QLineEdit *>(widget)) {
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        // QLineEdit keeps one pixel above and below its text.
        return field->rect().adjusted(frame, frame + 1, -frame, -frame - 1);
    }
    return widget->contentsRect();
}

QString FontFit::captionOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    // Other widgets, line edits among them, give an empty caption, so fits then tests little more
    // than the font's height.
    return {};
}

bool FontFit::fits(const QFont &font, const QString &caption, const QRect &room)
{
    const QString shown = QString(caption).remove(QLatin1Char('&'));
    const QFontMetrics whole(font);
    const QFontMetricsF exact(font);
    // Whole-pixel metrics are rounded, so a caption can pass them and still be a fraction too
    // wide; both measures must fit.
    return whole.horizontalAdvance(shown) <= room.width() && whole.height() <= room.height() &&
           exact.horizontalAdvance(shown) <= room.width() && exact.height() <= room.height();
}

QString FontFit::groupProblem(const QList<const QWidget *> &group, qreal specified)
{
    if (group.isEmpty())
        return QStringLiteral("empty group");
    // The first widget sets the size that the others must match exactly.
    const qreal size = group.first()->font().pointSizeF();
    bool largerFitsAll = true;
    for (const QWidget *widget : group) {
        const QString name = widget->objectName();
        const QString caption = captionOf(widget);
        const QRect room = textRoom(widget);
        if (widget->font().pointSizeF() != size)
            return QStringLiteral("%1 has %2 pt, not the group's %3 pt")
                .arg(name)
                .arg(widget->font().pointSizeF())
                .arg(size);
        if (!fits(widget->font(), caption, room))
            return QStringLiteral("%1 cuts its caption at %2 pt").arg(name).arg(size);
        QFont larger = widget->font();
        larger.setPointSizeF(size + 0.25);
        // One caption that would be cut at the larger size is enough to justify the current one
        // for the whole group.
        largerFitsAll = largerFitsAll && fits(larger, caption, room);
    }
    if (size > specified)
        return QStringLiteral("%1 pt is above the specified %2 pt").arg(size).arg(specified);
    // With 10 pt specified and 9 pt used, this reports a problem if all captions also fit at 9.25
    // pt; at 10 pt the larger size does not matter.
    if (size < specified && largerFitsAll)
        return QStringLiteral("every caption still fits at %1 pt").arg(size + 0.25);
    return {};
}

} // namespace grevmir
