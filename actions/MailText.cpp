#include "actions/MailText.h"

namespace grevmir {

namespace {

// The texts come from a save another player mailed: a line break or a control character in one
// would start a line or a header field of its own in the message.
QString oneLine(const QString &text)
{
    QString line = text;
    for (QChar &c : line) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar(0x2028) || c == QChar(0x2029))
            c = QLatin1Char(' ');
    }
    return line.trimmed();
}

} // namespace

QString mailSubject(const MailSummary &summary)
{
    return QStringLiteral("Grevmir: %1, Runde %2")
        .arg(oneLine(summary.description), oneLine(summary.round));
}

QString mailBody(const MailSummary &summary)
{
    QStringList lines{QStringLiteral("Hallo,"),
                      QString(),
                      QStringLiteral("anbei der Spielstand zum nächsten Zug."),
                      QString(),
                      QStringLiteral("Spiel: ") + oneLine(summary.description),
                      QStringLiteral("Karte: ") + oneLine(summary.map),
                      QStringLiteral("Runde: ") + oneLine(summary.round),
                      QStringLiteral("Zuletzt gezogen: ") + oneLine(summary.lastMover),
                      QStringLiteral("Spieler:")};
    for (const QString &player : summary.players)
        lines.append(QStringLiteral("  ") + oneLine(player));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

std::optional<QString> addressForNextPlayer(const MailSummary &summary)
{
    return summary.nextAddress;
}

} // namespace grevmir
