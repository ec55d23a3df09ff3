/*
 * Builds and styles labels, fields and buttons in one typeface, with the text sized to its
 * control. Fields and buttons get their geometry before their font, since the box the text must
 * fit is worked out from the control's size; fittedFont() then searches for the size with
 * fittedSize(). The family is chosen once and kept. Fields and buttons also get a FocusFrame, and
 * fields a CutTextToolTip for text that outgrows them.
 */
#include "ui/Look.h"

#include "ui/CutTextToolTip.h"
#include "ui/FocusFrame.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace grevmir {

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
    return QFont().family();
}

// Widgets measure in whole pixels, painting in fractions: the text must fit in both.
bool fitsAt(QFont &font, qreal size, const QString &shown, const QSize &box)
{
    font.setPointSizeF(size);
    const QFontMetricsF exact(font);
    const QFontMetrics whole(font);
    return exact.horizontalAdvance(shown) <= box.width() && exact.height() <= box.height() &&
           whole.horizontalAdvance(shown) <= box.width() && whole.height() <= box.height();
}

// The largest size, in quarter points down from pointSize, at which shown fits box. Every size
// tried makes a font engine: the search starts where the text's size at pointSize says it fits,
// and steps from there to where the next larger size no longer fits.
qreal fittedSize(QFont font, const QString &shown, const QSize &box, qreal pointSize)
{
    const qreal smallest = 4.0;
    const qreal step = 0.25;
    if (pointSize <= smallest || fitsAt(font, pointSize, shown, box))
        return std::max(pointSize, smallest);
    // The failed try left font at pointSize, so these metrics are of that size.
    const QFontMetricsF metrics(font);
    qreal scale = box.height() / metrics.height();
    if (const qreal width = metrics.horizontalAdvance(shown); width > 0)
        scale = std::min(scale, box.width() / width);
    // At pointSize 12 and a scale of 0.8 the text has to lose 2.4 points, or 9.6 steps: rounded up
    // to 10, the search starts at 9.5. At least one step is taken, as pointSize itself failed, and
    // at most as many as reach the smallest size.
    const qreal steps = std::clamp(std::ceil((1.0 - scale) * pointSize / step), 1.0,
                                   std::ceil((pointSize - smallest) / step));
    qreal size = pointSize - steps * step;
    // Text does not scale exactly with its size, so the start can lie on either side: from a size
    // that fits the search goes up while the next one fits, otherwise down to the first that does.
    if (fitsAt(font, size, shown, box)) {
        while (size + step < pointSize && fitsAt(font, size + step, shown, box))
            size += step;
    } else {
        while (size > smallest && !fitsAt(font, size - step, shown, box))
            size -= step;
        size -= step;
    }
    // Where nothing fits, the search runs below the smallest size; this brings it back to 4, at
    // which the text may still be too large.
    return std::max(size, smallest);
}

} // namespace

QString Look::family()
{
    // Kept after the first call, which needs the application object to exist for the font
    // database.
    static const QString chosen = pickFamily();
    return chosen;
}

bool Look::usesFallback()
{
    return family() != QLatin1String(PreferredFamily);
}

QString Look::shownCaption(const QString &caption)
{
    QString shown = caption;
    // "&&" stands aside as U+0001 while the mnemonic marks go: "&Ja" gives "Ja", and "A && B"
    // gives "A & B".
    shown.replace(QLatin1String("&&"), QString(QChar(0x1)));
    shown.remove(QLatin1Char('&'));
    shown.replace(QChar(0x1), QLatin1Char('&'));
    return shown;
}

QFont Look::fittedFont(const QString &caption, const QSize &box, qreal pointSize, bool bold)
{
    QFont font(family());
    // Set before the size is searched, since weight changes the text's width. A fallback family is
    // bold whatever the caller asks.
    font.setBold(bold || usesFallback());
    font.setPointSizeF(fittedSize(font, shownCaption(caption), box, pointSize));
    return font;
}

QSize Look::fieldTextBox(const QLineEdit *field)
{
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    // With a frame of 2 pixels, a field of 100 by 20 leaves 92 by 14 for its text.
    return field->size() - QSize(2 * frame + 4, 2 * frame + 2);
}

QSize Look::buttonTextBox(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(), button->size());
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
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
        QFont font = widget->font();
        // Only the size is shared; each widget keeps its own family and weight.
        font.setPointSizeF(smallest.pointSizeF());
        widget->setFont(font);
    }
}

QLabel *Look::createLabel(QWidget *parent, const QString &objectName, const QString &caption,
                          const QRect &geometry, qreal pointSize)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    styleLabel(label, labelText());
    label->setFont(fittedFont(caption, geometry.size(), pointSize));
    return label;
}

QLineEdit *Look::createField(QWidget *parent, const QString &objectName, QLabel *label,
                             bool readOnly, const QRect &geometry, qreal pointSize)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setGeometry(geometry);
    field->setReadOnly(readOnly);
    styleField(field);
    // The field has no text yet, so an empty one is measured and the height alone limits the size;
    // text that turns out too wide is left to the tooltip.
    field->setFont(fittedFont(QString(), fieldTextBox(field), pointSize));
    field->setAccessibleName(shownCaption(label->text()));
    label->setBuddy(field);
    CutTextToolTip::install(field);
    return field;
}

QPushButton *Look::createButton(QWidget *parent, const QString &objectName, const QString &caption,
                                const QRect &geometry, qreal pointSize)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    button->setFont(fittedFont(caption, buttonTextBox(button), pointSize));
    button->setAccessibleName(shownCaption(caption));
    FocusFrame::install(button);
    return button;
}

void Look::styleField(QWidget *widget)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        palette.setColor(role, fieldBackground());
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, fieldText());
    palette.setColor(QPalette::Highlight, fieldText());
    palette.setColor(QPalette::HighlightedText, fieldBackground());
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    // After the palette, because the frame overrides the selection colours of an item view. A
    // widget styled again keeps the frame it has instead of gaining a second one.
    if (!widget->findChild<FocusFrame *>(QString(), Qt::FindDirectChildrenOnly))
        FocusFrame::install(widget);
}

void Look::styleLabel(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
}

} // namespace grevmir
