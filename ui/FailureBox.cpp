#include "ui/FailureBox.h"

#include "save/Text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace grevmir {

namespace {

const char *const ProgramTitle = "Grevmir PBM Tool";

// A report shows at most this many of its lines; the details hold them all.
const qsizetype MostReportLines = 10;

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

// A word wider than the box's text, such as a long file name, gives up its middle, as names do
// in the file list, so that the box need not grow past half the screen's width to hold it.
QString withWordsCut(const QString &line, const QFontMetrics &metrics, int width)
{
    QStringList words = line.split(QLatin1Char(' '));
    for (QString &word : words) {
        if (metrics.horizontalAdvance(word) > width)
            word = metrics.elidedText(word, Qt::ElideMiddle, width);
    }
    return words.join(QLatin1Char(' '));
}

// The report's first lines as the box shows them: up to MostReportLines, and no more than take
// half the screen's height as the box wraps them, so that the box and its opened details stay on
// the screen; at least one.
QStringList reportLinesShown(const QMessageBox &box, QWidget *parent, const QStringList &lines)
{
    const QScreen *screen = parent ? parent->screen() : box.screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics = label ? label->fontMetrics() : box.fontMetrics();
    // Qt's message box wraps its text at half the screen's width, at most 500 pixels, inside its
    // margins.
    const int width = std::max(std::min(room.width() / 2, 500) - 4 * metrics.height(), 100);
    const int budget = room.height() / 2 - metrics.lineSpacing();
    int used = 0;
    QStringList shown;
    for (const QString &line : lines.first(std::min(lines.size(), MostReportLines))) {
        const QString fitted = withWordsCut(line, metrics, width);
        const int height =
            metrics.boundingRect(QRect(0, 0, width, room.height() * 4), Qt::TextWordWrap, fitted)
                .height();
        if (!shown.isEmpty() && used + height > budget)
            break;
        used += height;
        shown.append(fitted);
    }
    return shown;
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

QString FailureBox::moreLinesText(qsizetype count)
{
    return QStringLiteral("\u2026 und %1 weitere").arg(QLocale(QLocale::German).toString(count));
}

void FailureBox::showReport(QWidget *parent, const QStringList &lines)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(ProgramTitle), QString(),
                    QMessageBox::NoButton, parent);
    makeFailureBox(box);
    const QStringList shown = reportLinesShown(box, parent, lines);
    QStringList text = shown;
    if (shown.size() < lines.size())
        text.append(moreLinesText(lines.size() - shown.size()));
    // Where a line is left out or cut, the details hold them all, in plain text as always.
    if (shown != lines)
        box.setDetailedText(lines.join(QLatin1Char('\n')));
    setPlainText(box, text.join(QLatin1Char('\n')));
    runOver(parent, box);
}

bool FailureBox::ask(QWidget *parent, const QString &title, const QString &text, Answer preferred)
{
    QMessageBox box(QMessageBox::Question, title, QString(), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("questionBox"));
    setPlainText(box, text);
    QPushButton *yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(preferred == Answer::Yes ? yes : no);
    box.setEscapeButton(no);
    runOver(parent, box);
    return box.clickedButton() == yes;
}

FailureBox::TakenAnswer FailureBox::askTaken(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(ProgramTitle), QString(),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("takenBox"));
    setPlainText(box, text);
    QPushButton *replace = box.addButton(QStringLiteral("&Ersetzen"), QMessageBox::AcceptRole);
    QPushButton *both = box.addButton(QStringLiteral("&Beide behalten"), QMessageBox::AcceptRole);
    QPushButton *skip =
        box.addButton(QStringLiteral("&\u00dcberspringen"), QMessageBox::RejectRole);
    box.setDefaultButton(skip);
    box.setEscapeButton(skip);
    runOver(parent, box);
    if (box.clickedButton() == replace)
        return TakenAnswer::Replace;
    if (box.clickedButton() == both)
        return TakenAnswer::KeepBoth;
    return TakenAnswer::Skip;
}

} // namespace grevmir
