#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <initializer_list>

namespace grevmir {

// What a message box showed.
struct SeenBox
{
    QString objectName;
    QString title;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QString detailedText;
    // Without the button that shows the details.
    QStringList buttons;
    QString detailsButton;
    QString defaultButton;
    bool hasIcon = false;
    int width = 0;
    QSize size;
    // With its details shown, where it has any (their button pressed); else as size.
    QSize sizeWithDetails;
    // The available part of the box's screen.
    QRect screenRoom;
    // False when the key did not close the box (it was closed by force so the test goes on).
    bool closedByKey = false;
};

// The least width at which a window manager's title bar shows title whole: the title in a bold
// title bar font beside the window's icon and three buttons, each a line high and wide.
int titleBarNeeds(const QString &title);

// Answers the message boxes that open while it lives, as a player would, with keys pressed on
// the box's focused control, and records what every box showed. A box that comes up by a fault
// is answered too, so that it cannot hang the test.
class BoxAnswer : public QObject
{
    Q_OBJECT

public:
    // Every box with Enter.
    BoxAnswer();
    // Each box with the next of keys; a box beyond them is closed by force.
    explicit BoxAnswer(std::initializer_list<int> keys);

    bool seen() const { return !m_boxes.isEmpty(); }
    const QList<SeenBox> &boxes() const { return m_boxes; }
    // The first box; empty when none opened.
    SeenBox first() const { return m_boxes.value(0); }
    QStringList titles() const;
    QStringList texts() const;

private:
    void start();
    void poll();
    // The key for the next box; 0 when there is none.
    int nextKey();

    QList<int> m_keys;
    bool m_enterForEvery = false;
    QTimer m_timer;
    QList<SeenBox> m_boxes;
};

} // namespace grevmir
