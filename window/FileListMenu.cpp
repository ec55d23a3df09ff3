#include "FileListMenu.h"

#include "Commands.h"

FileListMenu::FileListMenu(const Commands &commands, QWidget *parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("File1Menu"));
    addActions({commands.zip(), commands.rename(), commands.deleteSave()});
    addSeparator();
    addAction(commands.openFolder());
}
