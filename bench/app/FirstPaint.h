#pragma once

#include <QObject>

class QWidget;

// Ends a start-up probe once its window has been painted for the first time: the moment a player
// sees it. The benchmark that started the probe takes the line "painted" on its output as that
// moment.
class FirstPaint : public QObject
{
    Q_OBJECT

public:
    explicit FirstPaint(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report();

    bool m_seen = false;
};
