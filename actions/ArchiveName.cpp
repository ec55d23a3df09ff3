#include "actions/ArchiveName.h"

#include "ui/QtSaveName.h"

namespace grevmir {

namespace {

// The proposal comes from a save another player mailed: it must stay a plain file name on every
// platform, so nothing in it may act as a separator, drive, wildcard or control character.
bool fitsWindowsFileName(QChar c)
{
    if (c.unicode() < 0x20)
        return false;
    return !QStringLiteral("\\/:*?\"<>|").contains(c);
}

} // namespace

QString archiveNameFor(const QString &description, const QString &saveName)
{
    // An underscore in the first position never counts.
    const qsizetype underscore = description.indexOf(QLatin1Char('_'), 1);
    QString base = underscore < 0 ? description : description.mid(underscore + 1);
    if (base.isEmpty()) {
        base = saveName;
        if (isSaveName(base))
            base.chop(saveExtension().size());
    }
    for (QChar &c : base) {
        if (!fitsWindowsFileName(c))
            c = QLatin1Char('_');
    }
    return base + QStringLiteral(".zip");
}

} // namespace grevmir
