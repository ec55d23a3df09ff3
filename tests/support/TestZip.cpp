#include "TestZip.h"

#include <zip.h>

bool TestZip::write(const std::filesystem::path &path, const Entries &entries)
{
    int error = 0;
    // libzip takes UTF-8 names on every system.
    const std::u8string name = path.u8string();
    const std::string utf8(name.begin(), name.end());
    zip_t *zip = zip_open(utf8.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    for (const auto &[entry, bytes] : entries) {
        zip_source_t *source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(zip, entry.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        // The fastest deflate: the tests' large archives are many saves of repeated bytes.
        if (index < 0 || zip_set_file_compression(zip, static_cast<zip_uint64_t>(index),
                                                  ZIP_CM_DEFLATE, 1) != 0) {
            if (index < 0)
                zip_source_free(source);
            zip_discard(zip);
            return false;
        }
    }
    return zip_close(zip) == 0;
}
