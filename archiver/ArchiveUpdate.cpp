#include "archiver/ArchiveUpdate.h"

#include "archiver/ArchiveFiles.h"
#include "archiver/ArchiveLock.h"
#include "archiver/EntryTime.h"
#include "archiver/ZipHandles.h"
#include "platform/FileRead.h"
#include "platform/RemoveSave.h"
#include "platform/ShownName.h"
#include "save/ForeignName.h"
#include "save/SaveName.h"
#include "save/Text.h"

#include <zip.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

namespace grevmir {

namespace fs = std::filesystem;

namespace {

constexpr zip_uint16_t ExtendedTimestampField = 0x5455;
constexpr zip_uint16_t NtfsField = 0x000A;
constexpr zip_flags_t BothHeaders = ZIP_FL_LOCAL | ZIP_FL_CENTRAL;
// As many links as Linux follows before it gives up on a loop.
constexpr int LinkSteps = 40;

struct CloseFile
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};

using grevmir::zipHandles::DiscardArchive;
using grevmir::zipHandles::ZipError;

// The new archive while it is being written: removed again unless it took the old one's place.
class NewArchiveFile
{
public:
    explicit NewArchiveFile(fs::path path) : m_path(std::move(path)) {}
    ~NewArchiveFile()
    {
        std::error_code ignored;
        if (!m_kept)
            fs::remove(m_path, ignored);
    }
    NewArchiveFile(const NewArchiveFile &) = delete;
    NewArchiveFile &operator=(const NewArchiveFile &) = delete;

