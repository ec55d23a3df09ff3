#pragma once

#include <QLabel>
#include <QString>

#include <optional>

class QTimer;

// The word after an archive is written: one line in the free strip at the window's foot that
// names the archive and how many saves it now holds, and goes by itself after a few seconds.
// It takes no focus and no click, and covers no control; a name too long for it loses its
// middle, and the whole line stays in the notice's tooltip.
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

private:
    QTimer *m_timer = nullptr;
};
