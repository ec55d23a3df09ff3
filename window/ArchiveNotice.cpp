#include "ArchiveNotice.h"

#include "Look.h"
#include "NativePath.h"
#include "ToolTipText.h"
#include "ZipEntries.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

const qreal NoticePointSize = 12.0;

// Below Drive1 and left of lblVersion, where the window has nothing, in twips (15 to a pixel).
const QRect NoticeGeometry(720 / 15, 6300 / 15, 5640 / 15, 360 / 15);
// "abbrechen" at the notice's right end, inside it.
const QRect CancelGeometry(4200 / 15, 0, 1440 / 15, 360 / 15);
const qreal CancelPointSize = 10.0;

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

    m_progressDelay = new QTimer(this);
    m_progressDelay->setObjectName(QStringLiteral("noticeProgressDelay"));
    m_progressDelay->setSingleShot(true);
    m_progressDelay->setInterval(ProgressDelayMilliseconds);
    connect(m_progressDelay, &QTimer::timeout, this, &ArchiveNotice::showProgressNow);
    m_cancel = Look::createButton(this, QStringLiteral("cmdCancelJob"),
                                  QStringLiteral("&abbrechen"), CancelGeometry, CancelPointSize);
    m_cancel->setAutoDefault(false);
    m_cancel->installEventFilter(this);
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, &ArchiveNotice::cancelRequested);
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
    if (m_inProgress) {
        m_pendingArchive = archivePath;
        return;
    }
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

void ArchiveNotice::beginProgress()
{
    m_inProgress = true;
    m_progress.clear();
    m_progressDelay->start();
}

void ArchiveNotice::setProgress(const QString &text)
{
    m_progress = text;
    if (showsProgress())
        showProgressNow();
}

bool ArchiveNotice::showsProgress() const
{
    return m_inProgress && !m_progressDelay->isActive();
}

void ArchiveNotice::showProgressNow()
{
    if (!m_inProgress)
        return;
    m_timer->stop();
    m_cancel->show();
    showLine(m_progress, width() - m_cancel->width());
    show();
}

void ArchiveNotice::endProgress(const QString &note)
{
    const bool shown = showsProgress();
    m_inProgress = false;
    m_progressDelay->stop();
    m_cancel->hide();
    setContentsMargins(0, 0, 0, 0);
    const QString archive = std::exchange(m_pendingArchive, QString());
    if (!note.isEmpty()) {
        showLine(note, width());
        show();
        m_timer->start();
    } else if (!archive.isEmpty()) {
        announce(archive);
    } else if (shown) {
        hide();
    }
}

void ArchiveNotice::showLine(const QString &whole, int room)
{
    const QString shown = QFontMetrics(font()).elidedText(whole, Qt::ElideMiddle, room);
    setContentsMargins(0, 0, width() - room, 0);
    setText(shown);
    setToolTip(shown == whole ? QString() : whole);
    setAccessibleName(whole);
}

bool ArchiveNotice::eventFilter(QObject *watched, QEvent *event)
{
    // Escape on the button cancels the job, not the program as elsewhere in the window.
    if (watched == m_cancel && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            emit cancelRequested();
            return true;
        }
    }
    return QLabel::eventFilter(watched, event);
}
