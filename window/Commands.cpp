#include "window/Commands.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace grevmir {

namespace {

QAction *command(QObject *parent, const char *objectName, const QString &caption,
                 const QList<QKeySequence> &keys = {})
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcuts(keys);
    // The keys belong to the list they are put on, not to the whole window.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

} // namespace

Commands::Commands(QObject *parent) : QObject(parent)
{
    m_zip = command(this, "actZip", QStringLiteral("Datei &zippen"));
    m_delete =
        command(this, "actDelete", QStringLiteral("&löschen"), {QKeySequence(Qt::Key_Delete)});
    m_rename =
        command(this, "actRename", QStringLiteral("&umbenennen"), {QKeySequence(Qt::Key_F2)});
    m_leave = command(this, "actEnde", QStringLiteral("be&enden"));
    m_openFolder = command(this, "actOpenFolder", QStringLiteral("&Ordner öffnen"));
    m_mail = command(this, "actMail", mailCaption());
    // The keys that open a context menu on every desktop; X11 turns only the Menu key into a
    // request for one by itself.
    m_menu = command(this, "actMenu", QStringLiteral("Menü"),
                     {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    setSaveSelected(false);
}

QString Commands::mailCaption()
{
    // "E" is beenden's on the window, where the notice offers the same.
    return QStringLiteral("Per E-&Mail senden");
}

void Commands::putKeysOn(QWidget *list) const
{
    list->addActions({m_delete, m_rename, m_menu});
}

void Commands::setSaveSelected(bool selected)
{
    for (QAction *action : {m_zip, m_delete, m_rename, m_mail})
        action->setEnabled(selected);
}

} // namespace grevmir
