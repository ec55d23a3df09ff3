#pragma once

#include <QMenu>

class QAction;

// File1's context menu: the buttons' file actions on the selected save, and the open folder in
// the system's file manager. The window connects each entry to the handler of its button.
class FileListMenu : public QMenu
{
    Q_OBJECT

public:
    // The actions on a save are offered only when one is selected.
    FileListMenu(bool saveSelected, QWidget *parent = nullptr);

    QAction *zipAction() const { return m_zip; }
    QAction *renameAction() const { return m_rename; }
    QAction *deleteAction() const { return m_delete; }
    QAction *openFolderAction() const { return m_openFolder; }

private:
    QAction *addEntry(const char *objectName, const QString &caption, bool enabled);

    QAction *m_zip = nullptr;
    QAction *m_rename = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_openFolder = nullptr;
};
