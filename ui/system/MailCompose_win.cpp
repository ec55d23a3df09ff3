#include "ui/system/MailCompose.h"

namespace grevmir {

namespace MailCompose {

QString composerName()
{
    return QStringLiteral("Simple MAPI");
}

QString missingReason()
{
    return QStringLiteral("Diese Ausgabe für Windows öffnet noch kein E-Mail-Programm.");
}

bool isPlainAddress(const QString &address)
{
    if (address.isEmpty() || !address.contains(QLatin1Char('@')))
        return false;
    for (const QChar c : address) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSpace())
            return false;
    }
    return true;
}

// The compose window through Simple MAPI is not built yet: the player attaches the archive by
// hand from the folder that opens.
bool prepare(QProcess &, const MailMessage &)
{
    return false;
}

} // namespace MailCompose

} // namespace grevmir
