#include "tests/support/ToolTipProbe.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace grevmir {

namespace {

// A picture that a tooltip names is not loaded: a path in a file name may be a FIFO.
class NoResources : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

} // namespace

bool ToolTipProbe::hide()
{
    QToolTip::hideText();
    // hideText() takes effect after a short delay, hence the wait.
    return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000);
}

QString ToolTipProbe::open(QWidget *widget, const QPoint &point)
{
    QHelpEvent event(QEvent::ToolTip, point, widget->mapToGlobal(point));
    QCoreApplication::sendEvent(widget, &event);
    if (!QToolTip::isVisible())
        return {};
    return shown(QToolTip::text());
}

QString ToolTipProbe::shown(const QString &toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    // What the player reads: the markup that keeps it plain is not part of it.
    NoResources document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

QString ToolTipProbe::at(QWidget *widget, const QPoint &point)
{
    if (!hide())
        return QStringLiteral("<an earlier tooltip stays>");
    return open(widget, point);
}

} // namespace grevmir
