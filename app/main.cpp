#include "Art.h"
#include "ProgramStart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("grevmir-pbm-tool"));
    QApplication::setWindowIcon(Art::icon());

    // The program's own folder, never one named by arguments or the environment.
    ProgramStart program(QCoreApplication::applicationDirPath());
    QObject::connect(&program, &ProgramStart::ended, &app, &QCoreApplication::quit);
    program.start();
    return QApplication::exec();
}
