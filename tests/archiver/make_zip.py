#!/usr/bin/env python3
"""Writes a ZIP archive for the unpacking tests with Python's own zipfile module, entries named
as given, whatever they hold: make_zip.py ARCHIVE ENTRY...

Each ENTRY comes as the hexadecimal digits of its UTF-8 bytes, so that no name is taken for a
path on the way. It is a name, whose entry holds "Inhalt von NAME" in UTF-8; NAME=@zeros:SIZE, an entry of
SIZE zero bytes, deflated, so that a huge entry costs little; or @many:COUNT, COUNT entries named
"Runde N.sav" (N from 1), each holding "Inhalt von Runde N.sav"."""

import sys
import zipfile

CHUNK = 1 << 20


def add(archive, name, data):
    info = zipfile.ZipInfo(name, date_time=(2024, 5, 1, 12, 0, 0))
    info.compress_type = zipfile.ZIP_DEFLATED
    archive.writestr(info, data)


def add_zeros(archive, name, size):
    info = zipfile.ZipInfo(name, date_time=(2024, 5, 1, 12, 0, 0))
    info.compress_type = zipfile.ZIP_DEFLATED
    zeros = bytes(CHUNK)
    with archive.open(info, "w", force_zip64=size > 0xFFFFFFFF) as entry:
        left = size
        while left > 0:
            entry.write(zeros[: min(left, CHUNK)])
            left -= CHUNK


def main():
    with zipfile.ZipFile(sys.argv[1], "w") as archive:
        for entry in (bytes.fromhex(arg).decode("utf-8") for arg in sys.argv[2:]):
            if entry.startswith("@many:"):
                for n in range(1, int(entry[len("@many:") :]) + 1):
                    name = "Runde %d.sav" % n
                    add(archive, name, ("Inhalt von " + name).encode("utf-8"))
            elif "=@zeros:" in entry:
                name, size = entry.split("=@zeros:")
                add_zeros(archive, name, int(size))
            else:
                add(archive, entry, ("Inhalt von " + entry).encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
