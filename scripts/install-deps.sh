#!/usr/bin/env bash
# Installs the Debian packages that are missing, skipping those present.
#
#   bash scripts/install-deps.sh [run|package|all] [--with-screenshots]
#
# run: what building and running the program needs (scripts/run.sh); package: also what building
# the Debian package needs (scripts/package-linux.sh); all, the default: also what the tests, the
# Windows build, the fuzzers, the benchmarks and the package's checks need (scripts/test.sh).
set -euo pipefail

run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n libgl-dev
    libxkbcommon-dev
    libzip-dev
    fonts-liberation fonts-dejavu-core
    xdg-utils libc-l10n
)
package_packages=(
    dpkg-dev
)
test_packages=(
    libgtest-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev
    g++-mingw-w64-x86-64-posix wine64 libz-mingw-w64-dev
    unzip python3 p7zip-full cpio
    locales
    fonts-wine
    xvfb xauth
    openbox xdotool x11-utils
    desktop-file-utils shared-mime-info
    lintian appstream man-db
)

group=all
screenshots=false
for argument in "$@"; do
    case "$argument" in
    run | package | all) group="$argument" ;;
    --with-screenshots) screenshots=true ;;
    *)
        echo "usage: install-deps.sh [run|package|all] [--with-screenshots]" >&2
        exit 2
        ;;
    esac
done

packages=("${run_packages[@]}")
if [[ "$group" != run ]]; then
    packages+=("${package_packages[@]}")
fi
if [[ "$group" == all ]]; then
    packages+=("${test_packages[@]}")
fi
if $screenshots; then
    packages+=(imagemagick)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

sudo=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Missing packages: ${missing[*]}" >&2
        echo "There is no sudo here; install them as root, then run this again:" >&2
        echo "    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
