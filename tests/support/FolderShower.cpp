/*
 * Registers itself for file URLs, so that QDesktopServices::openUrl calls show instead of the
 * desktop.
 */
#include "tests/support/FolderShower.h"

#include <QDesktopServices>

namespace grevmir {

FolderShower::FolderShower()
{
    // Qt calls the slot by this name, so renaming show means changing the string.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "show");
}

FolderShower::~FolderShower()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void FolderShower::show(const QUrl &url)
{
    shown.append(url);
}

} // namespace grevmir
