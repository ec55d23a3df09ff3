/*
 * Sorts paths by looking at the disk: each is shown, offered, refused with a reason or passed
 * over. sort() takes the files in order and tests the cheap, general things first (there, folder,
 * regular file, ending) before it lists a save's folder. At most one of shownSave and shownFolder
 * is filled, by the first path that qualifies; saves that come after it can still be offered.
 * offerQuestion() then words the question for the offered files.
 */
#include "actions/OpenedFiles.h"

#include "actions/DropText.h"
#include "actions/FailureText.h"
#include "platform/FolderListing.h"
#include "platform/ShownName.h"
#include "save/SaveName.h"

#include <algorithm>
#include <string_view>

namespace grevmir {

namespace {

using NameView = std::basic_string_view<std::filesystem::path::value_type>;

constexpr std::string_view ArchiveExtension = ".zip";

QString shown(const std::filesystem::path &path)
{
    return QString::fromStdU32String(shownName(path));
}

bool isSave(const std::filesystem::path &path)
{
    // The view passed to hasExtension points into this path's own string, so the path needs a
    // name: a temporary would be gone before the view is read.
    const std::filesystem::path name = path.filename();
    return hasExtension(NameView(name.native()), SaveExtension);
}

bool isArchive(const std::filesystem::path &path)
{
    const std::filesystem::path name = path.filename();
    return hasExtension(NameView(name.native()), ArchiveExtension);
}

// The name under which folder lists save where it holds other saves besides; empty where it
// holds no other or cannot be read.
std::filesystem::path listedAmongOthers(const std::filesystem::path &save)
{
    // The path returned is built from the name in the listing, not from the one passed in, so that
    // it matches an entry of the file list.
    const std::filesystem::path folder = save.parent_path();
    const std::filesystem::path ownName = save.filename();
    const auto &own = ownName.native();
    std::filesystem::path listed;
    std::vector<std::filesystem::path> others;
    const std::error_code error = listFolder(folder, [&](const FolderEntry &entry) {
        if (entry.isFolder || !hasExtension(entry.name, SaveExtension))
            return;
        if (entry.name == own)
            listed = std::filesystem::path(entry.name);
        else if (others.size() < 2)
            others.emplace_back(entry.name);
    });
    if (error)
        return {};
    // Windows names a file in any case: the save may be listed under another spelling.
    if (listed.empty()) {
        std::error_code same;
        const auto self = std::find_if(others.begin(), others.end(), [&](const auto &name) {
            return std::filesystem::equivalent(folder / name, save, same);
        });
        if (self != others.end()) {
            listed = *self;
            others.erase(self);
        }
    }
    if (others.empty() || listed.empty())
        return {};
    return folder / listed;
}

bool sameFolder(const std::filesystem::path &a, const std::filesystem::path &b)
{
    // Asks the file system, so two spellings of one folder, or a link to it, count as the same. An
    // empty path or a failed look gives false: with no open folder, no save counts as lying in it.
    std::error_code error;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, error);
}

} // namespace

OpenedFiles OpenedFiles::sort(const std::vector<std::filesystem::path> &files,
                              const std::filesystem::path &openFolder)
{
    OpenedFiles opened;
    for (const std::filesystem::path &file : files) {
        std::error_code error;
        // Follows links, so a link to a save is judged by the file it points to. The error_code
        // form keeps one bad path from throwing and ending the sorting of the rest.
        const std::filesystem::file_status status = std::filesystem::status(file, error);
        if (!std::filesystem::exists(status)) {
            // Without a status, a file that is not there and one that cannot be looked at must be
            // told apart: the first is reported as missing, the second, such as a folder without
            // access, with the system's own error.
            opened.refused.append(
                error && error != std::errc::no_such_file_or_directory
                    ? FailureText::readFailure(shown(file.filename()), error)
                    : FailureText::openRefusal(shown(file), FailureText::OpenRefusal::Missing));
            continue;
        }
        // Tested before the check for a regular file, which a folder would fail and so be refused.
        if (std::filesystem::is_directory(status)) {
            if (opened.shownSave.empty() && opened.shownFolder.empty())
                opened.shownFolder = file;
            continue;
        }
        // A FIFO or a device would never end being read.
        if (!std::filesystem::is_regular_file(status)) {
            opened.refused.append(FailureText::openRefusal(shown(file.filename()),
                                                           FailureText::OpenRefusal::NotRegular));
            continue;
        }
        // The ending alone decides the kind; the contents are not read here.
        const bool save = isSave(file);
        if (!save && !isArchive(file)) {
            opened.refused.append(FailureText::openRefusal(shown(file.filename()),
                                                           FailureText::OpenRefusal::OtherKind));
            continue;
        }
        // A save already in the open folder is there, alone or not.
        const bool inOpenFolder = save && sameFolder(file.parent_path(), openFolder);
        // Only the first save or folder can be shown, as the window has one selection. With /s
        // open, /s/a.sav and /s/b.sav give a.sav as shownSave; b.sav is passed over below, since
        // it would be brought to where it already lies.
        if (save && opened.shownSave.empty() && opened.shownFolder.empty()) {
            std::filesystem::path listed = inOpenFolder ? file : listedAmongOthers(file);
            if (!listed.empty()) {
                opened.shownSave = std::move(listed);
                continue;
            }
        }
        if (inOpenFolder)
            continue;
        if (std::find(opened.offered.begin(), opened.offered.end(), file) == opened.offered.end())
            opened.offered.push_back(file);
    }
    return opened;
}

QString OpenedFiles::offerQuestion(const std::vector<std::filesystem::path> &offered,
                                   const std::filesystem::path &folder)
{
    QStringList names;
    for (const std::filesystem::path &file : offered)
        names.append(shown(file.filename()));
    // The flag is true just for a single archive; one save, or two files of either kind, give
    // false.
    return DropText::openOffer(names, offered.size() == 1 && isArchive(offered.front()),
                               shown(folder));
}

} // namespace grevmir
