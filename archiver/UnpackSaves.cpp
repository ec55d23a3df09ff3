#include "archiver/UnpackSaves.h"

#include "archiver/ArchiveFiles.h"
#include "archiver/UnpackError.h"
#include "archiver/ZipDirectory.h"
#include "archiver/ZipHandles.h"
#include "platform/FileRead.h"
#include "platform/NewFileBatch.h"
#include "save/ForeignName.h"
#include "save/SaveName.h"
#include "save/Text.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

namespace grevmir {

namespace {

using zipHandles::CloseEntry;
using zipHandles::DiscardArchive;
using zipHandles::ZipError;

constexpr std::size_t ChunkBytes = std::size_t{256} << 10;
// Saves wait for their flush together up to this many bytes, so that a few large ones show
// progress and do not fill the system's cache first.
constexpr std::uint64_t BatchBytes = std::uint64_t{32} << 20;

// The directory that libzip read, as ZipDirectory read it too: each entry's sizes and checksum
// agree. None when no end record leads to such a directory.
std::optional<ZipDirectory::Entries>
matchingDirectory(zip_t *zip, zip_uint64_t count, std::vector<ZipDirectory::Entries> candidates)
{
    for (ZipDirectory::Entries &entries : candidates) {
        if (entries.size() != count)
            continue;
        bool same = true;
        for (zip_uint64_t i = 0; i < count && same; ++i) {
            zip_stat_t stat;
            zip_stat_init(&stat);
            const ZipDirectory::Entry &entry = entries[i];
            same = zip_stat_index(zip, i, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
                   (stat.valid & ZIP_STAT_COMP_SIZE) && (stat.valid & ZIP_STAT_CRC) &&
                   stat.size == entry.size && stat.comp_size == entry.compressedSize &&
                   stat.crc == entry.crc;
        }
        if (same)
            return std::move(entries);
    }
    return std::nullopt;
}

// For each entry, whether its stored bytes overlap those of an entry before it. The first one
// keeps them: of entries that share data, at most one is written, which is all that sharing
// costs a sender who meant no harm, and all that it gains one who did.
std::vector<bool> sharedData(const ZipDirectory::Entries &entries)
{
    std::vector<bool> shared(entries.size(), false);
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (std::size_t j = 0; j < i && !shared[i]; ++j)
            shared[i] = entries[i].begin < entries[j].end && entries[j].begin < entries[i].end;
    return shared;
}

// A name with a NUL inside is shown with the sign for one, the rest as the file list shows it.
std::string shownNameWithNul(const std::string &stored)
{
    Text text = fromUtf8OrCodePage(stored);
    std::replace(text.begin(), text.end(), U'\0', U'\u2400');
    return toUtf8(text);
}

struct SaveEntry
{
    zip_uint64_t index;
    std::string name;       // in UTF-8
    bool nulInside = false; // the stored name holds a NUL, which the shown one cannot
};

class Unpacking
{
public:
    Unpacking(zip_t *zip, const std::filesystem::path &folder, const UnpackProgress &progress,
              std::vector<bool> shared)
        : m_zip(zip), m_progress(progress), m_shared(std::move(shared)),
          m_batch(folder, progress.namedTemporaries ? NewFileBatch::Temporaries::Named
                                                    : NewFileBatch::Temporaries::Best),
          m_capacity(NewFileBatch::capacity()), m_buffer(ChunkBytes)
    {
    }

    std::vector<UnpackedSave> run(const std::vector<SaveEntry> &entries)
    {
        m_saves.reserve(entries.size());
        m_settled.assign(entries.size(), false);
        for (const SaveEntry &entry : entries) {
            m_saves.push_back({entry.name, {}, {}});
            if (const std::error_code error = unpack(entry))
                settle(m_saves.size() - 1, error);
            if (m_batch.pending() >= m_capacity || m_pendingBytes >= BatchBytes)
                commit();
        }
        commit();
        return std::move(m_saves);
    }

private:
    bool stopped() const { return m_progress.stop && m_progress.stop->load(); }

    std::error_code check(const SaveEntry &entry, zip_stat_t &stat) const
    {
        if (stopped())
            return UnpackError::Cancelled;
        if (entry.nulInside)
            return UnpackError::ForbiddenCharacter;
        if (const std::error_code error = unpackErrorOf(foreignNameProblem(entry.name)))
            return error;
        zip_stat_init(&stat);
        if (zip_stat_index(m_zip, entry.index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return UnpackError::EntryUnreadable;
        if (stat.size > MaxSaveBytes)
            return std::make_error_code(std::errc::file_too_large);
        if (m_shared[entry.index])
            return UnpackError::SharedData;
        if (stat.size > m_progress.byteLimit - m_written)
            return UnpackError::ArchiveTooLarge;
        return {};
    }

    // Writes the entry to a temporary file that waits in the batch; an error when it does not.
    std::error_code unpack(const SaveEntry &entry)
    {
        zip_stat_t stat;
        if (const std::error_code error = check(entry, stat))
            return error;
        std::unique_ptr<zip_file_t, CloseEntry> file(zip_fopen_index(m_zip, entry.index, 0));
        if (!file)
            return UnpackError::EntryUnreadable;
        if (const std::error_code error = m_batch.begin())
            return error;
        const std::error_code error = copy(file.get(), stat.size);
        if (error) {
            m_batch.drop();
            return error;
        }
        m_batch.finish(saveNameOf(entry.name));
        m_pending.push_back(m_saves.size() - 1);
        m_pendingBytes += stat.size;
        return {};
    }

    // The entry's bytes, whatever size its header claims: counted as they are written.
    std::error_code copy(zip_file_t *file, zip_uint64_t size)
    {
        zip_uint64_t done = 0;
        for (;;) {
            if (stopped())
                return UnpackError::Cancelled;
            // Reading to the end lets libzip check the data against its checksum.
            const zip_int64_t got = zip_fread(file, m_buffer.data(), m_buffer.size());
            if (got < 0)
                return UnpackError::EntryUnreadable;
            if (got == 0)
                break;
            const auto bytes = static_cast<zip_uint64_t>(got);
            if (done + bytes > MaxSaveBytes)
                return std::make_error_code(std::errc::file_too_large);
            if (bytes > m_progress.byteLimit - m_written)
                return UnpackError::ArchiveTooLarge;
            m_written += bytes;
            done += bytes;
            if (const std::error_code error = m_batch.append(
                    std::string_view(m_buffer.data(), static_cast<std::size_t>(got))))
                return error;
        }
        if (done != size)
            return UnpackError::EntryUnreadable;
        return {};
    }

    void commit()
    {
        if (stopped()) {
            m_batch.discard();
            for (const std::size_t i : m_pending)
                settle(i, UnpackError::Cancelled);
        } else {
            const std::vector<std::error_code> results = m_batch.commit();
            for (std::size_t k = 0; k < m_pending.size(); ++k) {
                const std::size_t i = m_pending[k];
                if (!results[k])
                    m_saves[i].name = saveNameOf(m_saves[i].entry);
                settle(i, results[k]);
            }
        }
        m_pending.clear();
        m_pendingBytes = 0;
    }

    void settle(std::size_t i, const std::error_code &error)
    {
        m_saves[i].error = error;
        m_settled[i] = true;
        for (; m_reported < m_saves.size() && m_settled[m_reported]; ++m_reported)
            if (m_progress.settled)
                m_progress.settled(m_saves[m_reported]);
    }

    zip_t *m_zip;
    const UnpackProgress &m_progress;
    std::vector<bool> m_shared;
    NewFileBatch m_batch;
    const std::size_t m_capacity;
    std::vector<char> m_buffer;
    std::vector<UnpackedSave> m_saves;
    std::vector<bool> m_settled;
    std::size_t m_reported = 0;
    std::vector<std::size_t> m_pending; // saves whose files wait in the batch
    std::uint64_t m_pendingBytes = 0;
    std::uint64_t m_written = 0; // every byte written for this archive, kept or not
};

constexpr std::size_t HeldArchiveBytes = std::size_t{16} << 20;

// The whole file when it is no larger than HeldArchiveBytes; the file is at its start again
// when it is not.
bool readWhole(std::FILE *file, std::string &bytes)
{
    if (std::fseek(file, 0, SEEK_END) != 0)
        return false;
    const long size = std::ftell(file);
    if (std::fseek(file, 0, SEEK_SET) != 0 || size < 0 ||
        static_cast<unsigned long>(size) > HeldArchiveBytes)
        return false;
    bytes.resize(static_cast<std::size_t>(size));
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fgetc(file) != EOF) {
        // Changed while it was read: as a file it is read again.
        bytes.clear();
        std::fseek(file, 0, SEEK_SET);
        return false;
    }
    return true;
}

UnpackResult failed(std::error_code error, const UnpackProgress &progress)
{
    if (progress.started)
        progress.started(error, 0);
    return {error, {}};
}

} // namespace

UnpackResult unpackSaves(const std::filesystem::path &archive, const std::filesystem::path &folder,
                         const UnpackProgress &progress)
{
    // Opened as the archiver opens a save: a pipe in the archive's place is refused at once.
    ArchiveFiles::OpenedFile opened = ArchiveFiles::openForReading(archive);
    if (opened.error) {
        if (opened.file)
            std::fclose(opened.file);
        return failed(opened.error == notRegularFileError()
                          ? make_error_code(UnpackError::NotAnArchive)
                          : opened.error,
                      progress);
    }

    ZipError error;
    // An archive of the usual size is read whole, in a few calls, and unpacked from memory:
    // libzip asks its file for each entry's position and size again and again.
    std::string held;
    zip_source_t *source = nullptr;
    if (readWhole(opened.file, held)) {
        std::fclose(opened.file);
        source = zip_source_buffer_create(held.data(), held.size(), 0, error.get());
    } else {
        source = zip_source_filep_create(opened.file, 0, 0, error.get());
        if (source == nullptr)
            std::fclose(opened.file);
    }
    if (source == nullptr)
        return failed(UnpackError::NotAnArchive, progress);
    std::vector<ZipDirectory::Entries> directories =
        ZipDirectory::candidates(source, MaxArchiveEntries);
    std::unique_ptr<zip_t, DiscardArchive> zip(
        zip_open_from_source(source, ZIP_RDONLY, error.get()));
    if (!zip) {
        zip_source_free(source);
        const std::error_code cause = ArchiveFiles::systemCause(error.get());
        return failed(cause ? cause : make_error_code(UnpackError::NotAnArchive), progress);
    }

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0 || static_cast<zip_uint64_t>(count) > MaxArchiveEntries)
        return failed(UnpackError::TooManyEntries, progress);
    // Where libzip's entries lie is known only from a directory read apart from it; an archive
    // whose directory cannot be told is crafted or too damaged to trust.
    const std::optional<ZipDirectory::Entries> directory =
        matchingDirectory(zip.get(), static_cast<zip_uint64_t>(count), std::move(directories));
    if (!directory)
        return failed(UnpackError::NotAnArchive, progress);

    std::vector<SaveEntry> entries;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        const std::string &stored = (*directory)[index].name;
        if (stored.find('\0') != std::string::npos) {
            // libzip hands such a name over cut at the NUL or with it changed.
            if (isSaveName(stored))
                entries.push_back({index, shownNameWithNul(stored), true});
            continue;
        }
        // In UTF-8 whatever the archive's own encoding: flagged UTF-8, or the DOS code page.
        const char *name = zip_get_name(zip.get(), index, ZIP_FL_ENC_GUESS);
        if (name != nullptr && isSaveName(name))
            entries.push_back({index, name, false});
    }
    if (progress.started)
        progress.started({}, entries.size());
    Unpacking unpacking(zip.get(), folder, progress, sharedData(*directory));
    return {{}, unpacking.run(entries)};
}

} // namespace grevmir
