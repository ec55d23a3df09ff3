// The floor for the program's start-up: a Qt Widgets process that shows an empty window, ended
// once that window is first painted.

#include "bench/app/FirstPaint.h"

#include <QApplication>
#include <QWidget>

using namespace grevmir;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    new FirstPaint(&window);
    window.show();
    return QApplication::exec();
}
