#include "FailureBox.h"
#include "SystemErrorText.h"

#include "Text.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

const char *const ProgramTitle = "Grevmir PBM Tool";

// Shows the box until it is answered, then gives the keyboard back to the window it stood over.
// A window manager need not do that itself: openbox hands it to the main window when the box
// stood over one of the tool dialogs, which stay open after a failure.
void runOver(QWidget *parent, QMessageBox &box)
{
    box.exec();
    if (parent && parent->window()->isVisible())
        parent->window()->activateWindow();
}

} // namespace

void FailureBox::show(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(ProgramTitle), text,
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("failureBox"));
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    runOver(parent, box);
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
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("questionBox"));
    QPushButton *yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    runOver(parent, box);
    return box.clickedButton() == yes;
}