    void keep() { m_kept = true; }

private:
    fs::path m_path;
    bool m_kept = false;
};

ArchiveResult failed(ArchiveFailure failure, std::error_code cause = {})
{
    ArchiveResult result;
    result.failure = failure;
    result.cause = cause;
    return result;
}

ArchiveResult failed(ArchiveFailure failure, const zip_error_t *error)
{
    ArchiveResult result = failed(failure, ArchiveFiles::systemCause(error));
    if (!result.cause)
        result.zipError = zip_error_code_zip(error);
    return result;
}

std::error_code lastError()
{
    return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

struct EntryName
{
    std::string shown; // UTF-8, as the program shows the name
    std::string bytes; // as the file system has it
};

// The save's file name without any folder, which would tell every recipient where the sender
// keeps his files. A Linux name that is not UTF-8 is shown with the Windows-1252 letters of its
// other bytes; stored as those bytes, it would read differently in every unpacker.
EntryName entryName(const fs::path &save)
{
    const fs::path name = save.filename();
    const std::u8string bytes = name.u8string();
    EntryName entry;
    entry.bytes.assign(bytes.begin(), bytes.end());
    entry.shown = grevmir::toUtf8(grevmir::shownName(name));
    return entry;
}

// The file that the archive path names: where it is a link, the file the link points to, so
// that the archive there is updated and the link stays.
fs::path linkTarget(const fs::path &archive, std::error_code &error)
{
    fs::path path = archive;
    for (int step = 0; step < LinkSteps; ++step) {
        std::error_code unknown;
        // What cannot be looked at shows when the archive is opened.
        if (!fs::is_symlink(fs::symlink_status(path, unknown)))
            return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return path;
}

ArchiveResult checkArchivePlace(const fs::path &archive, const fs::path &save)
{
    std::error_code error;
    const auto status = fs::status(archive, error);
    // Any other trouble with the name shows when the archive is opened.
    if (error || !fs::exists(status))
        return {};
    if (fs::is_directory(status))
        return failed(ArchiveFailure::ArchiveUnwritable,
                      std::make_error_code(std::errc::is_a_directory));
    if (!fs::is_regular_file(status))
        return failed(ArchiveFailure::ArchiveNotRegular);
    if (fs::equivalent(archive, save, error) && !error)
        return failed(ArchiveFailure::SaveIsTheArchive);
    // Some libzip versions take an empty file for an empty archive; it holds no archive either.
    if (fs::file_size(archive, error) == 0 && !error)
        return failed(ArchiveFailure::NotAnArchive);
    // The new archive takes the old file's place, which removes it: a write-protected file is
    // kept, as deleting it is refused.
    if (const std::error_code refusal = grevmir::fileRemoval::refusal(archive))
        return failed(ArchiveFailure::ArchiveUnwritable, refusal);
    return {};
}

ArchiveResult copyBytes(std::FILE *from, std::FILE *to)
{
    std::vector<char> buffer(1 << 16);
    for (;;) {
        errno = 0;
        const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), from);
        if (count < buffer.size() && std::ferror(from))
            return failed(ArchiveFailure::ArchiveUnreadable, lastError());
        errno = 0;
        if (std::fwrite(buffer.data(), 1, count, to) != count)
            return failed(ArchiveFailure::ArchiveUnwritable, lastError());
        if (count < buffer.size())
            return {};
    }
}

// A copy of the existing archive, or an empty file for a new one, under a short name in the
// archive's folder. libzip rewrites it through a file of its own under its name and a suffix,
// which would not fit beside an archive whose name is near the system's limit.
ArchiveResult prepareNewArchive(const fs::path &archive, bool existing,
                                const ArchiveFiles::TemporaryFile &newArchive)
{
    std::unique_ptr<std::FILE, CloseFile> copy(newArchive.file);
    if (existing) {
        ArchiveFiles::OpenedFile old = ArchiveFiles::openForReading(archive);
        if (old.error == grevmir::notRegularFileError())
            return failed(ArchiveFailure::ArchiveNotRegular);
        if (old.error)
            return failed(ArchiveFailure::ArchiveUnreadable, old.error);
        std::unique_ptr<std::FILE, CloseFile> oldFile(old.file);
        if (ArchiveResult result = copyBytes(oldFile.get(), copy.get()); !result.ok())
            return result;
    }
    errno = 0;
    if (std::fclose(copy.release()) != 0)
        return failed(ArchiveFailure::ArchiveUnwritable, lastError());
    return {};
}

// Entries that stand for the same save: stored under the shown name (libzip reads an unflagged
// name as UTF-8 where it is, else in the DOS code page, as archivers on Windows store it), or
// under the name's own bytes, as earlier versions of this archiver stored a name not in UTF-8.
bool removeEntriesOf(zip_t *zip, const EntryName &name)
{
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const auto entry = static_cast<zip_uint64_t>(index);
        const char *shown = zip_get_name(zip, entry, 0);
        const char *bytes = zip_get_name(zip, entry, ZIP_FL_ENC_RAW);
        const bool same =
            (shown != nullptr && name.shown == shown) || (bytes != nullptr && name.bytes == bytes);
        if (same && zip_delete(zip, entry) < 0)
            return false;
    }
    return true;
}

bool setField(zip_t *zip, zip_uint64_t entry, zip_uint16_t field, const std::string &data)
{
    return zip_file_extra_field_set(zip, entry, field, ZIP_EXTRA_FIELD_NEW,
                                    reinterpret_cast<const zip_uint8_t *>(data.data()),
                                    static_cast<zip_uint16_t>(data.size()), BothHeaders) == 0;
}

bool setTime(zip_t *zip, zip_uint64_t entry, std::time_t modified)
{
    if (zip_file_set_mtime(zip, entry, EntryTime::dosTime(modified), 0) < 0)
        return false;
    const std::string extended = EntryTime::extendedTimestamp(modified);
    if (!extended.empty())
        return setField(zip, entry, ExtendedTimestampField, extended);
    const std::string ntfs = EntryTime::ntfsTime(modified);
    return ntfs.empty() || setField(zip, entry, NtfsField, ntfs);
}

// The entries that the archive will hold once written, by the names that the file list shows.
std::uint64_t savesIn(zip_t *zip)
{
    std::uint64_t saves = 0;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        // Deleted entries have no name.
        const char *name = zip_get_name(zip, static_cast<zip_uint64_t>(index), 0);
        if (name != nullptr && grevmir::isSaveName(name))
            ++saves;
    }
    return saves;
}

} // namespace

