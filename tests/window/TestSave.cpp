/*
 * Lays out a save in a memory buffer at fixed offsets, then sizes that buffer and writes it to
 * disk in one call.
 */
#include "TestSave.h"

#include <QFile>

#include <algorithm>

namespace {

// Text longer than width is cut; shorter text leaves the bytes already in the buffer, which are
// NUL in the ranges used here.
void put(std::string &bytes, std::size_t offset, std::size_t width, const std::string &text)
{
    const std::size_t count = std::min(width, text.size());
    std::copy_n(text.begin(), count, bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

} // namespace

bool TestSave::writeTo(const QString &path, std::size_t size) const
{
    std::string bytes(624, '\0');
    // Bytes between the fields are never read; fill them so that a reader that strays shows.
    std::fill(bytes.begin() + 50, bytes.begin() + 261, 'x');
    put(bytes, 0, 50, description);
    put(bytes, 261, 6, mapId);
    bytes[522] = static_cast<char>(round);
    bytes[543] = static_cast<char>(lastMover);
    // The slots start at 544, 564, 584 and 604, so the last ends exactly at 624.
    for (std::size_t slot = 0; slot < players.size(); ++slot)
        put(bytes, 544 + 20 * slot, 20, players[slot]);
    // A size below 624 drops the trailing bytes, a larger one appends NULs.
    bytes.resize(size, '\0');

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
}
