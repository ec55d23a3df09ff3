#pragma once

#include "platform/FileHandle.h"

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace grevmir {

// New files written into one folder together, so that many of them cost one flush to the disk
// instead of one each: each is written to a temporary file of its own (on Linux an unnamed one
// where the file system has them, else a hidden name), all are put on the disk at once, then
// each takes its name, never over a file that is already there, then the folder is put on the
// disk. A crash leaves each file whole under its name or not there at all, and no temporary
// file where the system can see to that: an unnamed file goes with its process, and on Windows
// a temporary file is deleted when its process ends before it took its name. (Windows marks a
// file so only after making it: one killed in that moment stays, empty, until the next batch in
// its folder takes it away.)
class NewFileBatch
{
public:
    enum class Temporaries {
        Best,  // unnamed where the folder's file system has them
        Named, // always named, as where it has none
    };

    explicit NewFileBatch(std::filesystem::path folder,
                          Temporaries temporaries = Temporaries::Best);
    // Drops every file that did not take its name yet.
    ~NewFileBatch();
    NewFileBatch(const NewFileBatch &) = delete;
    NewFileBatch &operator=(const NewFileBatch &) = delete;

    // Begins a new file, to which append() writes until finish() or drop().
    std::error_code begin();
    std::error_code append(std::string_view bytes);
    // The file begun last is whole and takes name at the next commit().
    void finish(const std::filesystem::path &name);
    // The file begun last is thrown away.
    void drop();

    // How many files wait for commit(); they hold a handle each.
    std::size_t pending() const { return m_files.size(); }
    // How many may wait at once without running out of handles.
    static std::size_t capacity();

    // Puts the waiting files on the disk and then in place: for each, in the order they were
    // finished, no error or why it did not take its name (file_exists for a name that is
    // taken). Afterwards none waits.
    std::vector<std::error_code> commit();
    // Throws the waiting files away.
    void discard();

private:
    struct File
    {
        fileHandle::FileHandle handle;
        std::filesystem::path temporary; // empty for an unnamed file
        std::filesystem::path name;
    };

    void close(File &file, bool remove);

    std::filesystem::path m_folder;
    Temporaries m_temporaries;
    bool m_open = false;                   // a file begun and not yet finished or dropped
    [[maybe_unused]] bool m_swept = false; // Windows: killed writers' empty files were taken away
    File m_current{};
    std::vector<File> m_files;
};

} // namespace grevmir
