#include "FailureBox.h"
#include "SystemErrorText.h"

#include "Text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

const char *const ProgramTitle = "Grevmir PBM Tool";

// Names, descriptions and the system's messages are plain text: a box that guessed would take
// "<img src=...>" in a file name for a picture to load.
void setPlainText(QMessageBox &box, const QString &text)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

void makeFailureBox(QMessageBox &box)
{
    box.setObjectName(QStringLiteral("failureBox"));
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
}

// Window managers draw the title in a face of their own, often bold, between the window's icon
// and its buttons; Qt leaves room for it in its own title bar font only, so they cut it. The box
// fixes its own size from its layout, so the room goes into the layout.
void leaveRoomForTitle(QMessageBox &box)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The icon and up to four buttons, each about one and a half lines square.
    const int frame = 5 * metrics.height() * 3 / 2;
    const int width = metrics.horizontalAdvance(box.windowTitle()) + frame;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

// Shows the box until it is answered, then gives the keyboard back to the window it stood over.
// A window manager need not do that itself: openbox hands it to the main window when the box
// stood over one of the tool dialogs, which stay open after a failure.
void runOver(QWidget *parent, QMessageBox &box)
{
    leaveRoomForTitle(box);
    box.exec();
    if (parent && parent->window()->isVisible())
        parent->window()->activateWindow();
}

} // namespace

void FailureBox::show(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(ProgramTitle), QString(),
                    QMessageBox::NoButton, parent);
    makeFailureBox(box);
    setPlainText(box, text);
    runOver(parent, box);
}

void FailureBox::showReport(QWidget *parent, const QStringList &lines)
{
    show(parent, lines.join(QLatin1Char('\n')));
}

void FailureBox::show(QWidget *parent, const std::error_code &error)
{
    show(parent, describe(error));
}

QString FailureBox::describe(const std::error_code &error)
{
    return QString::fromStdU32String(grevmir::systemErrorText(error));
}

bool FailureBox::ask(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, QString(), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("questionBox"));
    setPlainText(box, text);
    QPushButton *yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    runOver(parent, box);
    return box.clickedButton() == yes;
}
