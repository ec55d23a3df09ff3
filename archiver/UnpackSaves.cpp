#include "UnpackSaves.h"

#include "ArchiveFiles.h"
#include "NewFile.h"
#include "UnpackError.h"
#include "ZipHandles.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string_view>

namespace grevmir {

namespace {

using zipHandles::CloseEntry;
using zipHandles::DiscardArchive;
using zipHandles::ZipError;

std::string lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// Names that Windows takes for its devices, whatever follows the first dot.
bool isDeviceName(const std::string &name)
{
    static constexpr std::array<std::string_view, 22> Devices = {
        "con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
        "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};
    const std::string stem = lower(std::string_view(name).substr(0, name.find('.')));
    return std::find(Devices.begin(), Devices.end(), stem) != Devices.end();
}

// Archives come from other players' systems: a name is judged by every system's rules, so that
// "a\b.sav" or "C:b.sav" never leads out of the folder on Windows, nor ".b.sav" hides on Linux.
bool isPlainName(const std::string &name)
{
    if (name.empty() || name.front() == '.' || name.find_first_of("/\\:") != std::string::npos)
        return false;
    if (std::any_of(name.begin(), name.end(),
                    [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
        return false;
    return !isDeviceName(name);
}

// The whole entry, at most MaxSaveBytes of it, whatever size its header claims.
std::error_code readEntry(zip_t *zip, zip_uint64_t index, zip_uint64_t size, std::string &out)
{
    std::unique_ptr<zip_file_t, CloseEntry> file(zip_fopen_index(zip, index, 0));
    if (!file)
        return UnpackError::EntryUnreadable;
    out.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < out.size()) {
        const zip_int64_t got = zip_fread(file.get(), out.data() + done, out.size() - done);
        if (got <= 0)
            return UnpackError::EntryUnreadable;
        done += static_cast<std::size_t>(got);
    }
    // Reading to the end lets libzip check the data against its checksum.
    char beyond = 0;
    if (zip_fread(file.get(), &beyond, 1) != 0)
        return UnpackError::EntryUnreadable;
    return {};
}

UnpackedSave unpackEntry(zip_t *zip, zip_uint64_t index, const std::string &entry,
                         const std::filesystem::path &folder)
{
    UnpackedSave save{entry, {}, {}};
    if (!isPlainName(entry)) {
        save.error = UnpackError::UnsafeName;
        return save;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        save.error = UnpackError::EntryUnreadable;
        return save;
    }
    if (stat.size > MaxSaveBytes) {
        save.error = std::make_error_code(std::errc::file_too_large);
        return save;
    }
    const std::filesystem::path name = saveNameOf(entry);
    std::string bytes;
    if ((save.error = readEntry(zip, index, stat.size, bytes)))
        return save;
    if ((save.error = writeNewFile(folder, name, bytes)))
        return save;
    save.name = name;
    return save;
}

} // namespace

UnpackResult unpackSaves(const std::filesystem::path &archive, const std::filesystem::path &folder)
{
    UnpackResult result;
    // Opened as the archiver opens a save: a pipe in the archive's place is refused at once.
    ArchiveFiles::OpenedFile opened = ArchiveFiles::openForReading(archive);
    if (opened.notRegular)
        result.error = UnpackError::NotAnArchive;
    else
        result.error = opened.error;
    if (result.error) {
        if (opened.file)
            std::fclose(opened.file);
        return result;
    }

    ZipError error;
    zip_source_t *source = zip_source_filep_create(opened.file, 0, 0, error.get());
    if (source == nullptr) {
        std::fclose(opened.file);
        result.error = UnpackError::NotAnArchive;
        return result;
    }
    std::unique_ptr<zip_t, DiscardArchive> zip(
        zip_open_from_source(source, ZIP_RDONLY, error.get()));
    if (!zip) {
        zip_source_free(source);
        const std::error_code cause = ArchiveFiles::systemCause(error.get());
        result.error = cause ? cause : make_error_code(UnpackError::NotAnArchive);
        return result;
    }

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0 || static_cast<zip_uint64_t>(count) > MaxArchiveEntries) {
        result.error = UnpackError::TooManyEntries;
        return result;
    }
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        // In UTF-8 whatever the archive's own encoding: flagged UTF-8, or the DOS code page.
        const char *name = zip_get_name(zip.get(), index, ZIP_FL_ENC_GUESS);
        if (name == nullptr || !isSaveName(name))
            continue;
        result.saves.push_back(unpackEntry(zip.get(), index, name, folder));
    }
    return result;
}

} // namespace grevmir
