#pragma once

#include <QWidget>

namespace grevmir {

// A frame in the window's green around the control that has the keyboard focus, drawn over the
// control: the style's own mark is a line of one pixel, hard to see on the black fields and on
// the buttons, and none at all on a list. An item view also shows its selection in green only
// while it has the focus, and in grey without, so that the list that keys act on stands out.
class FocusFrame : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Width = 2;

    static void install(QWidget *control);
    // The colour of the selection of a view without the focus.
    static QColor unfocusedSelection() { return QColor(96, 96, 96); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusFrame(QWidget *control);
    void follow(bool focused);

    QWidget *m_control;
};

} // namespace grevmir
