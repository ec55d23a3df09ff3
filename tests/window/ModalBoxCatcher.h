#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// Watches for message boxes while it lives, notes their texts and answers each with Enter, so
// that a test that opens one (on purpose or by a fault) goes on.
class ModalBoxCatcher : public QObject
{
public:
    ModalBoxCatcher();

    QStringList texts() const { return m_texts; }

private:
    void check();

    QTimer m_timer;
    QStringList m_texts;
};
