/*
 * Answers modal message boxes while the code that opened them is still waiting for them. A timer
 * looks for a visible box every 10 ms, which works only while an event loop runs, such as the
 * box's own. poll() records what the box shows, sends it the next key and rejects it if it stays
 * open, so the waiting code goes on. Each box handled adds one record, in order of appearance, and
 * titles() and texts() read from these.
 */
#include "tests/support/BoxAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace grevmir {

int titleBarNeeds(const QString &title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The height of the font stands in for the room beside the title: a title 200 wide in a font
    // 15 high needs 260.
    return metrics.horizontalAdvance(title) + 4 * metrics.height();
}

BoxAnswer::BoxAnswer() : m_enterForEvery(true)
{
    start();
}

BoxAnswer::BoxAnswer(std::initializer_list<int> keys) : m_keys(keys)
{
    start();
}

QStringList BoxAnswer::titles() const
{
    QStringList titles;
    for (const SeenBox &box : m_boxes)
        titles << box.title;
    return titles;
}

QStringList BoxAnswer::texts() const
{
    QStringList texts;
    for (const SeenBox &box : m_boxes)
        texts << box.text;
    return texts;
}

void BoxAnswer::start()
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &BoxAnswer::poll);
    m_timer.start();
}

void BoxAnswer::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;

    // Waiting for the box to close runs the event loop: no second look at the same box.
    m_timer.stop();
    SeenBox seen;
    seen.objectName = box->objectName();
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.textFormat = box->textFormat();
    seen.detailedText = box->detailedText();
    for (QAbstractButton *button : box->buttons())
        seen.buttons << button->text();
    if (QPushButton *button = box->defaultButton())
        seen.defaultButton = button->text();
    seen.hasIcon = box->icon() != QMessageBox::NoIcon;
    seen.width = box->width();
    seen.size = box->size();
    seen.sizeWithDetails = box->size();
    if (QScreen *screen = box->screen())
        seen.screenRoom = screen->availableGeometry();
    if (!seen.detailedText.isEmpty()) {
        for (QAbstractButton *button : box->buttons()) {
            if (box->buttonRole(button) != QMessageBox::ActionRole)
                continue;
            seen.buttons.removeOne(button->text());
            seen.detailsButton = button->text();
            button->click();
            // The click only asks for a new layout; delivering that request now makes the size
            // read next include the details.
            QCoreApplication::sendPostedEvents(box, QEvent::LayoutRequest);
            seen.sizeWithDetails = box->size();
        }
    }

    // More boxes than keys: close them, the test sees it in closedByKey.
    QPointer<QMessageBox> guard(box);
    if (const int key = nextKey()) {
        QWidget *target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, static_cast<Qt::Key>(key));
        // An access key presses its button with a short animation.
        (void)QTest::qWaitFor([&guard] { return !guard || !guard->isVisible(); }, 2000);
    }
    seen.closedByKey = !guard || !guard->isVisible();
    if (guard && guard->isVisible())
        guard->reject();
    m_boxes << seen;
    m_timer.start();
}

int BoxAnswer::nextKey()
{
    if (m_enterForEvery)
        return Qt::Key_Return;
    // 0 stands for no key left, so poll() skips the key press.
    return m_keys.isEmpty() ? 0 : m_keys.takeFirst();
}

} // namespace grevmir
