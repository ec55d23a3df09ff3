#!/usr/bin/env bash
# Builds, once, what the Windows program is built on: a static Qt (Core, Gui, Widgets, Network, Test and
# the windows platform plugin) and a static libzip, both cross-built with mingw-w64 from Debian's
# own source packages. They are kept in a cache folder outside the checkout, keyed by their
# versions and build flags, so that later runs reuse them.
#
#   bash scripts/build-windows-toolkit.sh
#
# The cache is GREVMIR_TOOLKIT_CACHE, else $XDG_CACHE_HOME/grevmir-windows-toolkit, else
# ~/.cache/grevmir-windows-toolkit. The last line printed is the toolkit's folder, which holds
# qt/, libzip/ and the toolchain file that Qt was built with.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

qt_version=6.4.2
qt_package_version=6.4.2+dfsg
libzip_version=1.7.3

# The host's moc, rcc and uic serve the cross build, so they must be the very same Qt version.
qt_flags=(
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=ON -DFEATURE_openssl=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF -DFEATURE_vulkan=OFF
    # Debian's mingw-w64 has no wintab.h.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
)
libzip_flags=(
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF
    -DENABLE_GNUTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF
    -DENABLE_WINDOWS_CRYPTO=ON
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
)

say() { echo "== toolkit: $*" >&2; }
fail() {
    echo "toolkit: $*" >&2
    exit 1
}

cache="${GREVMIR_TOOLKIT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/grevmir-windows-toolkit}"
key="$(printf '%s\n' "qt $qt_package_version" "${qt_flags[@]}" "libzip $libzip_version" \
    "${libzip_flags[@]}" "$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || true)" |
    sha256sum | cut -c1-16)"
toolkit="$cache/qt-$qt_version-libzip-$libzip_version-$key"

if [[ -f "$toolkit/complete" ]]; then
    say "reusing $toolkit"
    echo "$toolkit"
    exit 0
fi

bash "$root/scripts/install-deps.sh"
for tool in x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres \
    cmake ninja apt-get tar /usr/lib/qt6/libexec/moc; do
    command -v "$tool" >/dev/null || [[ -x "$tool" ]] || fail "$tool is missing"
done
[[ -f /usr/x86_64-w64-mingw32/include/zlib.h ]] || fail "libz-mingw-w64-dev is missing"

mkdir -p "$cache"
work="$(mktemp -d "$cache/work.XXXXXX")"
trap 'rm -rf "$work"' EXIT
# A toolkit folder without its mark is what a cut-short run left.
rm -rf "$toolkit"
mkdir -p "$toolkit"

# Debian's source packages through an apt set-up of our own: the machine's sources and lists
# stay untouched. The deb-src entry follows the machine's own Debian entry.
say "fetching the sources of qt6-base $qt_package_version and libzip $libzip_version"
apt_dir="$work/apt"
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/archives/partial"
suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
cat >"$apt_dir/parts/debian-src.sources" <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
apt_options=(
    -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/parts"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::Archives=$apt_dir/archives"
    -o "APT::Sandbox::User=root" -q
)
apt-get "${apt_options[@]}" update >"$work/apt-update.log" 2>&1 ||
    fail "apt-get update for the source packages failed; see its output:
$(tail -20 "$work/apt-update.log")"
mkdir -p "$work/src"
(cd "$work/src" &&
    apt-get "${apt_options[@]}" source --download-only "qt6-base=$qt_package_version-10" \
        "libzip=$libzip_version-1" >"$work/apt-source.log" 2>&1) ||
    (cd "$work/src" &&
        apt-get "${apt_options[@]}" source --download-only qt6-base libzip \
            >"$work/apt-source.log" 2>&1) ||
    fail "could not fetch the source packages:
$(tail -20 "$work/apt-source.log")"

qt_tarball="$(ls "$work"/src/qt6-base_"$qt_version"*.orig.tar.* 2>/dev/null | head -1)"
libzip_tarball="$(ls "$work"/src/libzip_"$libzip_version"*.orig.tar.* 2>/dev/null | head -1)"
[[ -n "$qt_tarball" ]] || fail "no qt6-base $qt_version source tarball was fetched"
[[ -n "$libzip_tarball" ]] || fail "no libzip $libzip_version source tarball was fetched"

say "unpacking"
mkdir -p "$work/qt-src" "$work/libzip-src"
tar -xf "$qt_tarball" -C "$work/qt-src" --strip-components=1
tar -xf "$libzip_tarball" -C "$work/libzip-src" --strip-components=1

# Qt's installed qt.toolchain.cmake loads the toolchain file it was built with by its absolute
# path, so that file lives in the toolkit itself.
cat >"$toolkit/mingw-w64-toolchain.cmake" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

say "building libzip $libzip_version (seconds)"
cmake -S "$work/libzip-src" -B "$work/libzip-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolkit/mingw-w64-toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$toolkit/libzip" "${libzip_flags[@]}" >"$work/libzip.log" 2>&1 &&
    cmake --build "$work/libzip-build" -j "$jobs" >>"$work/libzip.log" 2>&1 ||
    fail "libzip did not build:
$(tail -30 "$work/libzip.log")"

say "configuring Qt $qt_version"
cmake -S "$work/qt-src" -B "$work/qt-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolkit/mingw-w64-toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$toolkit/qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${qt_flags[@]}" >"$work/qt-configure.log" 2>&1 || fail "Qt's configure failed:
$(tail -40 "$work/qt-configure.log")"

say "building Qt $qt_version on $jobs cores (about 4 minutes on 12 cores, far longer on 2)"
started=$SECONDS
(cmake --build "$work/qt-build" -j "$jobs" >"$work/qt-build.log" 2>&1) &
build_pid=$!
while kill -0 "$build_pid" 2>/dev/null; do
    sleep 30
    kill -0 "$build_pid" 2>/dev/null || break
    progress="$(grep -o '^\[[0-9]*/[0-9]*\]' "$work/qt-build.log" | tail -1 || true)"
    say "Qt build ${progress:-starting}, $(((SECONDS - started) / 60)) min"
done
wait "$build_pid" || fail "Qt did not build:
$(grep -B2 -A8 -m3 'error' "$work/qt-build.log" | head -60)"

say "installing into $toolkit"
cmake --install "$work/qt-build" >"$work/qt-install.log" 2>&1 ||
    fail "Qt did not install: $(tail -20 "$work/qt-install.log")"
cmake --install "$work/libzip-build" >>"$work/libzip.log" 2>&1 ||
    fail "libzip did not install: $(tail -20 "$work/libzip.log")"
printf '%s\n' "qt $qt_package_version" "libzip $libzip_version" >"$toolkit/complete"
say "done in $(((SECONDS - started) / 60)) min"
echo "$toolkit"
