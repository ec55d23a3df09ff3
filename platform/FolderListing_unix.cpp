/*
 * Reads a folder one entry at a time and hands visit the folders and regular files among them.
 * Each name is filtered, classified by kindOf, decoded into one reused string and then passed on.
 * The listing ends on the first null from readdir, where errno tells the end of the folder from a
 * failure.
 */
#include "platform/FolderListing.h"

#include "platform/LastError.h"
#include "save/Text.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>
#include <string_view>

namespace grevmir {

namespace {

struct DirCloser
{
    void operator()(DIR *dir) const { ::closedir(dir); }
};

enum class Kind { Folder, File, Other };

Kind kindOf(DIR *dir, const dirent &entry)
{
    switch (entry.d_type) {
    case DT_DIR:
        return Kind::Folder;
    case DT_REG:
        return Kind::File;
    case DT_LNK:
    case DT_UNKNOWN:
        break;
    default:
        return Kind::Other;
    }
    // A link counts as what it leads to; a broken one as nothing.
    struct stat info;
    // Flags of 0 make fstatat follow the link, and the name is resolved against the open folder,
    // not the working directory.
    if (::fstatat(::dirfd(dir), entry.d_name, &info, 0) != 0)
        return Kind::Other;
    if (S_ISDIR(info.st_mode))
        return Kind::Folder;
    return S_ISREG(info.st_mode) ? Kind::File : Kind::Other;
}

// The shown form of name into shown; whether it spells name exactly. Most names are ASCII and
// are widened as they are.
bool decodeName(std::string_view name, std::u16string &shown)
{
    shown.clear();
    if (isAscii(name)) {
        shown.append(name.begin(), name.end());
        return true;
    }
    for (const char32_t c : fromUtf8OrCodePage(name)) {
        if (c < 0x10000) {
            shown += static_cast<char16_t>(c);
        } else {
            // U+1F600 less 0x10000 is 0xF600: the upper ten bits give 0xD83D, the lower ten
            // 0xDE00.
            shown += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            shown += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return isValidUtf8(name);
}

} // namespace

std::error_code listFolder(const std::filesystem::path &folder,
                           const std::function<void(const FolderEntry &)> &visit)
{
    FolderEntry listed;
    std::u16string shown;
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir)
        return lastError();
    for (;;) {
        // readdir returns null both at the end and on failure and leaves errno alone at the end,
        // so a value left by kindOf or visit must be cleared first.
        errno = 0;
        const dirent *entry = ::readdir(dir.get());
        if (!entry)
            break;
        const std::string_view name(entry->d_name);
        // Dot names are hidden, "." and ".." among them.
        if (name.empty() || name.front() == '.')
            continue;
        const Kind kind = kindOf(dir.get(), *entry);
        if (kind == Kind::Other)
            continue;
        listed.name = name;
        listed.exactName = decodeName(name, shown);
        // Taken anew for each entry, since decodeName may have moved the string's buffer.
        listed.shownName = shown;
        listed.isFolder = kind == Kind::Folder;
        visit(listed);
    }
    if (errno != 0)
        return lastError();
    return {};
}

} // namespace grevmir
