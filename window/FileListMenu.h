#pragma once

#include <QMenu>

namespace grevmir {

class Commands;

// File1's context menu: the buttons' file actions on the selected save, and the open folder in
// the system's file manager. Its entries are the window's commands themselves, so each shows
// the buttons' caption and can be chosen while its command can.
class FileListMenu : public QMenu
{
    Q_OBJECT

public:
    explicit FileListMenu(const Commands &commands, QWidget *parent = nullptr);
};

} // namespace grevmir
