#!/bin/sh
# The program's command line: --help, --version and a wrong command line answer without any
# display (the usage on stderr with exit status 2 for a wrong one), the options of Qt's
# application object are left to it, and the window takes a bare file name as a camera file.
# Usage: command_line_test.sh PROGRAM VERSION
set -u
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# No locale and no remembered choice: the program speaks Japanese.
unset LANG LC_MESSAGES LANGUAGE PELMORA_HELP_LANGUAGE
export LC_ALL=C
export XDG_CONFIG_HOME="$work/config"

fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# run NAME EXPECTED_STATUS ARGS...: the program's stdout in $work/NAME.out, stderr in $work/NAME.err
run() {
  name=$1 expected=$2
  shift 2
  "$program" "$@" > "$work/$name.out" 2> "$work/$name.err"
  status=$?
  [ $status -eq "$expected" ] || fail "$name: exit status $status, not $expected ($(head -c 300 "$work/$name.err"))"
}

usage_line='使い方: pelmora \[オプション\] \[ファイル\.\.\.\]'

# No display at all, and no platform asked for: the window's platform could not start, so all of
# these must be answered before it is needed.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
run help 0 --help
head -n 1 "$work/help.out" | grep -qx "$usage_line" || fail "help: no usage line"
grep -q -- '--camera-file PATH' "$work/help.out" || fail "help: --camera-file not described"
grep -q -- '--version' "$work/help.out" || fail "help: --version not described"
for option in '--live' '--mirror' '--countdown N' '--burst' '--fullscreen' '--careful' '--min-neighbours N' \
  '--record' '--no-sound' '--max-clip-seconds N' '--burst-count N' '--burst-delay SECONDS' \
  '--strip-caption TEXT' '--no-flash' '--effect NAME'; do
  grep -q -- "^  $option " "$work/help.out" || fail "help: $option not described"
done
# The screenshot option is for the project's own documentation, not for users.
grep -q -- '--screenshot' "$work/help.out" && fail "help: shows the hidden --screenshot"
[ -s "$work/help.err" ] && fail "help: wrote to stderr"
run short_help 0 -h
cmp -s "$work/help.out" "$work/short_help.out" || fail "-h differs from --help"
# The English help, asked for by the manual pages' builder: the same options, each with a text,
# and no Japanese left in it.
export PELMORA_HELP_LANGUAGE=en
run english_help 0 --help
unset PELMORA_HELP_LANGUAGE
head -n 1 "$work/english_help.out" | grep -qx 'usage: pelmora \[options\] \[file\.\.\.\]' ||
  fail "English help: no usage line"
options() { sed -n 's/^  \(-[^ ].*[^ ]\)  .*$/\1/p' "$1" | sed 's/  .*//'; }
[ "$(options "$work/english_help.out")" = "$(options "$work/help.out")" ] ||
  fail "English help: other options than the Japanese one: $(options "$work/english_help.out" | tr '\n' ' ')"
[ "$(grep -c '^  -' "$work/english_help.out")" = "$(grep -c '^  -.*[^ ]   *[^ ]' "$work/english_help.out")" ] ||
  fail "English help: an option without text"
grep -q '[^ -~]' "$work/english_help.out" &&
  fail "English help: not English: $(grep '[^ -~]' "$work/english_help.out" | head -n 1)"
