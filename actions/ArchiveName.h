#pragma once

#include <QString>

// The archive name proposed for a save's description: the text after the first underscore from
// the second character on (or the whole description), characters a Windows file name cannot hold
// replaced by '_', then ".zip".
QString archiveNameFor(const QString &description);
