#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages Kiriwame needs, as root or through sudo.
#   (no option)  building, running and testing it: the whole development set
#   --runtime    only building and running the application (and making its Debian package)
#   --ci         the development set and what the rest of .ci/run needs
set -euo pipefail

# The compiler (build-essential brings dpkg-dev, which the Debian package needs), CMake, Qt,
# the driver's JSON library and the window's fonts.
runtime=(
  build-essential cmake
  qt6-base-dev libgl-dev qt6-translations-l10n
  nlohmann-json3-dev
  fonts-ipafont-gothic
)
# The tests and benchmarks, the formatter, Clang for the fuzz targets, prlimit, and the X
# server and window manager of the window test.
development=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format
  clang libclang-rt-dev
  util-linux
  xvfb openbox
)
# CI also checks the Debian package, cross-builds the core for Windows and runs its tests under
# Wine, and reads numbers in a locale whose decimal separator is a comma.
ci=(dpkg-dev desktop-file-utils appstream lintian g++-mingw-w64-x86-64-posix googletest wine64
  locales)

case "${1:-}" in
  --runtime) packages=("${runtime[@]}") ;;
  "") packages=("${runtime[@]}" "${development[@]}") ;;
  --ci) packages=("${runtime[@]}" "${development[@]}" "${ci[@]}") ;;
  *)
    echo "usage: $0 [--runtime | --ci]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
# Through env: sudo does not pass the caller's environment on.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
