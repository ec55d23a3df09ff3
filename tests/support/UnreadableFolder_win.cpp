#include "tests/support/UnreadableFolder.h"

namespace grevmir {

struct UnreadableFolder::Privileges
{
};

UnreadableFolder::UnreadableFolder(const QString &folder)
    : m_folder(folder),
      // Its read-only attribute does not keep anyone from listing a folder.
      m_unavailable(
          QStringLiteral("a folder cannot be made unreadable here without access control lists"))
{
}

UnreadableFolder::~UnreadableFolder() = default;

void UnreadableFolder::restore() {}

} // namespace grevmir
