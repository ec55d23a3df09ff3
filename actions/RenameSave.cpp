#include "RenameSave.h"

#include "JoinPath.h"

#include <QDir>

#ifdef _WIN32
#include <windows.h>
#else
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif
#endif

namespace {

#ifdef _WIN32

QString separators()
{
    return QStringLiteral("\\/");
}

// Hidden is an attribute here, which a rename does not set.
bool hiddenByName(const QString &)
{
    return false;
}

std::error_code lastError()
{
    return std::error_code(static_cast<int>(GetLastError()), std::system_category());
}

std::error_code invalidName()
{
    return std::error_code(ERROR_INVALID_NAME, std::system_category());
}

std::error_code renameWithoutReplacing(const QString &from, const QString &to)
{
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    // Without MOVEFILE_REPLACE_EXISTING an existing target is an error, not a victim.
    if (!MoveFileExW(source.c_str(), target.c_str(), 0))
        return lastError();
    return {};
}

#else

QString separators()
{
    return QStringLiteral("/");
}

// The file list leaves out dot files, so such a name would make the save vanish from view.
bool hiddenByName(const QString &name)
{
    return name.startsWith(QLatin1Char('.'));
}

std::error_code lastError()
{
    return std::error_code(errno, std::generic_category());
}

std::error_code invalidName()
{
    return std::make_error_code(std::errc::invalid_argument);
}

bool unsupported(int error)
{
    return error == EINVAL || error == ENOSYS;
}

bool noHardLinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP;
}

// The system call directly: older C libraries have no wrapper for it.
int renameNoReplace(const char *from, const char *to)
{
#ifdef SYS_renameat2
    return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE));
#else
    errno = ENOSYS;
    return -1;
#endif
}

std::error_code renameWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (renameNoReplace(source.constData(), target.constData()) == 0)
        return {};
    if (!unsupported(errno))
        return lastError();

    // The file system cannot rename without replacing; a hard link can never replace either.
    if (link(source.constData(), target.constData()) == 0) {
        if (unlink(source.constData()) != 0) {
            const std::error_code error = lastError();
            unlink(target.constData());
            return error;
        }
        return {};
    }
    if (!noHardLinks(errno))
        return lastError();

    // Neither is supported (some network and FUSE file systems): look before renaming, the best
    // such a file system allows.
    struct stat info;
    if (lstat(target.constData(), &info) == 0)
        return std::make_error_code(std::errc::file_exists);
    if (errno != ENOENT)
        return lastError();
    if (std::rename(source.constData(), target.constData()) != 0)
        return lastError();
    return {};
}

#endif

bool isPlainName(const QString &name)
{
    if (name.isEmpty() || hiddenByName(name))
        return false;
    for (QChar separator : separators()) {
        if (name.contains(separator))
            return false;
    }
    return true;
}

} // namespace

std::error_code renameSave(const QString &folder, const QString &oldName, const QString &newName)
{
    if (!isPlainName(newName))
        return invalidName();
    return renameWithoutReplacing(joinPath(folder, oldName), joinPath(folder, newName));
}
