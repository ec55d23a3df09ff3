#pragma once

#include <QFile>
#include <QString>

#include <memory>

namespace grevmir {

// Takes from this process the right to read a folder's entries, as a folder without read
// permission does for an ordinary user, and gives it back at the latest at its end. Where the
// system does not let a test do that, unavailable() says why and the folder stays as it was.
class UnreadableFolder
{
public:
    explicit UnreadableFolder(const QString &folder);
    ~UnreadableFolder();
    UnreadableFolder(const UnreadableFolder &) = delete;
    UnreadableFolder &operator=(const UnreadableFolder &) = delete;

    // Empty when the folder cannot be read now, else why not.
    const QString &unavailable() const { return m_unavailable; }
    // Makes the folder readable again.
    void restore();

private:
    struct Privileges;

    QString m_folder;
    QString m_unavailable;
    QFile::Permissions m_permissions;
    bool m_taken = false;
    // Root's privileges that read past permissions, set aside while the folder is unreadable.
    std::unique_ptr<Privileges> m_privileges;
};

} // namespace grevmir
