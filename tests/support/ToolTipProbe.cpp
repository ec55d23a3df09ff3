/*
 * Sends a help event straight to a widget and reads the result from QToolTip. The application
 * shares one tooltip, so at() hides an earlier one first, or its text could be taken for the
 * answer.
 */
#include "ToolTipProbe.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

bool ToolTipProbe::hide()
{
    QToolTip::hideText();
    // hideText() takes effect after a short delay, hence the wait.
    return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000);
}

QString ToolTipProbe::open(QWidget *widget, const QPoint &point)
{
    QHelpEvent event(QEvent::ToolTip, point, widget->mapToGlobal(point));
    // sendEvent() returns after the widget has handled the event, so the tooltip can be checked at
    // once.
    QCoreApplication::sendEvent(widget, &event);
    if (!QToolTip::isVisible())
        return {};
    const QString text = QToolTip::text();
    if (!Qt::mightBeRichText(text))
        return text;
    // What the player reads: the markup that keeps it plain is not part of it.
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QString ToolTipProbe::at(QWidget *widget, const QPoint &point)
{
    if (!hide())
        return QStringLiteral("<an earlier tooltip stays>");
    return open(widget, point);
}
