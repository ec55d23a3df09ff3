/*
 * Tracks who owns each open file of a batch: m_current while m_open is set, m_files once finish()
 * has taken it over. What is still held at destruction is closed and removed.
 */
#include "platform/NewFileBatch.h"

#include <utility>

namespace grevmir {

NewFileBatch::NewFileBatch(std::filesystem::path folder, Temporaries temporaries)
    : m_folder(std::move(folder)), m_temporaries(temporaries)
{
}

NewFileBatch::~NewFileBatch()
{
    drop();
    discard();
}

std::error_code NewFileBatch::append(std::string_view bytes)
{
    return fileHandle::writeAll(m_current.handle, bytes);
}

void NewFileBatch::finish(const std::filesystem::path &name)
{
    if (!m_open)
        return;
    m_current.name = name;
    m_files.push_back(m_current);
    // Without this, drop() would close a handle that m_files now owns.
    m_open = false;
}

void NewFileBatch::drop()
{
    if (!m_open)
        return;
    close(m_current, true);
    m_open = false;
}

void NewFileBatch::discard()
{
    for (File &file : m_files)
        close(file, true);
    m_files.clear();
}

} // namespace grevmir
