#!/usr/bin/env bash
# Builds Kiriwame for 64-bit Windows on Debian 12 and tests it under Wine.
#
# A static Qt for MinGW-w64 is built once from Debian's own qt6-base source into a cache folder
# (KIRIWAME_WINDOWS_CACHE, default ~/.cache/kiriwame-windows); later runs reuse it. Then
# kiriwame.exe and kiriwame-calc.exe are built, their tests run under Wine, and
# build-windows/kiriwame-<version>-windows-x64.zip and kiriwame-<version>-windows-x64.msi are
# left behind; the installer is tried once under Wine (installed, used, uninstalled).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
here="$repo/scripts/windows"
toolchain="$here/mingw-w64-posix.cmake"
cache=${KIRIWAME_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kiriwame-windows}
out="$repo/build-windows"
jobs=${KIRIWAME_WINDOWS_JOBS:-$(nproc)}

stage_started=0
stage() {
  finish_stage
  stage_name=$1
  stage_started=$(date +%s)
  echo "== $stage_name"
}
finish_stage() {
  [ "$stage_started" -eq 0 ] && return
  echo "== $stage_name: $(($(date +%s) - stage_started)) s"
}

install_packages() {
  local packages=(
    g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    cmake ninja-build dpkg-dev patch
    googletest nlohmann-json3-dev
    wine64 xvfb imagemagick zip fonts-ipafont-gothic wixl
  )
  local missing=() package
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The machine's own package entries as source entries, in a private apt state: the system's
# sources and package lists stay as they are.
private_apt() {
  local dir="$cache/apt" file
  mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial" "$dir/sources.list.d"
  rm -f "$dir/sources.list.d/"*
  : >"$dir/sources.list"
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$dir/sources.list"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$dir/sources.list.d/${file##*/}"
  done
  apt_options=(
    -o "Dir::Etc::sourcelist=$dir/sources.list"
    -o "Dir::Etc::sourceparts=$dir/sources.list.d"
    -o "Dir::State::Lists=$dir/lists"
    -o "Dir::Cache=$dir/cache"
    -o "APT::Sandbox::User=root"
  )
}

# The cross Qt runs the host's moc, rcc and uic from /usr, so its source is the very version of
# the installed host Qt (qt_version, read once the packages are in).
qt_source="$cache/qt6-base-source"
qt_prefix="$cache/qt6-mingw-static"

fetch_qt_source() {
  [ -f "$qt_source/.complete" ] && [ "$(cat "$qt_source/.complete")" = "$qt_version" ] && return
  private_apt
  # A repository without source entries fails its own part of the update; the rest still loads.
  apt-get "${apt_options[@]}" update -qq || echo "some source lists could not be loaded" >&2
  rm -rf "$qt_source" "$cache/download"
  mkdir -p "$cache/download"
  (cd "$cache/download" && apt-get "${apt_options[@]}" source -qq "qt6-base=$qt_version")
  mv "$cache/download"/qt6-base-*/ "$qt_source"
  rm -rf "$cache/download"
  patch -d "$qt_source" -p1 <"$here/qt-directwrite-needs-direct2d.patch"
  echo "$qt_version" >"$qt_source/.complete"
}

build_qt() {
  local stamp="$qt_version $(cat "$here/qt-directwrite-needs-direct2d.patch" "$toolchain" | sha256sum | cut -c1-16)"
  [ -f "$qt_prefix/.complete" ] && [ "$(cat "$qt_prefix/.complete")" = "$stamp" ] && {
    echo "reusing $qt_prefix"
    return
  }
  local build="$cache/qt6-build"
  if [ ! -f "$build/build.ninja" ]; then
    rm -rf "$build" "$qt_prefix"
    mkdir -p "$build"
    (cd "$build" && "$qt_source/configure" -prefix "$qt_prefix" \
      -release -static -static-runtime \
      -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- \
      -qt-host-path /usr -nomake examples -nomake tests \
      -no-opengl -no-dbus -no-icu -no-zstd -no-libjpeg \
      -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent \
      -no-feature-xml -no-feature-vulkan -no-feature-tabletevent -no-feature-direct2d \
      -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz \
      -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake")
  fi
  cmake --build "$build" --parallel "$jobs"
  cmake --install "$build"
  echo "$stamp" >"$qt_prefix/.complete"
}

# The header-only JSON library copied into a folder of its own: the host's /usr/include must not
# reach a Windows compile. (GoogleTest is built from Debian's sources by the project itself.)
deps_prefix="$cache/deps"
copy_json_headers() {
  local stamp
  stamp=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)
  [ -f "$deps_prefix/.complete" ] && [ "$(cat "$deps_prefix/.complete")" = "$stamp" ] && return
  rm -rf "$deps_prefix"
  mkdir -p "$deps_prefix/include" "$deps_prefix/share/cmake"
  cp -r /usr/include/nlohmann "$deps_prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$deps_prefix/share/cmake/"
  echo "$stamp" >"$deps_prefix/.complete"
}

# The application against the static Qt, stripped: no DLL beside the programs. Qt's toolchain
# file loads this checkout's compiler settings, wherever the checkout that built Qt was.
app_build="$out/build"
build_app() {
  cmake -S "$repo" -B "$app_build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DKIRIWAME_BENCH=OFF \
    -DCMAKE_EXE_LINKER_FLAGS="-static -s" -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" \
    -Dnlohmann_json_DIR="$deps_prefix/share/cmake/nlohmann_json"
  cmake --build "$app_build" --parallel "$jobs"
}

# Wine hands no QT_* variable from Linux to a Windows program, so the tests' offscreen platform
# is set in the Wine prefix's own environment (the window is started with -platform windows),
# and so is Fusion, the style the program sets for itself.
# Offscreen Qt on Windows reads font files from one folder: IPA Gothic, the Linux stand-in for
# the designed faces, so that the page tests measure the same texts as on Linux.
wine=/usr/lib/wine/wine64
wine_prefix="$cache/wine"
ipa_fonts=/usr/share/fonts/opentype/ipafont-gothic
start_wine() {
  # No Mono or Gecko prompt, and no debugger waiting on a crashed test: it fails at once.
  export WINEPREFIX="$wine_prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
  local fonts="Z:${ipa_fonts//\//\\}"
  local stamp="$fonts Fusion $(sha256sum "$here/design-faces.reg" | cut -c1-16)"
  [ -f "$wine_prefix/.kiriwame" ] && [ "$(cat "$wine_prefix/.kiriwame")" = "$stamp" ] && return
  rm -rf "$wine_prefix"
  "$wine" wineboot --init
  "$wine" reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f
  "$wine" reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "$fonts" /f
  "$wine" reg add 'HKCU\Environment' /v QT_STYLE_OVERRIDE /d Fusion /f
  add_design_faces
  /usr/lib/wine/wineserver -w
  echo "$stamp" >"$wine_prefix/.kiriwame"
}

# The window started with -platform windows asks Windows for the designed faces by name. A
# Japanese Windows has them; here Wine's font replacements give those names to the IPA faces
# (found through fontconfig), so that the window under Wine gets the faces a Japanese Windows
# gives it. The registry file is UTF-16, as regedit reads names outside ASCII on any locale.
add_design_faces() {
  local reg="$wine_prefix/design-faces.reg"
  { printf '\xff\xfe'; sed 's/$/\r/' "$here/design-faces.reg" | iconv -f UTF-8 -t UTF-16LE; } >"$reg"
  "$wine" regedit /S "Z:${reg//\//\\}"
}

# One Wine server for all the tests rather than one start-up per test program. Wine's own
# services start with the first program and keep the output it was given open, which would
# keep ctest waiting for the end of a test's output: they are started here, on no pipe.
run_tests() {
  start_wine
  /usr/lib/wine/wineserver -k 2>/dev/null || true  # one left by an interrupted run
  /usr/lib/wine/wineserver -p
  "$wine" wineboot </dev/null >/dev/null 2>&1
  local status=0
  xvfb-run -a ctest --test-dir "$app_build" --output-on-failure --timeout 900 || status=$?
  /usr/lib/wine/wineserver -k 2>/dev/null || true  # it may have ended with the last test
  return "$status"
}

package() {
  local zip
  # The version the packages carry, as CMake wrote it for CPack.
  version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$app_build/CPackConfig.cmake")
  dir="$out/kiriwame-$version-windows-x64"
  zip="$out/kiriwame-$version-windows-x64.zip"
  rm -rf "$dir" "$zip"
  mkdir -p "$dir"
  cp "$app_build/kiriwame.exe" "$app_build/kiriwame-calc.exe" "$dir/"
  # Notepad reads UTF-8 with a byte order mark and CR LF line ends on every Windows release.
  { printf '\xef\xbb\xbf'; sed 's/$/\r/' "$here/readme-ja.txt"; } >"$dir/README-ja.txt"
  (cd "$out" && zip -qr "$zip" "${dir##*/}")
  echo "$zip"
}

# The same folder as an installer: wixl (msitools) builds the MSI from kiriwame.wxs, with the
# icon the build packed into kiriwame.exe.
build_msi() {
  msi="$out/kiriwame-$version-windows-x64.msi"
  rm -f "$msi"
  local icon="$app_build/app/kiriwame.ico"
  # wixl finds the files it packs relative to the current folder only.
  (cd / && wixl --arch x64 -D Version="$version" -D ProgramsDir="${dir#/}" -D Icon="${icon#/}" \
    -o "$msi" "$here/kiriwame.wxs" 2> >(grep -v 'unimplemented' >&2))
  echo "$msi"
}

# The installer as a user meets it, in a Wine prefix of its own that holds nothing else:
# installed quietly, the installed driver gives an answer (with no environment set for it), the
# Start-menu shortcut and the uninstall entry are there, and after uninstalling no file, folder,
# shortcut or entry of it is left. Wine's menu builder is off, so nothing reaches this
# machine's own menus.
try_msi() {
  local prefix="$cache/wine-msi" fail=0
  rm -rf "$prefix"
  (
    export WINEPREFIX="$prefix" WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d;winemenubuilder.exe=d"
    local server=/usr/lib/wine/wineserver msi_path="Z:${msi//\//\\}"
    local installed="$prefix/drive_c/Program Files/Kiriwame"
    # Wine's msiexec puts the shortcut in the user's menu or in everybody's.
    local menus=("$prefix/drive_c/ProgramData" "$prefix/drive_c/users")
    local uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
    check() {
      if "${@:2}"; then echo "  ok: $1"; else
        echo "  FAILED: $1" >&2
        fail=1
      fi
    }
    has_shortcut() { find "${menus[@]}" -path '*/Start Menu/*' -name Kiriwame.lnk | grep -q .; }
    has_entry() { "$wine" reg query "$uninstall" /s 2>/dev/null | grep -q "DisplayVersion.*$version"; }
    answers() {
      echo '{"op":"FloatToStr","value":"1e15"}' |
        "$wine" 'C:\Program Files\Kiriwame\kiriwame-calc.exe' 2>/dev/null | grep -q '"text":"1E15"'
    }
    leftovers() { find "$prefix/drive_c" -iname '*kiriwame*' | grep -q .; }

    "$wine" wineboot --init >/dev/null 2>&1
    "$wine" msiexec /i "$msi_path" /qn
    "$server" -w
    check "installed into Program Files" test -f "$installed/kiriwame.exe"
    check "the installed kiriwame-calc.exe answers" answers
    check "Start-menu shortcut" has_shortcut
    check "uninstall entry with version $version" has_entry
    "$wine" msiexec /x "$msi_path" /qn
    "$server" -w
    check "no file left after uninstalling" eval '! leftovers'
    check "no shortcut left" eval '! has_shortcut'
    check "no uninstall entry left" eval '! has_entry'
    "$server" -k 2>/dev/null || true
    exit "$fail"
  )
}

[ "$(id -u)" -eq 0 ] || {
  echo "run as root (packages are installed with apt-get)" >&2
  exit 1
}
started=$(date +%s)
stage "packages"
install_packages
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
stage "Qt source"
fetch_qt_source
stage "JSON headers"
copy_json_headers
stage "static Qt"
build_qt
stage "kiriwame.exe and kiriwame-calc.exe"
build_app
stage "tests under Wine"
run_tests
stage "zip"
package
stage "installer"
build_msi
stage "installer under Wine"
try_msi
finish_stage
echo "== total: $(($(date +%s) - started)) s"