ArchiveResult addToArchive(const fs::path &archive, const fs::path &save,
                           const std::function<void()> &waiting,
                           std::chrono::milliseconds turnLimit)
{
    ArchiveFiles::OpenedFile opened = ArchiveFiles::openForReading(save);
    if (opened.error == grevmir::notRegularFileError())
        return failed(ArchiveFailure::SaveNotRegular);
    if (opened.error)
        return failed(ArchiveFailure::SaveUnreadable, opened.error);
    std::unique_ptr<std::FILE, CloseFile> saveFile(opened.file);

    EntryName name;
    try {
        name = entryName(save);
    } catch (const std::system_error &error) {
        // A Windows name with a lone surrogate has no UTF-8 form.
        return failed(ArchiveFailure::SaveUnreadable, error.code());
    }

    std::error_code error;
    const fs::path target = linkTarget(archive, error);
    if (error)
        return failed(ArchiveFailure::ArchiveUnwritable, error);
    const fs::path folder = target.parent_path();
    // From reading the old archive until the new one has replaced it, no other archiver writes
    // there, so no entry that one reported written gets lost.
    grevmir::ArchiveLock lock;
    if ((error = lock.take(folder, turnLimit, waiting))) {
        if (error != std::errc::timed_out)
            return failed(ArchiveFailure::ArchiveUnwritable, error);
        ArchiveResult busy = failed(ArchiveFailure::FolderBusy);
        busy.waited = turnLimit;
        return busy;
    }
    if (ArchiveResult refused = checkArchivePlace(target, save); !refused.ok())
        return refused;
    const bool existing = fs::exists(fs::status(target, error));

    ArchiveFiles::TemporaryFile newArchive = ArchiveFiles::createTemporary(folder, target);
    if (newArchive.error)
        return failed(ArchiveFailure::ArchiveUnwritable, newArchive.error);
    NewArchiveFile removedOnFailure(newArchive.path);
    if (ArchiveResult result = prepareNewArchive(target, existing, newArchive); !result.ok())
        return result;

    ZipError zipError;
    zip_source_t *source = ArchiveFiles::archiveSource(newArchive.path, zipError.get());
    if (source == nullptr)
        return failed(ArchiveFailure::ArchiveUnreadable, zipError.get());
    std::unique_ptr<zip_t, DiscardArchive> zip(zip_open_from_source(
        source, existing ? ZIP_CREATE : ZIP_CREATE | ZIP_TRUNCATE, zipError.get()));
    if (!zip) {
        zip_source_free(source);
        if (zip_error_code_zip(zipError.get()) == ZIP_ER_NOZIP)
            return failed(ArchiveFailure::NotAnArchive);
        return failed(ArchiveFailure::ArchiveUnreadable, zipError.get());
    }

    // libzip reads the save only while writing the archive, from the file opened above.
    zip_source_t *data = zip_source_filep_create(saveFile.get(), 0, 0, zipError.get());
    if (data == nullptr)
        return failed(ArchiveFailure::ArchiveUnwritable, zipError.get());
    saveFile.release();
    // A new entry in place of the old, so that none of the old one's fields outlive it.
    if (!removeEntriesOf(zip.get(), name)) {
        zip_source_free(data);
        return failed(ArchiveFailure::ArchiveUnwritable, zip_get_error(zip.get()));
    }
    const zip_int64_t index =
        zip_file_add(zip.get(), name.shown.c_str(), data, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(data);
        return failed(ArchiveFailure::ArchiveUnwritable, zip_get_error(zip.get()));
    }
    if (!setTime(zip.get(), static_cast<zip_uint64_t>(index), opened.modified))
        return failed(ArchiveFailure::ArchiveUnwritable, zip_get_error(zip.get()));

    const std::uint64_t saves = savesIn(zip.get());
    // On failure libzip removes the file it was writing, and the copy goes too.
    if (zip_close(zip.get()) < 0)
        return failed(ArchiveFailure::ArchiveUnwritable, zip_get_error(zip.get()));
    zip.release();
    if ((error = ArchiveFiles::replace(newArchive.path, target)))
        return failed(ArchiveFailure::ArchiveUnwritable, error);
    removedOnFailure.keep();
    ArchiveResult written;
    written.saves = saves;
    return written;
}

} // namespace grevmir
