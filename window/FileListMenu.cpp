#include "FileListMenu.h"

#include <QAction>

FileListMenu::FileListMenu(bool saveSelected, QWidget *parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("File1Menu"));
    // Gone once it closes: the window makes a fresh one for each request.
    setAttribute(Qt::WA_DeleteOnClose);
    // The buttons' captions and access keys.
    m_zip = addEntry("mnuZip", QStringLiteral("Datei &zippen"), saveSelected);
    m_rename = addEntry("mnuRename", QStringLiteral("&umbenennen"), saveSelected);
    m_delete = addEntry("mnuDelete", QStringLiteral("&löschen"), saveSelected);
    addSeparator();
    m_openFolder = addEntry("mnuOpenFolder", QStringLiteral("&Ordner öffnen"), true);
}

QAction *FileListMenu::addEntry(const char *objectName, const QString &caption, bool enabled)
{
    QAction *action = addAction(caption);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setEnabled(enabled);
    return action;
}
