/*
 * Builds a save in memory by putting fields at fixed offsets into a byte array. over() works on a
 * copy of the caller's bytes, bytes() on a background of its own, and writeTo() stores the latter.
 */
#include "TestSave.h"

#include "FileBytes.h"

namespace {

void put(QByteArray &bytes, std::size_t offset, std::size_t width, const std::string &text)
{
    // "Bert" in a width of 20 becomes 4 letters and 16 NULs; a text that fills the width gets no
    // NUL at its end.
    for (std::size_t i = 0; i < width; ++i)
        bytes[static_cast<qsizetype>(offset + i)] = i < text.size() ? text[i] : '\0';
}

} // namespace

QByteArray TestSave::over(QByteArray background) const
{
    put(background, 0, 50, description);
    put(background, 261, 6, mapId);
    background[522] = static_cast<char>(round);
    background[543] = static_cast<char>(lastMover);
    // The slots start at 544, 564, 584 and 604, so the last ends at 624, which is FieldsEnd.
    for (std::size_t slot = 0; slot < players.size(); ++slot)
        put(background, 544 + 20 * slot, 20, players[slot]);
    return background;
}

QByteArray TestSave::bytes(std::size_t size) const
{
    QByteArray background(static_cast<qsizetype>(FieldsEnd), '\0');
    background.replace(50, 261 - 50, QByteArray(261 - 50, 'x'));
    QByteArray whole = over(background);
    // Sizing comes last because over() needs all 624 bytes; a smaller size then cuts fields off
    // the end.
    whole.resize(static_cast<qsizetype>(size), '\0');
    return whole;
}

bool TestSave::writeTo(const QString &path, std::size_t size) const
{
    return FileBytes::write(path, bytes(size));
}
