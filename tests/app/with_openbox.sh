#!/usr/bin/env bash
# Runs a window test on an X server of its own under the openbox window manager, so that
# windows get real frames. Exits with 77 (skipped) when Xvfb or openbox is not installed.
set -u
for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (Debian packages xvfb and openbox)"
    exit 77
  fi
done

displayfile=$(mktemp)
readyfile=$(mktemp -u)
# Xvfb picks a free display number itself and writes it to the given descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
wm=
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -f "$displayfile" "$readyfile"
}
trap cleanup EXIT
# Waits up to ten seconds until `test "$@"` holds.
wait_for() {
  for _ in $(seq 100); do
    test "$@" && return 0
    sleep 0.1
  done
  return 1
}
wait_for -s "$displayfile" || { echo "Xvfb did not start"; exit 1; }
display=":$(head -n1 "$displayfile")"
# openbox runs its start-up command once it manages the screen.
DISPLAY=$display openbox --sm-disable --startup "touch $readyfile" >/dev/null 2>&1 &
wm=$!
wait_for -e "$readyfile" || { echo "openbox did not start"; exit 1; }
DISPLAY=$display QT_QPA_PLATFORM=xcb "$@"
