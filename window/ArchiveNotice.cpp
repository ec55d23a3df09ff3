#include "ArchiveNotice.h"

#include "Look.h"
#include "NativePath.h"
#include "ToolTipText.h"
#include "ZipEntries.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const qreal NoticePointSize = 12.0;

// Below Drive1 and left of lblVersion, where the window has nothing, in twips (15 to a pixel).
const QRect NoticeGeometry(720 / 15, 6300 / 15, 5640 / 15, 360 / 15);

bool namesSave(const std::string &name)
{
    static const std::string ending = ".sav";
    if (name.size() < ending.size())
        return false;
    return std::equal(ending.begin(), ending.end(), name.end() - 4, [](char a, char b) {
        return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
    });
}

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

std::optional<qsizetype> ArchiveNotice::savesIn(const QString &archivePath)
{
    std::vector<std::string> names;
    if (grevmir::readZipEntryNames(nativePath(archivePath), names))
        return std::nullopt;
    return static_cast<qsizetype>(std::count_if(names.begin(), names.end(), namesSave));
}

void ArchiveNotice::announce(const QString &archivePath)
{
    const QString name = QFileInfo(archivePath).fileName();
    const std::optional<qsizetype> saves = savesIn(archivePath);
    const QString whole = textFor(name, saves);
    const QFontMetrics metrics(font());
    QString shown = whole;
    if (metrics.horizontalAdvance(whole) > width()) {
        // The archive's name gives up its middle; the rest of the line stays whole.
        const int room = width() - metrics.horizontalAdvance(textFor(QString(), saves));
        shown = textFor(metrics.elidedText(name, Qt::ElideMiddle, std::max(room, 0)), saves);
    }
    setText(shown);
    setToolTip(shown == whole ? QString() : ToolTipText::plain(whole));
    setAccessibleName(whole);
    show();
    m_timer->start();
}
