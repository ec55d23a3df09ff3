#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace grevmir {

// The German lines of a drop onto the window: what the drop is doing or did (FailureText says why
// a file was not brought in). Names show as they are.
class DropText
{
public:
    // "Post.zip wird ausgepackt: 120 von 1.000 Spielständen"; without the count until it is known.
    static QString unpacking(const QString &archive, qsizetype done,
                             std::optional<qsizetype> total);
    static QString copying(qsizetype done, qsizetype total);
    // What a cancelled drop brought in, of the saves it knew of: of archives only, of copies
    // only, or of both.
    static QString cancelled(bool archives, bool copies, qsizetype done, qsizetype total);

    // The question what becomes of dropped saves whose names the folder has already; it names
    // the first ten of them, and its answer holds for all.
    static QString takenQuestion(const QStringList &names);
    // The question whether to bring files named to the program into the open folder, as a drop
    // would; archive: the one file is an archive.
    static QString openOffer(const QStringList &names, bool archive, const QString &folder);
    // The first ten names a line, then how many more.
    static QString nameLines(const QStringList &names);

    // A number as German writes it, "1.000".
    static QString number(qsizetype value);
};

} // namespace grevmir
