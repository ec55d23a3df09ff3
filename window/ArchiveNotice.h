#pragma once

#include <QLabel>
#include <QString>

#include <functional>
#include <optional>

class QTimer;

// The word on an archive being written: one line in the free strip at the window's foot that
// names the archive and how many saves it now holds by the archiver's report, and goes by itself
// after a few seconds; while the archiver waits for another one, the line says so until the
// archive is written or the archiver fails. It takes no focus and no click, and covers no
// control; a name too long for it loses its middle, and the whole line stays in the notice's
// tooltip.
class ArchiveNotice : public QLabel
{
    Q_OBJECT

public:
    explicit ArchiveNotice(QWidget *parent);

    // Shows the notice for the archive written at archivePath that holds saves saves (without a
    // count where the archiver gave none); a notice already shown gives way to it and its time
    // starts again.
    void announce(const QString &archivePath, std::optional<qsizetype> saves);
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

private:
    // Shows text(name), the archive's name losing its middle where the whole does not fit.
    void showLine(const QString &name, const std::function<QString(const QString &)> &text);

    QTimer *m_timer = nullptr;
    QString m_waitingFor; // the archive whose waiting the notice shows; empty when none
};
