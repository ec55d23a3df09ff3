#pragma once

#include "window/FolderScan.h"

#include <QIcon>
#include <QTreeWidget>

#include <system_error>

namespace grevmir {

// Dir1: the chain of folders from the root down to the open folder, then its subfolders. A click
// or the arrow keys only highlight; a double-click or Enter opens the highlighted folder.
class FolderList : public QTreeWidget
{
    Q_OBJECT

public:
    explicit FolderList(QWidget *parent = nullptr);

    // The open folder, as qtPath keeps it: nativePath gives its bytes, shownPath its letters.
    QString folder() const;
    // What the last opening read of the open folder.
    const FolderScan &contents() const;
    // Opens path (as qtPath keeps it) without any message and raises changed; on failure returns
    // why and keeps everything as it was.
    std::error_code open(const QString &path);
    // Reads the open folder again without any message and without raising changed, keeping the
    // highlighted folder. An open folder that is gone leaves the list on its nearest existing
    // parent; one that cannot be read shows no subfolders, and contents() holds the error.
    void reread();
    // Of the open folder's files, contents() keeps only those whose names end in suffix (any
    // case); all of them when it is empty.
    void keepFilesEndingIn(const QString &suffix);

signals:
    // Another folder was opened (or the open one read again).
    void changed();
    // The player's double-click or Enter could not open the highlighted folder; the list is as
    // it was.
    void openFailed(const std::error_code &error);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // The levels are shown by indentation alone; there is nothing to fold.
    void drawBranches(QPainter *, const QRect &, const QModelIndex &) const override {}

private:
    void showContents();
    void openHighlighted();

    FolderScan m_contents;
    QString m_fileSuffix;
    QIcon m_openIcon;
    QIcon m_closedIcon;
};

} // namespace grevmir
