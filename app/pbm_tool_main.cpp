#include "app/ProgramStart.h"
#include "app/QtGermanTexts.h"
#include "resources/Art.h"

#include <QApplication>

using namespace grevmir;

int main(int argc, char *argv[])
{
    // One look on every system: Windows' native style draws white frames and a white drop-down
    // around the window's black fields.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    // Decoded beside the window's building, not before it.
    Art::startReading();
    QtGermanTexts::install(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("grevmir-pbm-tool"));

    // The program's own folder, never one named by arguments or the environment.
    ProgramStart program(QCoreApplication::applicationDirPath());
    QObject::connect(&program, &ProgramStart::ended, &app, &QCoreApplication::quit);
    program.start();
    // The main window takes its icon itself as it is shown; every other window has it too.
    QApplication::setWindowIcon(Art::icon());
    return QApplication::exec();
}
