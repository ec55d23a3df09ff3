#pragma once

#include <QAccessibleWidget>

class DriveList;

// Qt names a drop-down on Linux after its current entry; a screen reader should hear the
// list's own name ("Laufwerk") and the volume as its value.
class DriveListAccessible : public QAccessibleWidget
{
public:
    explicit DriveListAccessible(DriveList *list);

    QString text(QAccessible::Text t) const override;

    // Makes Qt use this interface for every DriveList.
    static void install();
};
