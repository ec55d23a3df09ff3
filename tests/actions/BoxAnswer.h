#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <initializer_list>

// What a message box showed.
struct SeenBox
{
    QString objectName;
    QString title;
    QString text;
    QStringList buttons;
    QString defaultButton;
    bool hasIcon = false;
    // False when the key did not close the box (it was closed by force so the test goes on).
    bool closedByKey = false;
};

// Answers the message boxes that open while it lives, as a player would: each with the next of
// the given keys, pressed on the box's focused control. It records what every box showed.
class BoxAnswer : public QObject
{
    Q_OBJECT

public:
    BoxAnswer(std::initializer_list<int> keys);

    bool seen() const { return !m_boxes.isEmpty(); }
    const QList<SeenBox> &boxes() const { return m_boxes; }
    // The first box; empty when none opened.
    SeenBox first() const { return m_boxes.value(0); }

private:
    void poll();

    QList<int> m_keys;
    QTimer m_timer;
    QList<SeenBox> m_boxes;
};