# The usage line of each language's help, as a pattern.
usage_of() {
  case $1 in
    zh_CN) echo '用法：pelmora \[选项\] \[文件\.\.\.\]' ;;
    ko) echo '사용법: pelmora \[옵션\] \[파일\.\.\.\]' ;;
    de) echo 'Aufruf: pelmora \[Optionen\] \[Datei\.\.\.\]' ;;
    fr) echo 'utilisation[^:]*: pelmora \[options\] \[fichier\.\.\.\]' ;;
    es) echo 'uso: pelmora \[opciones\] \[archivo\.\.\.\]' ;;
  esac
}
# The help in the other languages: the same options as the Japanese one, each with a text, and no
# Japanese left in it (kana, which every Japanese text of the help has).
for language in zh_CN ko de fr es; do
  run "help_$language" 0 --language "$language" --help
  head -n 1 "$work/help_$language.out" | grep -qx "$(usage_of "$language")" || fail "$language help: no usage line"
  [ "$(options "$work/help_$language.out")" = "$(options "$work/help.out")" ] ||
    fail "$language help: other options than the Japanese one: $(options "$work/help_$language.out" | tr '\n' ' ')"
  [ "$(grep -c '^  -' "$work/help_$language.out")" = "$(grep -c '^  -.*[^ ]   *[^ ]' "$work/help_$language.out")" ] ||
    fail "$language help: an option without text"
  LC_ALL=C.UTF-8 grep -qP '[\x{3040}-\x{30ff}]' "$work/help_$language.out" &&
    fail "$language help: Japanese left: $(LC_ALL=C.UTF-8 grep -P '[\x{3040}-\x{30ff}]' "$work/help_$language.out" | head -n 1)"
done
# The help and a wrong command line speak the chosen language: --language, else the remembered
# choice, else the locale (Japanese for a Japanese one and for none).
english_usage='usage: pelmora \[options\] \[file\.\.\.\]'
while IFS='|' read -r name locale remembered language arguments; do
  mkdir -p "$work/config/pelmora"
  rm -f "$work/config/pelmora/pelmora.conf"
  [ -n "$remembered" ] && printf '[options]\nlanguage=%s\n' "$remembered" > "$work/config/pelmora/pelmora.conf"
  # shellcheck disable=SC2086
  LC_ALL=$locale run "$name" 0 $arguments
  case $language in
    en) head -n 1 "$work/$name.out" | grep -qx "$english_usage" || fail "$name: not the English help" ;;
    ja) head -n 1 "$work/$name.out" | grep -qx "$usage_line" || fail "$name: not the Japanese help" ;;
    *) head -n 1 "$work/$name.out" | grep -qx "$(usage_of "$language")" || fail "$name: not the $language help" ;;
  esac
done <<'CASES'
locale C|C||ja|--help
locale POSIX|POSIX||ja|--help
locale Japanese|ja_JP.UTF-8||ja|--help
locale German|de_DE.UTF-8||de|--help
locale Simplified Chinese|zh_CN.UTF-8||zh_CN|--help
locale Traditional Chinese|zh_TW.UTF-8||en|--help
locale Portuguese|pt_BR.UTF-8||en|--help
locale English|en_US.UTF-8||en|--help
asked English|C||en|--language en --help
asked Japanese|en_US.UTF-8||ja|--language=ja --help
remembered English|C|en|en|--help
remembered Japanese|en_US.UTF-8|ja|ja|--help
asked over remembered|C|en|ja|--language ja --help
remembered French|C|fr|fr|--help
asked Korean over remembered|C|fr|ko|--language ko --help
remembered nonsense|C|pt|ja|--help
CASES
rm -f "$work/config/pelmora/pelmora.conf"
LC_ALL=en_US.UTF-8 run english_refused 2 --bogus
head -n 1 "$work/english_refused.err" | grep -qxF "pelmora: unknown option: --bogus" ||
  fail "English refusal: '$(head -n 1 "$work/english_refused.err")'"
sed -n 2p "$work/english_refused.err" | grep -qx "$english_usage" || fail "English refusal: no usage"
LANG=de_DE.UTF-8 LC_ALL= run german_refused 2 --countdown=7
head -n 1 "$work/german_refused.err" | grep -qxF "pelmora: der Wert der Option --countdown ist 0, 3, 5 oder 10: 7" ||
  fail "German refusal: '$(head -n 1 "$work/german_refused.err")'"
sed -n 2p "$work/german_refused.err" | grep -qx "$(usage_of de)" || fail "German refusal: no usage"

run version 0 --version
[ "$(cat "$work/version.out")" = "pelmora $version" ] || fail "version: got '$(cat "$work/version.out")'"

