// The fair floor for the program's start-up: a Qt Widgets process that shows one label and one
// list of the saves in the folder given as the only argument, ended once that window is first
// painted.

#include "FirstPaint.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2)
        return 2;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Grevmir Spielstände"), &window));
    auto *list = new QListWidget(&window);
    list->addItems(QDir(args.at(1)).entryList({QStringLiteral("*.sav")}, QDir::Files));
    layout->addWidget(list);
    new FirstPaint(&window);
    window.show();
    return QApplication::exec();
}
