#include "ArchiveNotice.h"

#include "Look.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QTimer>

#include <algorithm>

namespace {

const qreal NoticePointSize = 12.0;

// Below Drive1 and left of lblVersion, where the window has nothing, in twips (15 to a pixel).
const QRect NoticeGeometry(720 / 15, 6300 / 15, 5640 / 15, 360 / 15);

} // namespace

ArchiveNotice::ArchiveNotice(QWidget *parent) : QLabel(parent), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("lblNotice"));
    setGeometry(NoticeGeometry);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    Look::styleLabel(this, Look::fieldText());
    setFont(Look::fittedFont(QString(), size(), NoticePointSize));
    hide();
    m_timer->setObjectName(QStringLiteral("noticeTimer"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(ShownMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
}

QString ArchiveNotice::textFor(const QString &archiveName, std::optional<qsizetype> saves)
{
    const QString written = QStringLiteral("Archiv \u201E%1\u201C geschrieben").arg(archiveName);
    if (!saves)
        return written + QLatin1Char('.');
    if (*saves == 1)
        return written + QStringLiteral(": 1 Spielstand.");
    return written + QStringLiteral(": %1 Spielstände.").arg(*saves);
}

QString ArchiveNotice::waitingTextFor(const QString &archiveName)
{
    return QStringLiteral("Archiv \u201E%1\u201C wartet auf ein anderes Programm \u2026")
        .arg(archiveName);
}

void ArchiveNotice::showLine(const QString &name,
                             const std::function<QString(const QString &)> &text)
{
    const QString whole = text(name);
    const QFontMetrics metrics(font());
    QString shown = whole;
    if (metrics.horizontalAdvance(whole) > width()) {
        // The archive's name gives up its middle; the rest of the line stays whole.
        const int room = width() - metrics.horizontalAdvance(text(QString()));
        shown = text(metrics.elidedText(name, Qt::ElideMiddle, std::max(room, 0)));
    }
    setText(shown);
    setToolTip(shown == whole ? QString() : whole);
    setAccessibleName(whole);
    show();
}

void ArchiveNotice::announce(const QString &archivePath, std::optional<qsizetype> saves)
{
    m_waitingFor.clear();
    showLine(QFileInfo(archivePath).fileName(),
             [saves](const QString &name) { return textFor(name, saves); });
    m_timer->start();
}

void ArchiveNotice::announceWaiting(const QString &archivePath)
{
    m_waitingFor = archivePath;
    m_timer->stop();
    showLine(QFileInfo(archivePath).fileName(), &ArchiveNotice::waitingTextFor);
}

void ArchiveNotice::withdraw(const QString &archivePath)
{
    if (m_waitingFor.isEmpty() || m_waitingFor != archivePath)
        return;
    m_waitingFor.clear();
    hide();
}
