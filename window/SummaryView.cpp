#include "window/SummaryView.h"

#include "platform/MapsFile.h"
#include "platform/PlayersFile.h"
#include "save/MapTable.h"
#include "save/SaveRecord.h"
#include "save/SaveSummary.h"
#include "save/Text.h"
#include "ui/CutTextToolTip.h"
#include "ui/Look.h"
#include "ui/NativePath.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <variant>

namespace grevmir {

namespace {

const qreal TextPointSize = 14.25;

// Positions and sizes in twips, 15 to a logical pixel, as the window lays out its controls.
struct Twips
{
    int left, top, width, height;
};

QRect twips(const Twips &box)
{
    return QRect(box.left / 15, box.top / 15, box.width / 15, box.height / 15);
}

// Where each field of the summary shows: its label and its control.
struct SummaryPlace
{
    std::string_view key;
    const char *labelName;
    Twips label;
    const char *controlName;
    Twips control;
};

const SummaryPlace SummaryPlaces[] = {
    {"description", "Label2", {3960, 840, 1455, 375}, "txtSpiel", {5640, 840, 3015, 435}},
    {"map", "Label7", {3960, 1440, 1455, 375}, "txtKarte", {5640, 1440, 3015, 435}},
    {"players", "Label3", {3960, 2040, 1455, 375}, "lstSpieler", {5640, 2040, 3015, 1320}},
    {"lastMover", "Label5", {3960, 3600, 1575, 375}, "txtLast", {5640, 3600, 3015, 435}},
    {"round", "Label4", {3960, 4200, 1455, 375}, "txtRunde", {5640, 4200, 495, 435}},
};

const std::string_view DescriptionKey = "description";

const SummaryPlace &placeOf(std::string_view key)
{
    for (const SummaryPlace &place : SummaryPlaces) {
        if (place.key == key)
            return place;
    }
    qFatal("The summary has no place for its field %.*s", static_cast<int>(key.size()), key.data());
    std::abort();
}

QString shown(const grevmir::Text &text)
{
    return QString::fromStdU32String(grevmir::shownText(text));
}

// A field's value as the window shows it: one line, or one for each entry of a list. A number
// stands behind one blank and a player behind the slot's number, as the window has always shown
// the round and the players.
QStringList shownLines(const grevmir::SummaryValue &value)
{
    using grevmir::SummaryPlayer;
    return std::visit(
        grevmir::Overloaded{
            [](const grevmir::Text &text) { return QStringList{shown(text)}; },
            [](const grevmir::SummaryMap &map) { return QStringList{shown(map.text())}; },
            [](unsigned number) { return QStringList{QStringLiteral(" %1").arg(number)}; },
            [](const std::optional<SummaryPlayer> &player) {
                return QStringList{player ? shown(player->name) : QString()};
            },
            [](const std::vector<SummaryPlayer> &players) {
                QStringList lines;
                for (const SummaryPlayer &player : players)
                    lines.append(QStringLiteral("%1. ").arg(player.slot) + shown(player.name));
                return lines;
            }},
        value);
}

// A list holds at most one line for each player slot; all of them must show without scrolling.
void fitListFont(QListWidget *list)
{
    const int rows = static_cast<int>(grevmir::SaveRecord::PlayerCount);
    const int room = list->contentsRect().height();
    list->addItem(QStringLiteral("1. Probe"));
    for (qreal size = TextPointSize; size > 4.0; size -= 0.25) {
        list->setFont(Look::fittedFont(QString(), list->size(), size));
        if (rows * list->sizeHintForRow(0) <= room)
            break;
    }
    list->clear();
}

} // namespace

SummaryView::SummaryView(QWidget *window, const QString &programFolder, qreal labelPointSize)
    : QObject(window), m_programFolder(programFolder)
{
    // The column takes its smallest caption's size: each caption is fitted from the smallest so
    // far, so that no font is made for a size that the column does not keep.
    qreal labelSize = labelPointSize;
    for (const grevmir::SummaryField &field : grevmir::SaveSummary().fields()) {
        const SummaryPlace &place = placeOf(field.key);
        Control control{field.key};
        const QString caption =
            QString::fromUcs4(field.label.data(), static_cast<qsizetype>(field.label.size())) +
            QLatin1Char(':');
        control.label = Look::createLabel(window, QString::fromLatin1(place.labelName), caption,
                                          twips(place.label), labelSize);
        labelSize = std::min(labelSize, control.label->font().pointSizeF());
        const QString name = QString::fromLatin1(place.controlName);
        if (std::holds_alternative<std::vector<grevmir::SummaryPlayer>>(field.value))
            control.list = createList(window, name, control.label, twips(place.control));
        else
            control.field = Look::createField(window, name, control.label, true,
                                              twips(place.control), TextPointSize);
        m_controls.push_back(control);
    }
}

QListWidget *SummaryView::createList(QWidget *window, const QString &objectName, QLabel *label,
                                     const QRect &geometry)
{
    auto *list = new QListWidget(window);
    list->setObjectName(objectName);
    list->setGeometry(geometry);
    list->setUniformItemSizes(true);
    Look::styleField(list);
    list->setAccessibleName(Look::shownCaption(label->text()));
    label->setBuddy(list);
    // Empty until a save is shown: its lines' size is fitted then, so that the start makes no
    // font for it.
    list->setFont(Look::fittedFont(QString(), list->size(), TextPointSize));
    CutTextToolTip::install(list);
    return list;
}

QList<QWidget *> SummaryView::labels() const
{
    QList<QWidget *> labels;
    for (const Control &control : m_controls)
        labels.append(control.label);
    return labels;
}

const SummaryView::Control &SummaryView::controlOf(std::string_view key) const
{
    const auto control = std::find_if(m_controls.begin(), m_controls.end(),
                                      [key](const Control &c) { return c.key == key; });
    Q_ASSERT(control != m_controls.end());
    return *control;
}

QWidget *SummaryView::control(std::string_view key) const
{
    const Control &control = controlOf(key);
    return control.list ? static_cast<QWidget *>(control.list) : control.field;
}

QString SummaryView::description() const
{
    return controlOf(DescriptionKey).field->text();
}

MailSummary SummaryView::mailSummary() const
{
    const auto text = [this](std::string_view key) { return controlOf(key).field->text(); };
    MailSummary summary{text(DescriptionKey), text("map"), text("round").trimmed(),
                        text("lastMover"),    {},          std::nullopt};
    const QListWidget *players = controlOf("players").list;
    for (int row = 0; row < players->count(); ++row)
        summary.players.append(players->item(row)->text());
    if (m_nextMover) {
        const PlayerAddresses addresses = loadPlayerAddresses(nativePath(m_programFolder));
        if (const std::optional<std::string> address = addressOf(addresses, m_nextMover->name))
            summary.nextAddress = QString::fromStdString(*address);
    }
    return summary;
}

void SummaryView::show(const grevmir::SaveRecord &record)
{
    // Nothing is kept between readings: Maps.txt may have changed since.
    const grevmir::MapTable table = grevmir::loadMapTable(nativePath(m_programFolder));
    const grevmir::SaveSummary summary = grevmir::buildSaveSummary(record, table);
    clear();
    m_nextMover = summary.nextMover;
    fitListFonts();
    for (const grevmir::SummaryField &field : summary.fields()) {
        const Control &control = controlOf(field.key);
        const QStringList lines = shownLines(field.value);
        if (control.list) {
            control.list->addItems(lines);
        } else {
            control.field->setText(lines.value(0));
            // A long text shows from its start, not its end.
            control.field->setCursorPosition(0);
        }
    }
}

void SummaryView::clear()
{
    m_nextMover.reset();
    for (const Control &control : m_controls) {
        if (control.list)
            control.list->clear();
        else
            control.field->clear();
    }
}

void SummaryView::fitListFonts()
{
    if (m_listFontsFitted)
        return;
    m_listFontsFitted = true;
    for (const Control &control : m_controls) {
        if (control.list)
            fitListFont(control.list);
    }
}

} // namespace grevmir