# Qt's own options, with their values, are left to Qt; what follows them is still ours.
run qt_options 0 -platform offscreen --style Fusion -reverse --version
[ "$(cat "$work/qt_options.out")" = "pelmora $version" ] || fail "Qt's options: got '$(cat "$work/qt_options.out")'"

# check_refused NAME MESSAGE: the message, then the usage, on stderr; nothing on stdout.
check_refused() {
  head -n 1 "$work/$1.err" | grep -qxF "pelmora: $2" || fail "$1: first line '$(head -n 1 "$work/$1.err")'"
  sed -n 2p "$work/$1.err" | grep -qx "$usage_line" || fail "$1: no usage after the message"
  [ -s "$work/$1.out" ] && fail "$1: wrote to stdout"
}

# Wrong command lines, still without a display.
while IFS='|' read -r name message arguments; do
  # shellcheck disable=SC2086
  run "$name" 2 $arguments
  check_refused "$name" "$message"
done <<'CASES'
unknown|不明なオプションです: --bogus|--bogus
unknown after a file|不明なオプションです: --bogus|photo.jpg --bogus
unknown after Qt's|不明なオプションです: -x|-platform offscreen -x
no value|オプション --camera-file には値が必要です|--camera-file
help after a fault|不明なオプションです: --bogus|--bogus --help
countdown not offered|オプション --countdown の値は 0, 3, 5, 10 のどれかです: 7|--countdown=7
countdown not a number|オプション --countdown の値が正しくありません: soon|--countdown=soon
no countdown value|オプション --countdown には値が必要です|--countdown
no hits asked|オプション --min-neighbours の値が正しくありません: 0|--min-neighbours=0
language not offered|オプション --language の値は ja, en, zh_CN, ko, de, fr, es のどれかです: pt|--language pt
value like a placeholder|不明なオプションです: --%2|--%2
clip of no length|オプション --max-clip-seconds の値が正しくありません: 0|--max-clip-seconds=0
clip over a day|オプション --max-clip-seconds の値が正しくありません: 86401|--max-clip-seconds 86401
clip length not a number|オプション --max-clip-seconds の値が正しくありません: long|--max-clip-seconds long
no clip length|オプション --max-clip-seconds には値が必要です|--max-clip-seconds
burst of one|オプション --burst-count の値が正しくありません: 1|--burst-count=1
burst of seven|オプション --burst-count の値が正しくありません: 7|--burst-count 7
burst count not a number|オプション --burst-count の値が正しくありません: many|--burst-count many
burst delay too short|オプション --burst-delay の値が正しくありません: 0.4|--burst-delay=0.4
burst delay too long|オプション --burst-delay の値が正しくありません: 3.5|--burst-delay 3.5
burst delay not a number|オプション --burst-delay の値が正しくありません: nan|--burst-delay nan
burst delay with a comma|オプション --burst-delay の値が正しくありません: 1,5|--burst-delay 1,5
no caption|オプション --strip-caption には値が必要です|--strip-caption
effect not offered|オプション --effect の値は none, mono, sepia, negative, poster, cool のどれかです: Sepia|--effect Sepia
no effect named|オプション --effect には値が必要です|--effect
CASES

# Started with no display at all (as from a script on a console), the program says so in a
# sentence of its own and ends with status 1, not with Qt's advice and an abort.
run no_display 1
grep -q 'ディスプレイ' "$work/no_display.err" || fail "no display: '$(head -c 300 "$work/no_display.err")'"
[ "$(wc -l < "$work/no_display.err")" -eq 1 ] || fail "no display: more than our sentence: '$(head -c 300 "$work/no_display.err")'"
LC_ALL=en_US.UTF-8 run no_display_english 1
grep -q 'no display' "$work/no_display_english.err" ||
  fail "no display in English: '$(head -c 300 "$work/no_display_english.err")'"
LC_ALL=fr_FR.UTF-8 run no_display_french 1
grep -q 'aucun écran' "$work/no_display_french.err" ||
  fail "no display in French: '$(head -c 300 "$work/no_display_french.err")'"

[ $failures -eq 0 ] && echo "all command line checks passed"
exit $failures
