#!/usr/bin/env bash
# Builds the Windows program and packs what a player needs into one ZIP: a folder holding
# grevmir-pbm-tool.exe, zip.exe, grevmir-unpack.exe, grevmir-savinfo.exe, Maps.txt, the example
# saves and a short German LIESMICH.txt. Unpacked anywhere, it runs with nothing installed. The
# last line printed is the ZIP's path.
#
#   bash scripts/package-windows.sh [build folder, default build/windows-package]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build="${1:-build/windows-package}"

bash scripts/install-deps.sh
bash scripts/build-windows.sh "$build" -DGREVMIR_BUILD_TESTS=OFF >&2

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
name="Grevmir PBM Tool $version"
stage="$build/package"
rm -rf "$stage"
mkdir -p "$stage/$name/Beispiele"

for program in grevmir-pbm-tool.exe zip.exe grevmir-unpack.exe grevmir-savinfo.exe; do
    x86_64-w64-mingw32-strip -o "$stage/$name/$program" "$build/bin/$program"
done
cp examples/Maps.txt "$stage/$name/"
(cd examples && find . -iname '*.sav' -print0 | cpio -0 -pdm --quiet "$root/$stage/$name/Beispiele")

# Notepad reads UTF-8 with its mark on every Windows; CR LF as Windows' own text files have.
{
    printf '\xEF\xBB\xBF'
    # The title's line is as long as the title with its version.
    title="Grevmir PBM Tool $version"
    underline="$(printf '%*s' "${#title}" '' | tr ' ' '=')"
    sed -e "s/@TITLE@/$title/" -e "s/@UNDERLINE@/$underline/" scripts/LIESMICH.txt.in |
        sed 's/$/\r/'
} >"$stage/$name/LIESMICH.txt"

archive="$root/$build/grevmir-pbm-tool-$version-windows-x64.zip"
rm -f "$archive"
python3 - "$stage" "$name" "$archive" <<'PYTHON'
import os, sys, zipfile
stage, name, archive = sys.argv[1:]
with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as out:
    for folder, dirs, files in os.walk(os.path.join(stage, name)):
        dirs.sort()
        for file in sorted(files):
            path = os.path.join(folder, file)
            out.write(path, os.path.relpath(path, stage))
PYTHON
echo "$archive"
