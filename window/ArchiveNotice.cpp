/*
 * Draws one label that serves archive messages and a running job's progress in turn. With no job
 * running, announce and announceWaiting show their line at once; between beginProgress and
 * endProgress they store a closure in m_pendingArchive instead, a newer one replacing the older.
 * endProgress first clears m_inProgress, then settles what the label shows next. m_timer ends
 * written lines and notes, while m_progressDelay keeps short jobs unseen. Both line helpers set
 * geometry, mail button and margins anew, so either can follow the other.
 */
#include "window/ArchiveNotice.h"

#include "ui/Look.h"
#include "ui/ToolTipText.h"
#include "window/Commands.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace grevmir {

namespace {

const qreal NoticePointSize = 12.0;

// Below Drive1 and left of lblVersion, where the window has nothing, in twips (15 to a pixel).
const QRect NoticeGeometry(720 / 15, 6300 / 15, 5640 / 15, 360 / 15);
// "abbrechen" at the notice's right end, inside it.
const QRect CancelGeometry(4200 / 15, 0, 1440 / 15, 360 / 15);
// The mail button takes this size too.
const qreal CancelPointSize = 10.0;
// "Per E-Mail senden" at the notice's right end, in a row below the written line, which keeps
// its whole width; the window has nothing there either.
const QRect MailGeometry(3840 / 15, 360 / 15, 1800 / 15, 360 / 15);

} // namespace

ArchiveNotice::ArchiveNotice(QWidget *parent) : QLabel(parent), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("lblNotice"));
    setGeometry(NoticeGeometry);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    Look::styleLabel(this, Look::fieldText());
    // The font is fitted to size(), so the geometry has to be set before this.
    setFont(Look::fittedFont(QString(), size(), NoticePointSize));
    hide();
    m_timer->setObjectName(QStringLiteral("noticeTimer"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(ShownMilliseconds);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // The button goes with its line, the keyboard back to the window's controls.
        if (m_mail->hasFocus())
            focusNextChild();
        hide();
    });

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
    m_mail = Look::createButton(this, QStringLiteral("cmdMailArchive"), Commands::mailCaption(),
                                MailGeometry, CancelPointSize);
    m_mail->setAutoDefault(false);
    m_mail->hide();
    connect(m_mail, &QPushButton::clicked, this, [this] {
        // Waiting lines, notes and progress clear m_announced, so a click has a path to send only
        // beside a written line.
        if (!m_announced.isEmpty())
            emit mailRequested(m_announced);
    });
}

// Without a count the sentence ends after the name; 1 takes the singular, and 0 falls through to
// "0 Spielstände".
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

void ArchiveNotice::showArchiveLine(const QString &name,
                                    const std::function<QString(const QString &)> &text,
                                    bool offerMail)
{
    // Two rows of 24 pixels with the mail button, one without; the width is 376 either way.
    setGeometry(offerMail ? NoticeGeometry.adjusted(0, 0, 0, MailGeometry.height())
                          : NoticeGeometry);
    m_mail->setVisible(offerMail);
    const QString whole = text(name);
    const QFontMetrics metrics(font());
    QString shown = whole;
    if (metrics.horizontalAdvance(whole) > width()) {
        // The archive's name gives up its middle; the rest of the line stays whole.
        const int nameRoom = width() - metrics.horizontalAdvance(text(QString()));
        // If the fixed words take 200 of the 376 pixels, the name gets 176; where they alone are
        // too wide, the negative room becomes 0.
        shown = text(metrics.elidedText(name, Qt::ElideMiddle, std::max(nameRoom, 0)));
    }
    // The bottom margin covers the button's row, 48 - 24 = 24 pixels, so the text stays centred in
    // the upper row; a one-row notice gets 0.
    setContentsMargins(0, 0, 0, height() - NoticeGeometry.height());
    setText(shown);
    setToolTip(shown == whole ? QString() : ToolTipText::plain(whole));
    setAccessibleName(whole);
    show();
}

void ArchiveNotice::announce(const QString &archivePath, std::optional<qsizetype> saves,
                             bool offerMail)
{
    // Cleared even while a job runs, so that a later withdraw for this path does not discard the
    // written line held below.
    m_waitingFor.clear();
    if (m_inProgress) {
        // Holds its own copies, as it runs only in endProgress, after this call has returned.
        m_pendingArchive = [this, archivePath, saves, offerMail] {
            announce(archivePath, saves, offerMail);
        };
        return;
    }
    m_announced = offerMail ? archivePath : QString();
    showArchiveLine(
        QFileInfo(archivePath).fileName(),
        [saves](const QString &name) { return textFor(name, saves); }, offerMail);
    m_timer->start();
}

