#include "app/ProgramStart.h"

#include "actions/FailureText.h"
#include "app/ProgramVersion.h"
#include "ui/FailureBox.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace grevmir {

ProgramStart::ProgramStart(const QString &programFolder, QObject *parent)
    : QObject(parent), m_memory(programFolder),
      // Any failure to read the stored folder leaves the lists on the start folder, without a
      // word.
      m_window(std::make_unique<MainWindow>(programFolder, m_memory.read()))
{
    m_window->setLastLeaving(m_memory.lastWritten());
    connect(m_window.get(), &MainWindow::leaveRequested, this, &ProgramStart::onLeaveRequested);
    m_window->installEventFilter(this);
}

ProgramStart::~ProgramStart() = default;

MainWindow &ProgramStart::window() const
{
    return *m_window;
}

void ProgramStart::start()
{
    load();
    m_window->show();
    m_window->activateWindow();
}

void ProgramStart::openFiles(const std::vector<std::filesystem::path> &files)
{
    if (m_ending)
        return;
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    if (!files.empty())
        m_window->openFiles(files);
}

void ProgramStart::load()
{
    m_window->setVersionText(ProgramVersion::labelText());
}

void ProgramStart::onLeaveRequested()
{
    if (m_ending)
        return;
    const std::error_code error = m_memory.write(m_window->folderListFolder());
    if (error)
        FailureBox::show(m_window.get(), FailureText::describe(error));
    endProgram();
}

bool ProgramStart::eventFilter(QObject *watched, QEvent *event)
{
    // The window may still refuse to close; decide once the close has run its course.
    if (watched == m_window.get() && event->type() == QEvent::Close && !m_ending)
        QMetaObject::invokeMethod(this, &ProgramStart::onCloseBoxUsed, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void ProgramStart::onCloseBoxUsed()
{
    // Leaving through the close box keeps the folder stored before.
    if (!m_window->isVisible())
        endProgram();
}

void ProgramStart::endProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    // Dialogs too, whether shown or hidden, so that nothing stays on screen.
    QApplication::closeAllWindows();
    emit ended();
}

} // namespace grevmir
