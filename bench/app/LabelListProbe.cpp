// The fair floor for the program's start-up: a Qt Widgets process that shows one label and one
// list of the saves in the folder given as the only argument, ended once that window is first
// painted.

#include "FirstPaint.h"
#include "LabelListWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2)
        return 2;
    LabelListWindow window(args.at(1));
    new FirstPaint(&window);
    window.show();
    return QApplication::exec();
}
