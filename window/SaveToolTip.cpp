/*
 * Answers the tooltip events of the file list. The event filter finds the row under the mouse,
 * textFor reads that row's save and the map table and joins the lines, and the filter adds the
 * note on new saves before the text is shown. Nothing is kept between two tooltips, so each one
 * reads the disk again.
 */
#include "window/SaveToolTip.h"

#include "platform/MapsFile.h"
#include "platform/SaveFile.h"
#include "save/SaveSummary.h"
#include "ui/NativePath.h"
#include "ui/ToolTipText.h"
#include "window/FileList.h"

#include <QHelpEvent>
#include <QToolTip>

#include <variant>

namespace grevmir {

namespace {

QString shown(const grevmir::Text &text)
{
    return QString::fromStdU32String(grevmir::shownText(text));
}

// The summary's fields that tell saves apart at a glance.
bool belongsToToolTip(std::string_view key)
{
    return key == "description" || key == "map" || key == "round";
}

// Gives one line for a text, a map or a number; a value of another kind, such as the player list,
// comes out empty.
QString valueText(const grevmir::SummaryValue &value)
{
    if (const auto *text = std::get_if<grevmir::Text>(&value))
        return shown(*text);
    if (const auto *map = std::get_if<grevmir::SummaryMap>(&value))
        return shown(map->text());
    if (const auto *number = std::get_if<unsigned>(&value))
        return QString::number(*number);
    return {};
}

} // namespace

SaveToolTip::SaveToolTip(FileList *list, const QString &programFolder)
    : QObject(list), m_list(list), m_programFolder(programFolder)
{
    // An item view gets its mouse and help events on the viewport, so a filter on the list itself
    // would miss them.
    list->viewport()->installEventFilter(this);
}

QString SaveToolTip::textFor(const QString &shownName, const std::filesystem::path &path,
                             const QString &programFolder)
{
    QStringList lines{shownName};
    grevmir::SaveReadResult result = grevmir::readSaveRecord(path);
    if (result.status != grevmir::SaveReadStatus::Ok)
        return lines.first();
    // Read as a selection reads it: Maps.txt may have changed since.
    const grevmir::MapTable table = grevmir::loadMapTable(nativePath(programFolder));
    // The record is moved from here, so result.record must not be used below.
    const grevmir::SaveSummary summary = grevmir::buildSaveSummary(std::move(result.record), table);
    for (const grevmir::SummaryField &field : summary.fields()) {
        if (!belongsToToolTip(field.key))
            continue;
        const QString label =
            QString::fromUcs4(field.label.data(), static_cast<qsizetype>(field.label.size()));
        lines.append(label + QStringLiteral(": ") + valueText(field.value));
    }
    // Whose turn it is, which the summary's player list leaves to be worked out.
    const auto playerText = [](const grevmir::SummaryPlayer &player) {
        return QString::fromStdU32String(grevmir::unpaddedText(player.name));
    };
    // A last mover on an empty slot names nobody to show.
    if (summary.lastMover && !playerText(*summary.lastMover).isEmpty())
        lines.append(QStringLiteral("Zuletzt gezogen: ") + playerText(*summary.lastMover));
    // The slot is filled in before the name, so that a name containing "%1" is not taken for a
    // place marker.
    if (summary.nextMover)
        lines.append(QStringLiteral("Als N\u00E4chstes: %1. %2")
                         .arg(summary.nextMover->slot)
                         .arg(playerText(*summary.nextMover)));
    return lines.join(QLatin1Char('\n'));
}

bool SaveToolTip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = m_list->indexAt(help->pos());
    // Below the last row no save is meant: a tooltip still open from a row goes away.
    if (!index.isValid()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The row's file gives the path; the displayed name serves only as the first line.
    const std::filesystem::path path =
        nativePath(m_list->folder()) / m_list->fileOfRow(index.row());
    QString text = textFor(index.data(Qt::DisplayRole).toString(), path, m_programFolder);
    if (m_list->isNew(index.row()))
        text += QStringLiteral("\nneu seit dem letzten Beenden");
    // The row's rectangle, in viewport coordinates, makes Qt hide the tooltip once the mouse
    // leaves that row.
    QToolTip::showText(help->globalPos(), ToolTipText::plain(text), m_list->viewport(),
                       m_list->visualRect(index));
    return true;
}

} // namespace grevmir
