#pragma once

#include <QObject>

class QAbstractItemView;
class QLineEdit;

namespace grevmir {

// Shows a control's text whole in a tooltip where the control cuts it: a field whose text is
// wider than the field, an entry of a list that its column cuts or that lies partly outside the
// visible part. A text that fits shows no tooltip. Whether it is cut is decided when the tooltip
// opens, so the text, the font and the scrolling of that moment count.
class CutTextToolTip : public QObject
{
    Q_OBJECT

public:
    static void install(QLineEdit *field);
    static void install(QAbstractItemView *view);

    // Whether field shows only part of its text.
    static bool cuts(const QLineEdit *field);
    // Whether view shows only part of the text of the entry at point of its viewport; false
    // where there is no entry.
    static bool cutsAt(const QAbstractItemView *view, const QPoint &point);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CutTextToolTip(QLineEdit *field, QAbstractItemView *view, QObject *parent);

    QLineEdit *m_field = nullptr;
    QAbstractItemView *m_view = nullptr;
};

} // namespace grevmir
