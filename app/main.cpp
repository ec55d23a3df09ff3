#include "Art.h"
#include "ProgramStart.h"
#include "QtGermanTexts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // One look on every system: Windows' native style draws white frames and a white drop-down
    // around the window's black fields.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    QtGermanTexts::install(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("grevmir-pbm-tool"));
    QApplication::setWindowIcon(Art::icon());

    // The program's own folder, never one named by arguments or the environment.
    ProgramStart program(QCoreApplication::applicationDirPath());
    QObject::connect(&program, &ProgramStart::ended, &app, &QCoreApplication::quit);
    program.start();
    return QApplication::exec();
}
