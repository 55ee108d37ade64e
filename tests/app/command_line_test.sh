#!/bin/sh
# The program's command line: --help and --version answer without a display, and a wrong command
# line prints the usage on stderr with exit status 2.
# Usage: command_line_test.sh PROGRAM VERSION
set -u
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# run NAME EXPECTED_STATUS ARGS...: the program's stdout in $work/NAME.out, stderr in $work/NAME.err
run() {
  name=$1 expected=$2
  shift 2
  "$program" "$@" > "$work/$name.out" 2> "$work/$name.err"
  status=$?
  [ $status -eq "$expected" ] || fail "$name: exit status $status, not $expected"
}

# No display at all: the window's platform could not start, so these must answer before it.
export QT_QPA_PLATFORM=xcb
unset DISPLAY WAYLAND_DISPLAY
run help 0 --help
head -n 1 "$work/help.out" | grep -qx '使い方: pelmora \[オプション\]' || fail "help: no usage line"
grep -q -- '--camera-file PATH' "$work/help.out" || fail "help: --camera-file not described"
grep -q -- '--version' "$work/help.out" || fail "help: --version not described"
for option in '--live' '--mirror' '--countdown N' '--fullscreen' '--min-neighbours N'; do
  grep -q -- "^  $option " "$work/help.out" || fail "help: $option not described"
done
# The screenshot option is for the project's own documentation, not for users.
grep -q -- '--screenshot' "$work/help.out" && fail "help: names the hidden --screenshot"
[ -s "$work/help.err" ] && fail "help: wrote to stderr"
run short_help 0 -h
cmp -s "$work/help.out" "$work/short_help.out" || fail "-h differs from --help"
run version 0 --version
[ "$(cat "$work/version.out")" = "pelmora $version" ] || fail "version: got '$(cat "$work/version.out")'"

# Wrong command lines are refused once the application object has taken its own options.
export QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
for case in "unknown|不明なオプションです: --bogus|--bogus" \
            "no value|オプション --camera-file には値が必要です|--camera-file" \
            "extra argument|余分な引数です: photo.jpg|photo.jpg" \
            "countdown not offered|オプション --countdown の値は 0, 3, 5, 10 のどれかです: 7|--countdown=7" \
            "countdown not a number|オプション --countdown の値が正しくありません: soon|--countdown=soon" \
            "no countdown value|オプション --countdown には値が必要です|--countdown" \
            "no hits asked|オプション --min-neighbours の値が正しくありません: 0|--min-neighbours=0"; do
  name=${case%%|*}
  rest=${case#*|}
  message=${rest%%|*}
  argument=${rest#*|}
  run "$name" 2 "$argument"
  head -n 1 "$work/$name.err" | grep -qxF "pelmora: $message" || fail "$name: first line '$(head -n 1 "$work/$name.err")'"
  sed -n 2p "$work/$name.err" | grep -qx '使い方: pelmora \[オプション\]' || fail "$name: no usage after the message"
  [ -s "$work/$name.out" ] && fail "$name: wrote to stdout"
done

[ $failures -eq 0 ] && echo "all command line checks passed"
exit $failures
