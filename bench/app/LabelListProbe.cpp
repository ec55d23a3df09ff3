// The fair floor for the program's start-up: a Qt Widgets process that shows one label and one
// list of the saves in the folder given as the first argument, ended once that window is first
// painted. A second argument, WIDTHxHEIGHT, shows the window at that size instead of its own.

#include "bench/app/FirstPaint.h"
#include "bench/app/LabelListWindow.h"

#include <QApplication>

using namespace grevmir;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2 && args.size() != 3)
        return 2;
    LabelListWindow window(args.at(1));
    if (args.size() == 3) {
        const QStringList sides = args.at(2).split(QLatin1Char('x'));
        if (sides.size() != 2 || sides.at(0).toInt() <= 0 || sides.at(1).toInt() <= 0)
            return 2;
        window.resize(sides.at(0).toInt(), sides.at(1).toInt());
    }
    new FirstPaint(&window);
    window.show();
    return QApplication::exec();
}
