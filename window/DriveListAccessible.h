#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace grevmir {

// Qt names a drop-down on Linux after its current entry; a screen reader should hear the
// list's own name ("Laufwerk") and the volume as its value.
class DriveListAccessible : public QAccessibleWidget
{
public:
    explicit DriveListAccessible(QComboBox *list);

    QString text(QAccessible::Text t) const override;

    // Makes Qt use this interface for every DriveList, which calls it.
    static void install();
};

} // namespace grevmir
