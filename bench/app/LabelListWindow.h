#pragma once

#include <QString>
#include <QWidget>

namespace grevmir {

// The fair floor for the program's window: one label and one list of the saves in a folder, as
// plain Qt Widgets show them.
class LabelListWindow : public QWidget
{
public:
    explicit LabelListWindow(const QString &savesFolder);
};

} // namespace grevmir
