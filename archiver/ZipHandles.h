#pragma once

#include <zip.h>

// libzip's handles, each released with the call that belongs to it.
namespace grevmir::zipHandles {

// Dropping an archive that was not closed leaves the file on disk as it was.
struct DiscardArchive
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};

struct CloseEntry
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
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

} // namespace grevmir::zipHandles
