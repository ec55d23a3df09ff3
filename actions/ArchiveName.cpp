#include "ArchiveName.h"

QString archiveNameFor(const QString &description)
{
    return description + QStringLiteral(".zip"); // placeholder until the dialog is built
}
