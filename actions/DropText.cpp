/*
 * Words the German lines for files dropped onto the window: what is being done, what to ask, and
 * how far a cancelled drop came. The functions keep no state and build their text from their
 * arguments alone. Counts go through number for German digit grouping, and lists of files go
 * through nameLines, which caps them at ten. Singular or plural is chosen by whether the total, or
 * the list's size, is exactly 1.
 */
#include "actions/DropText.h"

#include "ui/FailureBox.h"

#include <QLocale>

#include <algorithm>

namespace grevmir {

namespace {

// "von 1.000 Spielständen", "von 1 Spielstand".
QString ofSaves(qsizetype done, qsizetype total)
{
    // The noun follows total, not done: 1 of 1000 reads "1 von 1.000 Spielständen", and a total of
    // 0 takes the plural too.
    return QStringLiteral("%1 von %2 %3")
        .arg(DropText::number(done), DropText::number(total),
             total == 1 ? QStringLiteral("Spielstand") : QStringLiteral("Spielständen"));
}

} // namespace

QString DropText::nameLines(const QStringList &names)
{
    constexpr qsizetype MostNamed = 10;
    // The minimum keeps first within the list: 3 names give 3 lines, while 12 give 10 lines and
    // one more for the other 2.
    QString text = names.first(std::min(names.size(), MostNamed)).join(QLatin1Char('\n'));
    if (names.size() > MostNamed)
        text += QLatin1Char('\n') + FailureBox::moreLinesText(names.size() - MostNamed);
    return text;
}

QString DropText::openOffer(const QStringList &names, bool archive, const QString &folder)
{
    if (names.size() == 1) {
        // Name and folder go in by one arg call, so a "%2" inside a file name is not taken for a
        // place to fill.
        return (archive ? QStringLiteral("Die Spielst\u00e4nde des Archivs %1 in den Ordner %2 "
                                         "auspacken?")
                        : QStringLiteral("Den Spielstand %1 in den Ordner %2 kopieren?"))
            .arg(names.front(), folder);
    }
    // archive counts only for a single file; a longer list may mix both kinds, so this wording
    // covers both. The names are appended after arg has run, which leaves percent signs in them
    // alone.
    return QStringLiteral("Diese %1 Dateien in den Ordner %2 \u00fcbernehmen? Spielst\u00e4nde "
                          "werden kopiert, Archive ausgepackt.\n")
               .arg(number(names.size()), folder) +
           nameLines(names);
}

QString DropText::takenQuestion(const QStringList &names)
{
    QString text;
    if (names.size() == 1) {
        text = QStringLiteral("Die Datei %1 gibt es in diesem Ordner schon.").arg(names.front());
    } else {
        text = QStringLiteral("Diese %1 Dateien gibt es in diesem Ordner schon:\n")
                   .arg(number(names.size())) +
               nameLines(names);
    }
    // The text holds file names by now, so this part is only appended; a further arg would fill a
    // "%1" in a name.
    text += names.size() == 1
                ? QStringLiteral("\n\n\u201eErsetzen\u201c legt die alte in den Papierkorb, "
                                 "\u201eBeide behalten\u201c bringt die neue unter einem Namen "
                                 "mit ihrer Runde dazu.")
                : QStringLiteral("\n\nDie Wahl gilt f\u00fcr alle: \u201eErsetzen\u201c legt "
                                 "die alten in den Papierkorb, \u201eBeide behalten\u201c bringt "
                                 "die neuen unter Namen mit ihrer Runde dazu.");
    return text;
}

QString DropText::number(qsizetype value)
{
    // The locale is fixed, so the grouping does not change with the system's language.
    return QLocale(QLocale::German).toString(static_cast<qlonglong>(value));
}

QString DropText::unpacking(const QString &archive, qsizetype done, std::optional<qsizetype> total)
{
    // Only a missing total leaves out the count; a total of 0 is known and reads "0 von 0
    // Spielständen".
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
    // Reached when both flags are set, and also when neither is.
    return QStringLiteral("Abgebrochen: %1 übernommen.").arg(ofSaves(done, total));
}

} // namespace grevmir
