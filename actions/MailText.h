#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace grevmir {

// What the message that carries a save on tells of it, as the summary shows it.
struct MailSummary
{
    QString description;
    QString map;
    QString round;
    QString lastMover;
    // One line for each player, with the slot's number ("1. Anna").
    QStringList players;
    // The address of the player who moves next, where Spieler.txt knows it.
    std::optional<QString> nextAddress;
};

// "Grevmir: DESCRIPTION, Runde N", on one line.
QString mailSubject(const MailSummary &summary);
// A short German note with the summary, one player a line.
QString mailBody(const MailSummary &summary);
// The address of the player who moves next; none where it is not known.
std::optional<QString> addressForNextPlayer(const MailSummary &summary);

} // namespace grevmir
