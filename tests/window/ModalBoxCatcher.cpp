/*
 * Polls every 10 milliseconds, which works while a modal box runs its own event loop, and notes a
 * visible message box's text before sending Enter.
 */
#include "ModalBoxCatcher.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

ModalBoxCatcher::ModalBoxCatcher()
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalBoxCatcher::check);
    m_timer.start();
}

void ModalBoxCatcher::check()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    m_texts.append(box->text());
    QTest::keyClick(box, Qt::Key_Return);
}
