#pragma once

#include <QLabel>
#include <QString>

#include <optional>

class QPushButton;
class QTimer;

// The word after an archive is written: one line in the free strip at the window's foot that
// names the archive and how many saves it now holds, and goes by itself after a few seconds.
// It takes no focus and no click, and covers no control; a name too long for it loses its
// middle, and the whole line stays in the notice's tooltip.
// While a job runs for longer than a moment, the notice shows its progress instead, with a button
// "abbrechen" that cancels it (Escape there cancels too); only then can the notice take the focus.
class ArchiveNotice : public QLabel
{
    Q_OBJECT

public:
    explicit ArchiveNotice(QWidget *parent);

    // Shows the notice for the archive at archivePath, counting its saves now; a notice already
    // shown gives way to it and its time starts again.
    void announce(const QString &archivePath);

    // "Archiv „NAME“ geschrieben: N Spielstände." (one "Spielstand"); without the count where
    // the archive could not be read.
    static QString textFor(const QString &archiveName, std::optional<qsizetype> saves);
    // The entries of the archive whose names end in ".sav", any case; none when it is no ZIP
    // archive that can be read.
    static std::optional<qsizetype> savesIn(const QString &archivePath);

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showLine(const QString &whole, int room);
    void showProgressNow();

    QTimer *m_timer = nullptr;
    QTimer *m_progressDelay = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_inProgress = false;
    QString m_progress;
    // An archive written while a job ran.
    QString m_pendingArchive;
};
