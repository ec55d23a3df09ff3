// The program's start-up, as its main() runs it, in a program folder given as the only argument,
// ended once the main window is first painted.

#include "app/ProgramStart.h"
#include "app/QtGermanTexts.h"
#include "bench/app/FirstPaint.h"
#include "resources/Art.h"
#include "window/MainWindow.h"

#include <QApplication>

using namespace grevmir;

int main(int argc, char *argv[])
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    Art::startReading();
    QtGermanTexts::install(app);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2)
        return 2;
    QGuiApplication::setDesktopFileName(QStringLiteral("grevmir-pbm-tool"));

    ProgramStart program(args.at(1));
    QObject::connect(&program, &ProgramStart::ended, &app, &QCoreApplication::quit);
    new FirstPaint(&program.window());
    program.start();
    // The main window takes its icon itself as it is shown; every other window has it too.
    QApplication::setWindowIcon(Art::icon());
    return QApplication::exec();
}
