/*
 * A combo box of volumes that remembers the shown volume by its root, in m_shownRoot, and not by
 * its row. showVolumes() fills m_volumes and the box in the same order, so one row number serves
 * both. The list can be read anew at each drop-down, and the root then finds its row again.
 * Painting and the box's own tooltip both go by shownText(), so a tooltip appears exactly where
 * the painted text is cut.
 */
#include "window/DriveList.h"

#include "ui/ToolTipText.h"
#include "ui/system/PathCase.h"
#include "window/DriveListAccessible.h"

#include <QAbstractItemView>
#include <QDir>
#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

namespace grevmir {

namespace {

bool holds(const QString &root, const QString &folder)
{
    if (folder.compare(root, pathCase()) == 0)
        return true;
    // The slash keeps "/home/ann" from holding "/home/anna". A root that ends in one already, such
    // as "/", gets no second, since "//" would match no clean path.
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return folder.startsWith(prefix, pathCase());
}

} // namespace

DriveList::DriveList(QWidget *parent) : DriveList(Volumes::list(), parent) {}

DriveList::DriveList(const QList<Volumes::Entry> &volumes, QWidget *parent) : QComboBox(parent)
{
    DriveListAccessible::install();
    showVolumes(volumes, QString());
    // activated comes from a user's choice alone, not from setCurrentIndex(), so showVolumeOf()
    // can move the box without reaching onActivated().
    connect(this, &QComboBox::activated, this, &DriveList::onActivated);
    // The drop-down list cuts a long entry on its own; the tooltip shows it whole.
    view()->viewport()->installEventFilter(this);
}

bool DriveList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != view()->viewport() || event->type() != QEvent::ToolTip)
        return QComboBox::eventFilter(watched, event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = view()->indexAt(help->pos());
    const QString whole = index.data(Qt::DisplayRole).toString();
    // Every row is as wide as the widest entry and what the style puts around it; an entry is
    // cut where its text and that border are wider than the list.
    const QFontMetrics metrics(view()->font());
    int widest = 0;
    for (int row = 0; row < count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(row)));
    const QRect shown = view()->visualRect(index);
    // The row's width less the widest text is the border. With a widest text of 300, a row of 320
    // and a text of 250, needed is 270: cut in a list 260 wide, whole in one of 280.
    const int needed = metrics.horizontalAdvance(whole) + shown.width() - widest;
    if (!index.isValid() || needed <= view()->viewport()->width()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), ToolTipText::plain(whole), view()->viewport(), shown);
    return true;
}

QRect DriveList::textRoom() const
{
    QStyleOptionComboBox option;
    // Takes over the box's present size and state, so the room follows every resize.
    initStyleOption(&option);
    // The style draws the text one pixel inside the field on either side.
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .adjusted(1, 0, -1, 0);
}

QString DriveList::shownText() const
{
    // elidedText() hands back a text that fits unchanged, which event() relies on when it compares
    // the two.
    return fontMetrics().elidedText(currentText(), Qt::ElideMiddle, textRoom().width());
}

void DriveList::paintEvent(QPaintEvent *)
{
    // As QComboBox paints itself, with the text cut as shownText() says: the style alone would
    // cut it off at the field's edge without a sign.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Only the option's text is replaced; currentText() stays whole for the tooltip and for screen
    // readers.
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool DriveList::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QComboBox::event(event);
    if (shownText() == currentText()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const auto *help = static_cast<QHelpEvent *>(event);
    QToolTip::showText(help->globalPos(), ToolTipText::plain(currentText()), this, rect());
    return true;
}

QString DriveList::volumeRoot() const
{
    return m_shownRoot;
}

bool DriveList::opensAtRoot() const
{
    // False as well when no listed volume has the shown root, as after its volume has gone.
    for (const Volumes::Entry &volume : m_volumes) {
        if (volume.root == m_shownRoot)
            return volume.userFolder;
    }
    return false;
}

QString DriveList::volumeRootOf(const QString &folder) const
{
    // holds() compares plain text, so a relative path or one with ".." has to be made absolute and
    // clean first.
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    QString best;
    for (const Volumes::Entry &volume : m_volumes) {
        // For "/home/ann/saves", "/" matches with length 1 and "/home/ann" then replaces it with
        // 9, in whatever order they are listed. With no match the result stays empty.
        if (holds(volume.root, path) && volume.root.size() > best.size())
            best = volume.root;
    }
    return best;
}

void DriveList::showVolumeOf(const QString &folder)
{
    m_shownRoot = volumeRootOf(folder);
    for (int i = 0; i < m_volumes.size(); ++i) {
        if (m_volumes.at(i).root == m_shownRoot) {
            setCurrentIndex(i);
            return;
        }
    }
    // No listed volume holds the folder, so the box shows no entry.
    setCurrentIndex(-1);
}

void DriveList::showPopup()
{
    // m_shownRoot is left as it is even if its volume is gone: the box then shows no entry, and a
    // later filling that lists the volume selects it again.
    fill(m_shownRoot);
    QComboBox::showPopup();
}

void DriveList::fill(const QString &keepRoot)
{
    showVolumes(Volumes::list(), keepRoot);
}

void DriveList::showVolumes(const QList<Volumes::Entry> &volumes, const QString &keepRoot)
{
    m_volumes = volumes;
    // Clearing and refilling move the current index several times; blocked until the end of this
    // method, none of that reaches listeners.
    const QSignalBlocker quiet(this);
    clear();
    int keep = -1;
    for (int i = 0; i < m_volumes.size(); ++i) {
        addItem(m_volumes.at(i).shown);
        if (m_volumes.at(i).root == keepRoot)
            keep = i;
    }
    // Needed even when keep is -1, because adding the first item to an empty box makes it current.
    setCurrentIndex(keep);
}

void DriveList::onActivated(int index)
{
    if (index < 0 || index >= m_volumes.size())
        return;
    const QString root = m_volumes.at(index).root;
    // activated also comes when the entry already shown is picked again, which is no change.
    if (root == m_shownRoot)
        return;
    // Set before the signal, so that a slot asking volumeRoot() gets the new root.
    m_shownRoot = root;
    emit volumeChanged();
}

} // namespace grevmir
