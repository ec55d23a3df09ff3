#pragma once

#include <QObject>

class QWidget;

namespace grevmir {

// Ends a start-up probe once its window has been painted for the first time: the moment a player
// sees it. The benchmark that started the probe takes the line "painted WIDTHxHEIGHT" on its
// output as that moment; the size lets a floor be shown as large as the program's window.
class FirstPaint : public QObject
{
    Q_OBJECT

public:
    explicit FirstPaint(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report();

    QWidget *m_window;
    bool m_seen = false;
};

} // namespace grevmir
