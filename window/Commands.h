#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace grevmir {

// The window's commands, one action each, wherever the player reaches them: a button, File1's
// context menu or a key on File1. Each action's caption, access key and keys are written here
// once; the window connects what each does.
class Commands : public QObject
{
    Q_OBJECT

public:
    explicit Commands(QObject *parent = nullptr);

    QAction *zip() const { return m_zip; }
    QAction *deleteSave() const { return m_delete; }
    QAction *rename() const { return m_rename; }
    QAction *leave() const { return m_leave; }
    QAction *openFolder() const { return m_openFolder; }
    QAction *mail() const { return m_mail; }
    // File1's context menu, from the keyboard.
    QAction *menu() const { return m_menu; }

    // "Per E-Mail senden", with its access key, also where the notice offers it.
    static QString mailCaption();

    // The keys of deleting, renaming and the menu work only while list has the focus, as a file
    // manager's do.
    void putKeysOn(QWidget *list) const;
    // The actions on a save can be chosen only while one is selected.
    void setSaveSelected(bool selected);

private:
    QAction *m_zip = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_rename = nullptr;
    QAction *m_leave = nullptr;
    QAction *m_openFolder = nullptr;
    QAction *m_mail = nullptr;
    QAction *m_menu = nullptr;
};

} // namespace grevmir
