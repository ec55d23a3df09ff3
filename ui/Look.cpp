#include "Look.h"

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
#include <map>
#include <tuple>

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

// The largest size, in quarter points down from pointSize, at which shown fits box. Text grows
// about in proportion to its size, so one measurement points close to the answer and a few
// checks around it settle it.
qreal fittedSize(QFont font, const QString &shown, const QSize &box, qreal pointSize)
{
    const qreal step = 0.25;
    const qreal smallest = 4.0;
    if (fitsAt(font, pointSize, shown, box))
        return pointSize;
    int lowest = 0; // steps below pointSize that stay above the smallest size
    while (pointSize - (lowest + 1) * step > smallest)
        ++lowest;
    if (lowest == 0)
        return smallest;

    const QFontMetricsF full(font);
    qreal scale = full.height() > 0 ? box.height() / full.height() : 1.0;
    const qreal width = full.horizontalAdvance(shown);
    if (width > 0)
        scale = std::min(scale, box.width() / width);
    // Rounded towards the larger size, since the steps below are cheaper to walk than above.
    int steps = std::clamp(static_cast<int>((pointSize - pointSize * scale) / step), 1, lowest);
    if (fitsAt(font, pointSize - steps * step, shown, box)) {
        while (steps > 1 && fitsAt(font, pointSize - (steps - 1) * step, shown, box))
            --steps;
        return pointSize - steps * step;
    }
    while (++steps <= lowest) {
        if (fitsAt(font, pointSize - steps * step, shown, box))
            return pointSize - steps * step;
    }
    return smallest;
}

} // namespace

QString Look::family()
{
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
    shown.replace(QLatin1String("&&"), QString(QChar(0x1)));
    shown.remove(QLatin1Char('&'));
    shown.replace(QChar(0x1), QLatin1Char('&'));
    return shown;
}

QFont Look::fittedFont(const QString &caption, const QSize &box, qreal pointSize, bool bold)
{
    QFont font(family());
    font.setBold(bold || usesFallback());
    // Every window of a run asks the same questions; measuring is the costly part of building one.
    using Key = std::tuple<QString, QString, int, int, qreal, bool, qreal>;
    static std::map<Key, qreal> fitted;
    const QString shown = shownCaption(caption);
    const qreal dpi = QGuiApplication::primaryScreen()
                          ? QGuiApplication::primaryScreen()->logicalDotsPerInchY()
                          : 0.0;
    const Key key{font.family(), shown, box.width(), box.height(), pointSize, font.bold(), dpi};
    auto found = fitted.find(key);
    if (found == fitted.end())
        found = fitted.emplace(key, fittedSize(font, shown, box, pointSize)).first;
    font.setPointSizeF(found->second);
    return font;
}

QSize Look::fieldTextBox(const QLineEdit *field)
{
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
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
    field->setFont(fittedFont(QString(), fieldTextBox(field), pointSize));
    field->setAccessibleName(shownCaption(label->text()));
    label->setBuddy(field);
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
}

void Look::styleLabel(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
}
