#!/bin/sh
# The running window, as an X11 desktop sees it on a virtual display (Xvfb): its class (WM_CLASS)
# is the menu entry's StartupWMClass, so that docks and window lists group the window with the
# menu entry and show its icon.
# Usage: desktop_identity_test.sh PROGRAM DESKTOP_FILE PICTURE
# (run under xvfb-run; PICTURE is offered as the camera, so no webcam is needed)
set -u
program=$1
desktop_file=$2
picture=$3
work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
unset QT_QPA_PLATFORM
"$program" --camera-file "$picture" > "$work/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$work"' EXIT

# The top-level windows that have a class, polled until the program's has been mapped.
window_class=
tries=0
while [ -z "$window_class" ] && [ $tries -lt 300 ] && kill -0 $pid 2>/dev/null; do
  for id in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    line=$(xprop -id "$id" WM_CLASS 2>/dev/null)
    case "$line" in *'= "'*) window_class=${line#*= }; break ;; esac
  done
  [ -n "$window_class" ] || sleep 0.1
  tries=$((tries + 1))
done
if [ -z "$window_class" ]; then
  echo "FAIL no window with a class appeared"
  cat "$work/program.log"
  exit 1
fi

expected=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
echo "WM_CLASS: $window_class; StartupWMClass: $expected"
[ -n "$expected" ] || { echo "FAIL the menu entry has no StartupWMClass"; exit 1; }
[ "$window_class" = "\"pelmora\", \"$expected\"" ] || { echo "FAIL the window's class is not StartupWMClass"; exit 1; }
echo "the window's class is the menu entry's"
