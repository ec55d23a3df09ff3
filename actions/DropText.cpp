#include "actions/DropText.h"

#include <QLocale>

namespace grevmir {

namespace {

// "von 1.000 Spielständen", "von 1 Spielstand".
QString ofSaves(qsizetype done, qsizetype total)
{
    return QStringLiteral("%1 von %2 %3")
        .arg(DropText::number(done), DropText::number(total),
             total == 1 ? QStringLiteral("Spielstand") : QStringLiteral("Spielständen"));
}

} // namespace

QString DropText::number(qsizetype value)
{
    return QLocale(QLocale::German).toString(static_cast<qlonglong>(value));
}

QString DropText::unpacking(const QString &archive, qsizetype done, std::optional<qsizetype> total)
{
    if (!total)
        return QStringLiteral("%1 wird ausgepackt \u2026").arg(archive);
    return QStringLiteral("%1 wird ausgepackt: %2").arg(archive, ofSaves(done, *total));
}

QString DropText::copying(qsizetype done, qsizetype total)
{
    if (total == 1)
        return QStringLiteral("Spielstand wird kopiert: %1 von 1").arg(number(done));
    return QStringLiteral("Spielstände werden kopiert: %1 von %2").arg(number(done), number(total));
}

QString DropText::cancelled(bool archives, bool copies, qsizetype done, qsizetype total)
{
    if (archives && !copies)
        return QStringLiteral("Auspacken abgebrochen: %1 ausgepackt.").arg(ofSaves(done, total));
    if (copies && !archives)
        return QStringLiteral("Kopieren abgebrochen: %1 kopiert.").arg(ofSaves(done, total));
    return QStringLiteral("Abgebrochen: %1 übernommen.").arg(ofSaves(done, total));
}

} // namespace grevmir
