/*
 * Saves PATH before pointing it at a new temporary folder, and restores it while that folder still
 * exists.
 */
#include "tests/actions/NoMailOnPath.h"

#include <QDir>
#include <QTemporaryDir>

namespace grevmir {

NoMailOnPath::NoMailOnPath() : m_folder(std::make_unique<QTemporaryDir>()), m_path(qgetenv("PATH"))
{
    qputenv("PATH", QDir::toNativeSeparators(m_folder->path()).toLocal8Bit());
}

NoMailOnPath::~NoMailOnPath()
{
    qputenv("PATH", m_path);
}

} // namespace grevmir
