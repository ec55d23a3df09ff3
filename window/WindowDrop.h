#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

class QDropEvent;
class QWidget;

namespace grevmir {

// Saves and archives that a mail program or a file manager drops onto the window: takes a drag
// whose drop would bring them in, and reports the drop once it has ended, so that nothing the
// window does with it holds up the program the files came from.
class WindowDrop : public QObject
{
    Q_OBJECT

public:
    // busy says whether a drop is still being brought in; the next one is refused meanwhile.
    WindowDrop(QWidget *window, std::function<bool()> busy);

signals:
    void dropped(const QList<QUrl> &urls);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool takes(const QDropEvent *event) const;

    std::function<bool()> m_busy;
};

} // namespace grevmir
