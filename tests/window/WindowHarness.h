#pragma once

#include "MainWindow.h"
#include "TestSave.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QLineEdit;
class QListView;
class QTreeWidget;

// A shown, active main window whose program folder holds a Maps.txt and whose lists have a
// folder of saves open, both temporary. The process starts in the saves folder.
class WindowHarness
{
public:
    WindowHarness();
    ~WindowHarness();

    bool isReady() const { return m_ready; }
    MainWindow &window() { return *m_window; }
    QString programFolder() const { return m_program.path(); }
    QString savesFolder() const { return m_saves.path(); }
    QString savePath(const QString &name) const { return QDir(m_saves.path()).filePath(name); }

    template <class T> T *control(const char *name) const
    {
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }
    QListView *file1() const;
    QTreeWidget *dir1() const;

    // Writes a save into the saves folder.
    bool writeSave(const QString &name, const TestSave &save, std::size_t size = 624) const;
    // Reads the file list again, as the window does after a file action.
    void refresh() { m_window->refreshFileList(); }

    QStringList listedFiles() const;
    // Clicks the row of name in File1; false when it is not listed.
    bool clickFile(const QString &name) const;
    QString fieldText(const char *name) const;
    QStringList playerLines() const;
    // The five summary texts, the player lines joined by '|'.
    QStringList summary() const;

private:
    QString m_startFolder;
    QTemporaryDir m_program;
    QTemporaryDir m_saves;
    std::unique_ptr<MainWindow> m_window;
    bool m_ready = false;
};
