#include "app/InstanceChannel.h"
#include "app/NamedFiles.h"
#include "app/ProgramStart.h"
#include "app/QtGermanTexts.h"
#include "platform/DesktopSession.h"
#include "resources/Art.h"

#include <QApplication>

using namespace grevmir;

int main(int argc, char *argv[])
{
    // One look on every system: Windows' native style draws white frames and a white drop-down
    // around the window's black fields.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    // One window per player and desktop session: a later start hands its files to the window
    // that runs and ends.
    const std::vector<std::filesystem::path> files = namedFiles(argc, argv);
    const QString instance = QString::fromStdString(DesktopSession::instanceName());
    if (InstanceChannel::handOver(instance, files))
        return 0;
    // Decoded beside the window's building, not before it.
    Art::startReading();
    QtGermanTexts::install(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("grevmir-pbm-tool"));

    // The program's own folder, never one named by arguments or the environment.
    ProgramStart program(QCoreApplication::applicationDirPath());
    QObject::connect(&program, &ProgramStart::ended, &app, &QCoreApplication::quit);
    InstanceChannel channel;
    // A later start that finds none listening opens a window of its own.
    channel.listen(instance);
    QObject::connect(&channel, &InstanceChannel::filesHandedOver, &program,
                     &ProgramStart::openFiles);
    QObject::connect(&program, &ProgramStart::ended, &channel, &InstanceChannel::close);
    program.start();
    if (!files.empty()) {
        // Once the window shows: the questions that the files may raise stand over it.
        QMetaObject::invokeMethod(
            &program, [&program, &files] { program.openFiles(files); }, Qt::QueuedConnection);
    }
    // The main window takes its icon itself as it is shown; every other window has it too.
    QApplication::setWindowIcon(Art::icon());
    return QApplication::exec();
}
