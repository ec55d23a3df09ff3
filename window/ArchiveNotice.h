#pragma once

#include <QLabel>
#include <QString>

#include <functional>
#include <optional>

class QPushButton;
class QTimer;

namespace grevmir {

// The word on an archive being written: one line in the free strip at the window's foot that
// names the archive and how many saves it now holds by the archiver's report, and goes by itself
// after a few seconds; while the archiver waits for another one, the line says so until the
// archive is written or the archiver fails. It takes no focus and no click, and covers no
// control; a name too long for it loses its middle, and the whole line stays in the notice's
// tooltip. Below the line of an archive that "Datei zippen" wrote, a button "Per E-Mail senden"
// sends that archive on; it goes with the line.
// While a job runs for longer than a moment, the notice shows its progress instead, with a button
// "abbrechen" that cancels it (Escape there cancels too); only then can the notice take the focus.
class ArchiveNotice : public QLabel
{
    Q_OBJECT

public:
    explicit ArchiveNotice(QWidget *parent);

    // Shows the notice for the archive written at archivePath that holds saves saves (without a
    // count where the archiver gave none); a notice already shown gives way to it and its time
    // starts again.
    // offerMail: a button "Per E-Mail senden" beside the line mails that archive on.
    void announce(const QString &archivePath, std::optional<qsizetype> saves,
                  bool offerMail = false);
    // Shows that the archiver for archivePath waits for another one, until it ends.
    void announceWaiting(const QString &archivePath);
    // The archiver for archivePath has failed: its waiting notice goes.
    void withdraw(const QString &archivePath);

    // "Archiv „NAME“ geschrieben: N Spielstände." (one "Spielstand"); without the count where
    // the archiver gave none.
    static QString textFor(const QString &archiveName, std::optional<qsizetype> saves);
    // "Archiv „NAME“ wartet auf ein anderes Programm …": another archiver, or whatever holds the
    // folders turn
    static QString waitingTextFor(const QString &archiveName);

    // How long a notice stays.
    static constexpr int ShownMilliseconds = 6000;

    // A job has started: its progress shows once it has run for ProgressDelayMilliseconds, so
    // that short work passes without a word. An archive notice meanwhile waits for its end.
    void beginProgress();
    // The job's progress line now.
    void setProgress(const QString &text);
    // The job has ended: note shows as a notice that goes by itself; without one, the notice
    // shows what it showed before, or nothing.
    void endProgress(const QString &note);
    bool showsProgress() const;

    static constexpr int ProgressDelayMilliseconds = 500;

signals:
    // The player pressed "abbrechen".
    void cancelRequested();
    // The player pressed "Per E-Mail senden" beside the line of the archive at archivePath.
    void mailRequested(const QString &archivePath);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows text(name), the archive's name losing its middle where the whole does not fit.
    // offerMail: with "Per E-Mail senden" below it.
    void showArchiveLine(const QString &name, const std::function<QString(const QString &)> &text,
                         bool offerMail);
    // Shows whole in room pixels from the left; where it does not fit, the part before its
    // count loses its middle.
    void showLine(const QString &whole, int room);
    void showProgressNow();

    QTimer *m_timer = nullptr;
    QString m_waitingFor; // the archive whose waiting the notice shows; empty when none
    QTimer *m_progressDelay = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_mail = nullptr;
    QString m_announced; // the archive whose written line shows; empty when none
    bool m_inProgress = false;
    QString m_progress;
    // The archive notice that came while a job ran, shown once it has ended.
    std::function<void()> m_pendingArchive;
};

} // namespace grevmir
