#!/usr/bin/env python3
"""Lists a ZIP archive's entries as Python's own zipfile module reads them, one line each:
the name as it decodes it, "utf8" or "raw" for the name's UTF-8 flag, the DOS date and time,
and the modification times of the extended timestamp field and of the NTFS field in seconds
since 1970 ("-" where there is none). Exits with 1 when an entry's data is damaged."""

import struct
import sys
import zipfile

EXTENDED_TIMESTAMP = 0x5455
NTFS = 0x000A
SECONDS_FROM_1601_TO_1970 = 11644473600


def fields(extra):
    while len(extra) >= 4:
        tag, size = struct.unpack("<HH", extra[:4])
        yield tag, extra[4 : 4 + size]
        extra = extra[4 + size :]


def times(info):
    extended = ntfs = "-"
    for tag, data in fields(info.extra):
        if tag == EXTENDED_TIMESTAMP and len(data) >= 5 and data[0] & 1:
            extended = str(struct.unpack("<i", data[1:5])[0])
        elif tag == NTFS and len(data) >= 32 and struct.unpack("<H", data[4:6])[0] == 1:
            units = struct.unpack("<Q", data[8:16])[0]
            ntfs = str(units // 10**7 - SECONDS_FROM_1601_TO_1970)
    return extended, ntfs


def main():
    with zipfile.ZipFile(sys.argv[1]) as archive:
        damaged = archive.testzip()
        if damaged is not None:
            print("damaged:", damaged)
            return 1
        for info in archive.infolist():
            extended, ntfs = times(info)
            line = "\t".join(
                [
                    info.filename,
                    "utf8" if info.flag_bits & 0x800 else "raw",
                    "%04d-%02d-%02d %02d:%02d:%02d" % info.date_time,
                    extended,
                    ntfs,
                ]
            )
            sys.stdout.buffer.write(line.encode("utf-8") + b"\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
