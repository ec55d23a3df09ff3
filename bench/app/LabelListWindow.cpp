/*
 * Stacks a fixed label over a list of the folder's .sav file names, read once at construction.
 */
#include "bench/app/LabelListWindow.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace grevmir {

LabelListWindow::LabelListWindow(const QString &savesFolder)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Grevmir Spielstände"), this));
    auto *list = new QListWidget(this);
    // A folder that does not exist gives an empty list.
    list->addItems(QDir(savesFolder).entryList({QStringLiteral("*.sav")}, QDir::Files));
    layout->addWidget(list);
}

} // namespace grevmir
