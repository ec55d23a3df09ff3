/*
 * Chooses the window's typeface and sizes captions to fit their boxes, and colours fields and
 * labels through their palettes. The family is picked once, on first use, and each fitted font is
 * built on it. Callers can fit captions one by one and then bring a group down to its smallest
 * size.
 */
#include "Look.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace {

const char *const PreferredFamily = "Haettenschweiler";
// Condensed faces that keep the captions of the narrow controls whole.
const char *const FallbackFamilies[] = {"Liberation Sans Narrow", "DejaVu Sans Condensed"};

QString pickFamily()
{
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(QString::fromLatin1(PreferredFamily)))
        return QString::fromLatin1(PreferredFamily);
    for (const char *family : FallbackFamilies) {
        if (installed.contains(QString::fromLatin1(family)))
            return QString::fromLatin1(family);
    }
    // With none of the named faces installed, the application's default family serves.
    return QFont().family();
}

QString withoutAccessMarks(QString caption)
{
    // "&&" shows one ampersand; a single '&' only marks the access key.
    caption.replace(QLatin1String("&&"), QString(QChar(0x1)));
    // Doubled ampersands must be parked as U+0001 before this, or both would go: "A && &B" becomes
    // "A & B".
    caption.remove(QLatin1Char('&'));
    caption.replace(QChar(0x1), QLatin1Char('&'));
    return caption;
}

} // namespace

QString Look::family()
{
    // Kept for the whole run, so a font installed later is not noticed. QFontDatabase needs the
    // application object to exist before the first call.
    static const QString chosen = pickFamily();
    return chosen;
}

bool Look::usesFallback()
{
    return family() != QLatin1String(PreferredFamily);
}

// Tries sizes downward in quarter points, 14.25, 14.0 and so on to 4.25. An empty caption has no
// width, so height alone decides. A fallback face is bold whatever the caller asks.
QFont Look::fittedFont(const QString &caption, const QSize &box, qreal pointSize, bool bold)
{
    QFont font(family());
    font.setBold(bold || usesFallback());
    const QString shown = withoutAccessMarks(caption);
    for (qreal size = pointSize; size > 4.0; size -= 0.25) {
        font.setPointSizeF(size);
        // Widgets measure in whole pixels, painting in fractions: the caption must fit in both.
        const QFontMetricsF exact(font);
        const QFontMetrics whole(font);
        if (exact.horizontalAdvance(shown) <= box.width() && exact.height() <= box.height() &&
            whole.horizontalAdvance(shown) <= box.width() && whole.height() <= box.height())
            return font;
    }
    // Nothing larger fitted: 4 points is returned unmeasured, so the caption may still be cut.
    font.setPointSizeF(4.0);
    return font;
}

void Look::useSmallestFont(const QList<QWidget *> &widgets)
{
    if (widgets.isEmpty())
        return;
    QFont smallest = widgets.first()->font();
    for (const QWidget *widget : widgets) {
        if (widget->font().pointSizeF() < smallest.pointSizeF())
            smallest = widget->font();
    }
    for (QWidget *widget : widgets) {
        // Only the size is shared; each widget keeps its own family and weight.
        QFont font = widget->font();
        font.setPointSizeF(smallest.pointSizeF());
        widget->setFont(font);
    }
}

void Look::styleField(QWidget *widget)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        palette.setColor(role, fieldBackground());
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, fieldText());
    // Selected text shows in the field's two colours swapped.
    palette.setColor(QPalette::Highlight, fieldText());
    palette.setColor(QPalette::HighlightedText, fieldBackground());
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void Look::styleLabel(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
}
