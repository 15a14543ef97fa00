#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that building, running and testing Kiriwame need;
# with --ci also what the rest of .ci/run needs.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev libgl-dev qt6-translations-l10n
  nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic
  clang-format
  clang libclang-rt-dev
  util-linux
  xvfb openbox
)

# CI also packs and checks the Debian package, cross-builds the core for Windows and runs its
# tests under Wine, and reads numbers in a locale whose decimal separator is a comma.
if [ "${1:-}" = --ci ]; then
  packages+=(dpkg-dev desktop-file-utils appstream g++-mingw-w64-x86-64-posix googletest wine64
    locales)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
