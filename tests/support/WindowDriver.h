#pragma once

#include "save/SaveSummary.h"
#include "window/MainWindow.h"

#include <QString>
#include <QStringList>

class QListView;
class QMenu;
class QTreeWidget;

namespace grevmir {

// Works a shown main window as a player does: clicks its lists and buttons by name and reads
// what its controls show. It does not own the window.
class WindowDriver
{
public:
    explicit WindowDriver(MainWindow *window = nullptr) : m_window(window) {}

    MainWindow &window() const { return *m_window; }
    template <class T> T *control(const char *name) const
    {
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }
    QListView *file1() const;
    QTreeWidget *dir1() const;

    QStringList listedFiles() const;
    // Clicks the row of name in File1; false when it is not listed.
    bool clickFile(const QString &name) const;
    // Highlights name in Dir1 and double-clicks it; false unless exactly one entry has the name.
    bool doubleClickFolder(const QString &name) const;
    // False when there is no button of that name.
    bool clickButton(const char *name) const;

    QString fieldText(const char *name) const;
    QStringList playerLines() const;
    // The window's menu once it shows (File1's context menu); none when none shows within a few
    // seconds.
    QMenu *shownMenu() const;
    // The control that shows a field of the summary: the buddy of the label that names it.
    QWidget *summaryControl(const grevmir::SummaryField &field) const;
    // What the summary shows, a text for each of its fields in their order; a list's lines
    // joined by '|'.
    QStringList summary() const;
    // What summary() gives when nothing is shown.
    static QStringList emptySummary();

protected:
    void drive(MainWindow *window) { m_window = window; }

private:
    MainWindow *m_window = nullptr;
};

} // namespace grevmir
