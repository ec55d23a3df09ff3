#pragma once

#include <QObject>

class QWidget;

namespace grevmir {

// Gives the window the program's icon in two steps: the first pictures once its system window
// is made and before it is mapped, so that no window manager draws it without, and every size
// once it has been painted, so that decoding the largest pictures does not hold up the start.
class WindowIcon : public QObject
{
    Q_OBJECT

public:
    explicit WindowIcon(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window = nullptr;
    bool m_painted = false;
};

} // namespace grevmir
