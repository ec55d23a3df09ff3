#!/usr/bin/env bash
# Builds the Debian package of the program from a release build with Debian's hardening flags,
# installed to /usr as `cmake --install` lays it out, with what a Debian package adds: Maps.txt
# and Spieler.txt as configuration files in /etc/grevmir-pbm-tool (dpkg keeps a player's edits
# through updates), to which the program folder's names point; the manual pages compressed; the
# copyright file, the changelog and the example saves in /usr/share/doc/grevmir-pbm-tool. The
# dependencies are those of the programs' libraries plus what the program starts or shows. The
# last line printed is the package's path.
#
#   bash scripts/package-linux.sh [build folder, default build/deb]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build="$(realpath -m "${1:-build/deb}")"
umask 022

bash scripts/install-deps.sh package >&2

# The changelog's newest entry is the package's version, so it must be the project's.
changelog=scripts/deb/changelog
version="$(sed -n 's/^project(GrevmirPbmTool VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)"
if [[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" != "$version" ]]; then
    echo "$changelog: its newest entry is not version $version of CMakeLists.txt" >&2
    exit 1
fi
# Every file of the package gets the changelog's time, and the package the same bytes each build.
SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l "$changelog" -S Timestamp)"
export SOURCE_DATE_EPOCH

# Debian's compiler and linker flags (stack protector, fortified functions, read-only relocations
# bound at start), given explicitly so that a configured folder takes them too.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DGREVMIR_BUILD_TESTS=OFF -DGREVMIR_BUILD_BENCH=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" >&2
cmake --build "$build" >&2

package=grevmir-pbm-tool
architecture="$(dpkg --print-architecture)"
# Laid out as dpkg-shlibdeps expects a source package's build to be: debian/control names the
# package, whose files are in debian/PACKAGE.
work="$build/package"
tree="$work/debian/$package"
rm -rf "$work"
mkdir -p "$tree"
printf 'Source: %s\n\nPackage: %s\nArchitecture: any\n' "$package" "$package" \
    >"$work/debian/control"
DESTDIR="$tree" cmake --install "$build" >&2

program_folder="$tree/usr/lib/$package"
doc="$tree/usr/share/doc/$package"

# As dh_strip does for programs.
programs=()
while IFS= read -r -d '' file; do
    if [[ "$(head -c 4 "$file")" == $'\x7fELF' ]]; then
        strip --remove-section=.comment --remove-section=.note "$file"
        programs+=("${file#"$work/"}")
    fi
done < <(find "$tree" -type f -print0)

mkdir -p "$tree/etc/$package"
mv "$program_folder/Maps.txt" "$tree/etc/$package/Maps.txt"
: >"$tree/etc/$package/Spieler.txt"
for file in Maps.txt Spieler.txt; do
    ln -s "/etc/$package/$file" "$program_folder/$file"
done

gzip -9n "$tree"/usr/share/man/man1/*.1

mkdir -p "$doc/examples"
cp scripts/deb/copyright "$doc/copyright"
gzip -9n <"$changelog" >"$doc/changelog.gz"
(cd examples && find . \( -iname '*.sav' -o -name Maps.txt -o -name README.md \) -print0 |
    cpio -0 -pdm --quiet "$doc/examples")

find "$tree" -type d -exec chmod 0755 {} +
find "$tree" -type f -exec chmod go-w {} +

mkdir "$tree/DEBIAN"
shlibs="$(cd "$work" && dpkg-shlibdeps -O "${programs[@]}")"
shlibs="${shlibs#shlibs:Depends=}"
# Besides the libraries: xdg-email sends mail, libc-l10n has the system's messages in German,
# fonts-liberation the narrow face that keeps the captions whole.
depends="$shlibs, fonts-liberation, libc-l10n, xdg-utils"
installed_size="$(du -sk --apparent-size "$tree" | cut -f1)"
sed -e "s/@VERSION@/$version/" -e "s/@ARCHITECTURE@/$architecture/" \
    -e "s/@INSTALLED_SIZE@/$installed_size/" -e "s/@DEPENDS@/$depends/" \
    scripts/deb/control.in >"$tree/DEBIAN/control"
(cd "$tree" && find etc -type f -printf '/%p\n' | sort) >"$tree/DEBIAN/conffiles"
(cd "$tree" && find . -path ./DEBIAN -prune -o -path ./etc -prune -o -type f -printf '%P\0' |
    LC_ALL=C sort -z | xargs -0 md5sum) >"$tree/DEBIAN/md5sums"
chmod 0644 "$tree/DEBIAN"/*

deb="$build/${package}_${version}_${architecture}.deb"
rm -f "$deb"
dpkg-deb --root-owner-group -Zxz --build "$tree" "$deb" >&2
echo "$deb"
