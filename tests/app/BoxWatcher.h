#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// While it lives, notes every message box that comes up (title and text) and closes it with its
// default button, so that a box shown by a fault cannot hang the test.
class BoxWatcher : public QObject
{
public:
    BoxWatcher();

    QStringList titles() const { return m_titles; }
    QStringList texts() const { return m_texts; }

private:
    void check();

    QTimer m_timer;
    QStringList m_titles;
    QStringList m_texts;
};
