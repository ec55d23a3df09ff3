#include "ArchiveUpdate.h"

#include "ArchiveFiles.h"

#include <zip.h>

#include <memory>
#include <string>

namespace {

struct CloseFile
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// Dropping an archive that was not closed leaves the file on disk as it was.
struct DiscardArchive
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};

class ZipError
{
public:
    ZipError() { zip_error_init(&m_error); }
    ~ZipError() { zip_error_fini(&m_error); }
    ZipError(const ZipError &) = delete;
    ZipError &operator=(const ZipError &) = delete;

    zip_error_t *get() { return &m_error; }

private:
    zip_error_t m_error;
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

// The save's file name without any folder, which would tell every recipient where the sender
// keeps his files.
std::string entryName(const std::filesystem::path &save)
{
    const std::u8string name = save.filename().u8string();
    return std::string(name.begin(), name.end());
}

ArchiveResult checkArchivePlace(const std::filesystem::path &archive)
{
    std::error_code error;
    const auto status = std::filesystem::status(archive, error);
    // Any other trouble with the name shows when libzip opens it.
    if (error || !std::filesystem::exists(status))
        return {};
    if (std::filesystem::is_directory(status))
        return failed(ArchiveFailure::ArchiveUnwritable,
                      std::make_error_code(std::errc::is_a_directory));
    if (!std::filesystem::is_regular_file(status))
        return failed(ArchiveFailure::ArchiveNotRegular);
    // Some libzip versions take an empty file for an empty archive; it holds no archive either.
    if (std::filesystem::file_size(archive, error) == 0 && !error)
        return failed(ArchiveFailure::NotAnArchive);
    return {};
}

} // namespace

ArchiveResult addToArchive(const std::filesystem::path &archive, const std::filesystem::path &save)
{
    ArchiveFiles::OpenedSave opened = ArchiveFiles::openSave(save);
    if (opened.notRegular)
        return failed(ArchiveFailure::SaveNotRegular);
    if (opened.error)
        return failed(ArchiveFailure::SaveUnreadable, opened.error);
    std::unique_ptr<std::FILE, CloseFile> saveFile(opened.file);

    std::string name;
    try {
        name = entryName(save);
    } catch (const std::system_error &error) {
        // A Windows name with a lone surrogate has no UTF-8 form.
        return failed(ArchiveFailure::SaveUnreadable, error.code());
    }

    if (ArchiveResult refused = checkArchivePlace(archive); !refused.ok())
        return refused;

    ZipError error;
    zip_source_t *source = ArchiveFiles::archiveSource(archive, error.get());
    if (source == nullptr)
        return failed(ArchiveFailure::ArchiveUnreadable, error.get());
    std::unique_ptr<zip_t, DiscardArchive> zip(
        zip_open_from_source(source, ZIP_CREATE, error.get()));
    if (!zip) {
        zip_source_free(source);
        if (zip_error_code_zip(error.get()) == ZIP_ER_NOZIP)
            return failed(ArchiveFailure::NotAnArchive);
        return failed(ArchiveFailure::ArchiveUnreadable, error.get());
    }

    // libzip reads the save only while writing the archive, from the file opened above.
    zip_source_t *data = zip_source_filep_create(saveFile.get(), 0, 0, error.get());
    if (data == nullptr)
        return failed(ArchiveFailure::ArchiveUnwritable, error.get());
    saveFile.release();
    // Guessing, libzip flags a name that is valid UTF-8 as such and stores other bytes as they
    // are, for the recipient's unpacker to read in its own way.
    const zip_int64_t index =
        zip_file_add(zip.get(), name.c_str(), data, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS);
    if (index < 0) {
        zip_source_free(data);
        return failed(ArchiveFailure::ArchiveUnwritable, zip_get_error(zip.get()));
    }
    if (zip_file_set_mtime(zip.get(), static_cast<zip_uint64_t>(index), opened.modified, 0) < 0)
        return failed(ArchiveFailure::ArchiveUnwritable, zip_get_error(zip.get()));

    // zip_close writes a temporary file beside the archive and renames it over the archive only
    // when it is complete; on failure it removes that file again.
    if (zip_close(zip.get()) < 0)
        return failed(ArchiveFailure::ArchiveUnwritable, zip_get_error(zip.get()));
    zip.release();
    return {};
}
