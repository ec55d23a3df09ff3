/*
 * Reads an archive back inside the test process through libzip, so no outside program has to be
 * found and the check is available on every run.
 */
#include "tests/actions/TestArchiver.h"

#include <QDir>

#include <zip.h>

#include <memory>

namespace grevmir {

QString TestArchiver::realArchiverUnavailable()
{
    return {};
}

QByteArray TestArchiver::unpack(const QString &archive)
{
    // libzip takes UTF-8 names on Windows.
    int error = 0;
    // The deleters close the archive and each entry on every return, early ones included; an entry
    // is closed before the archive it was opened from.
    const std::unique_ptr<zip_t, int (*)(zip_t *)> zip(
        zip_open(QDir::toNativeSeparators(archive).toUtf8().constData(), ZIP_RDONLY, &error),
        zip_close);
    if (!zip)
        return "<not a zip archive>";
    QByteArray content;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> entry(
            zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(i), 0), zip_fclose);
        if (!entry)
            return "<entry cannot be read>";
        char buffer[4096];
        zip_int64_t got = 0;
        // zip_fread gives 0 at the end of an entry and -1 on an error. Both end the loop, so the
        // sign is looked at afterwards.
        while ((got = zip_fread(entry.get(), buffer, sizeof buffer)) > 0)
            content.append(buffer, static_cast<qsizetype>(got));
        if (got < 0)
            return "<entry cannot be read>";
    }
    return content;
}

} // namespace grevmir
