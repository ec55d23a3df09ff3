/*
 * Fills a context menu with actions that Commands hands out; adding them does not make the menu
 * their owner.
 */
#include "window/FileListMenu.h"

#include "window/Commands.h"

namespace grevmir {

FileListMenu::FileListMenu(const Commands &commands, QWidget *parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("File1Menu"));
    addActions({commands.zip(), commands.rename(), commands.deleteSave(), commands.mail()});
    addSeparator();
    addAction(commands.openFolder());
}

} // namespace grevmir
