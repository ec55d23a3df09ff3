#pragma once

#include <QString>

namespace grevmir {

// The archive name proposed for a save's description: the text after the first underscore from
// the second character on (or the whole description), then ".zip". Where that leaves nothing in
// front of ".zip", which would name a hidden file, the save's own name stands in, with ".zip" in
// place of its ".sav". Characters a Windows file name cannot hold become '_'.
QString archiveNameFor(const QString &description, const QString &saveName);

} // namespace grevmir
