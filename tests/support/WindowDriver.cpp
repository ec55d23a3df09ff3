/*
 * Finds a window's controls by object name and type, sends them synthetic mouse events and reads
 * back their texts. Clicks on a list or tree go to its viewport, where the rows lie, once the row
 * has been scrolled into view. The clicking methods report whether the clicks were sent, not
 * whether the window reacted to them. The lookups go through m_window, so a window must be set
 * before they are used.
 */
#include "tests/support/WindowDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace grevmir {

QListView *WindowDriver::file1() const
{
    return control<QListView>("File1");
}

QTreeWidget *WindowDriver::dir1() const
{
    return control<QTreeWidget>("Dir1");
}

// A name's position in the result is also its row in the model; clickFile() relies on that.
QStringList WindowDriver::listedFiles() const
{
    QStringList names;
    const QAbstractItemModel *model = file1()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data().toString());
    return names;
}

bool WindowDriver::clickFile(const QString &name) const
{
    QListView *list = file1();
    if (!list)
        return false;
    // The first match wins when two rows carry the same name; -1 means that none does.
    const int row = static_cast<int>(listedFiles().indexOf(name));
    if (row < 0)
        return false;
    const QModelIndex index = list->model()->index(row, 0);
    // Scrolling comes before visualRect(), which gives the row's place in the viewport as it is
    // scrolled now.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    return true;
}

bool WindowDriver::doubleClickFolder(const QString &name) const
{
    QTreeWidget *tree = dir1();
    if (!tree)
        return false;
    // The search goes through all levels of the tree, so two folders of the same name under
    // different parents are two matches and nothing is clicked.
    const QList<QTreeWidgetItem *> items =
        tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    if (items.size() != 1)
        return false;
    tree->scrollToItem(items.first());
    const QPoint at = tree->visualItemRect(items.first()).center();
    // Press, release, double-click, release: what a real double-click delivers.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
    return true;
}

// A control of that name which is not a QPushButton counts as missing too.
bool WindowDriver::clickButton(const char *name) const
{
    auto *button = control<QPushButton>(name);
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

QString WindowDriver::fieldText(const char *name) const
{
    return control<QLineEdit>(name)->text();
}

QStringList WindowDriver::playerLines() const
{
    QStringList lines;
    const auto *list = control<QListWidget>("lstSpieler");
    for (int row = 0; row < list->count(); ++row)
        lines.append(list->item(row)->text());
    return lines;
}

QWidget *WindowDriver::summaryControl(const grevmir::SummaryField &field) const
{
    // The window's labels end in a colon that the field's label lacks: a label "Name" is looked
    // for as "Name:". The result is null both when no label matches and when the matching one has
    // no buddy.
    const QString caption =
        QString::fromUcs4(field.label.data(), static_cast<qsizetype>(field.label.size())) +
        QLatin1Char(':');
    for (const QLabel *label : m_window->findChildren<QLabel *>()) {
        if (label->text() == caption)
            return label->buddy();
    }
    return nullptr;
}

QStringList WindowDriver::summary() const
{
    QStringList texts;
    for (const grevmir::SummaryField &field : grevmir::SaveSummary().fields()) {
        QWidget *control = summaryControl(field);
        if (const auto *edit = qobject_cast<const QLineEdit *>(control)) {
            texts.append(edit->text());
        } else if (const auto *list = qobject_cast<const QListWidget *>(control)) {
            QStringList lines;
            for (int row = 0; row < list->count(); ++row)
                lines.append(list->item(row)->text());
            // A list without lines gives an empty text, which is what emptySummary() holds for it.
            texts.append(lines.join(QLatin1Char('|')));
        } else {
            // A null control ends up here as well, since qobject_cast passes null on. The marker
            // keeps one text per field, so later fields do not shift in a comparison.
            texts.append(QStringLiteral("<no control for %1>")
                             .arg(QLatin1String(field.key.data(),
                                                static_cast<qsizetype>(field.key.size()))));
        }
    }
    return texts;
}

QStringList WindowDriver::emptySummary()
{
    return QStringList(static_cast<qsizetype>(grevmir::SaveSummary().fields().size()), QString());
}

QMenu *WindowDriver::shownMenu() const
{
    // The children are searched afresh on each poll, so a menu created during the wait is found.
    // The wait's own result can be dropped, because shown is still null after a timeout.
    QMenu *shown = nullptr;
    (void)QTest::qWaitFor([&] {
        for (QMenu *menu : m_window->findChildren<QMenu *>()) {
            if (menu->isVisible())
                shown = menu;
        }
        return shown != nullptr;
    });
    return shown;
}

} // namespace grevmir
