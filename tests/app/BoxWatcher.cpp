/*
 * Polls with a timer, because a modal box holds up the test's own code while its event loop still
 * lets timers fire.
 */
#include "BoxWatcher.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

BoxWatcher::BoxWatcher()
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &BoxWatcher::check);
    m_timer.start();
}

void BoxWatcher::check()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    m_titles.append(box->windowTitle());
    m_texts.append(box->text());
    QTest::keyClick(box, Qt::Key_Return);
}