void ArchiveNotice::announceWaiting(const QString &archivePath)
{
    m_waitingFor = archivePath;
    if (m_inProgress) {
        m_pendingArchive = [this, archivePath] { announceWaiting(archivePath); };
        return;
    }
    // A timer left from an earlier notice would hide the waiting line, which has no time limit of
    // its own.
    m_timer->stop();
    m_announced.clear();
    showArchiveLine(QFileInfo(archivePath).fileName(), &ArchiveNotice::waitingTextFor, false);
}

void ArchiveNotice::withdraw(const QString &archivePath)
{
    // Only the archive last announced as waiting matches; a written line, or another archive's
    // waiting, is left alone.
    if (m_waitingFor.isEmpty() || m_waitingFor != archivePath)
        return;
    m_waitingFor.clear();
    if (m_inProgress) {
        m_pendingArchive = nullptr;
        return;
    }
    hide();
}

void ArchiveNotice::beginProgress()
{
    m_inProgress = true;
    // The previous job's text must not appear if the delay runs out before the first setProgress.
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
    // A single-shot timer is already inactive when it emits timeout, so this is true from then on;
    // earlier, setProgress only stores its text.
    return m_inProgress && !m_progressDelay->isActive();
}

void ArchiveNotice::showProgressNow()
{
    if (!m_inProgress)
        return;
    // The timeout of an earlier notice would otherwise hide the progress.
    m_timer->stop();
    m_announced.clear();
    m_cancel->show();
    showLine(m_progress, width() - m_cancel->width());
    show();
}

void ArchiveNotice::endProgress(const QString &note)
{
    // Read first, since clearing m_inProgress makes showsProgress false.
    const bool shown = showsProgress();
    m_inProgress = false;
    m_progressDelay->stop();
    m_cancel->hide();
    // Gives back the strip kept free for the cancel button; a line with the mail button that
    // outlived a short job keeps its 24 pixels at the bottom.
    setContentsMargins(0, 0, 0, height() - NoticeGeometry.height());
    // Emptied before it is called; as m_inProgress is already false, the closure shows its line
    // rather than storing itself again.
    const std::function<void()> archive = std::exchange(m_pendingArchive, nullptr);
    if (!note.isEmpty()) {
        m_announced.clear();
        showLine(note, width());
        show();
        m_timer->start();
    } else if (archive) {
        archive();
    } else if (shown) {
        // A job that ended within the delay skips this, so an earlier line stays up with its timer
        // still running.
        hide();
    }
}

void ArchiveNotice::showLine(const QString &whole, int room)
{
    setGeometry(NoticeGeometry);
    m_mail->hide();
    const QFontMetrics metrics(font());
    QString shown = whole;
    if (metrics.horizontalAdvance(whole) > room) {
        // What follows the last ": " is the count, which stays whole; what comes before it, the
        // archive's name first, gives up its middle.
        const qsizetype colon = whole.lastIndexOf(QStringLiteral(": "));
        // For "abc: 5" this is ": 5" and "abc" gets shortened; without a ": " it is empty and the
        // line is elided as one piece.
        const QString end = colon < 0 ? QString() : whole.mid(colon);
        const int headRoom = room - metrics.horizontalAdvance(end);
        // The head needs room for at least the ellipsis; failing that, the count is not spared
        // either.
        if (colon > 0 && headRoom >= metrics.horizontalAdvance(QChar(0x2026)))
            shown = metrics.elidedText(whole.left(colon), Qt::ElideMiddle, headRoom) + end;
        else
            shown = metrics.elidedText(whole, Qt::ElideMiddle, room);
    }
    // The right margin keeps the text off the cancel button and is 0 for a note; the zero bottom
    // margin undoes that of a line with the mail button.
    setContentsMargins(0, 0, width() - room, 0);
    setText(shown);
    setToolTip(shown == whole ? QString() : ToolTipText::plain(whole));
    setAccessibleName(whole);
}

bool ArchiveNotice::eventFilter(QObject *watched, QEvent *event)
{
    // Escape on the button cancels the job, not the program as elsewhere in the window.
    if (watched == m_cancel && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            emit cancelRequested();
            // Consumes the key, so neither the button nor its parents see it.
            return true;
        }
    }
    return QLabel::eventFilter(watched, event);
}

} // namespace grevmir
