#!/bin/sh
# The manual pages pelmora(1) and pelmora-detect(1), in English in man1 and in Japanese in
# ja/man1, agree with the programs' --help in that language: the same options, each with its help
# text, and nothing else; man shows them without a complaint, a Japanese line never beginning with
# punctuation; the window's page has its environment, files and keys; the date is the release's,
# from the Debian changelog; and the NAME line reads cleanly to whatis and apropos.
# Usage: manual_pages_test.sh BIN_DIR MAN_DIR
set -u
bin=$1
man=$2
changelog=$(dirname "$0")/../../resources/debian/changelog
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
export LC_ALL=C.UTF-8
release_day=$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$changelog" | head -n 1)" +%Y-%m-%d)

# page LANGUAGE PROGRAM: the summary its NAME line must give.
summary() {
  case "$1 $2" in
    "en pelmora") echo "webcam photo booth that puts stamps on faces" ;;
    "ja pelmora") echo "顔にスタンプを付けて撮影するウェブカメラ写真ブース" ;;
    "en pelmora-detect") echo "find faces in pictures with Pelmora's face detector" ;;
    "ja pelmora-detect") echo "Pelmora の顔検出器で画像の中の顔を見つける" ;;
  esac
}

for language in en ja; do
  case $language in en) man1=$man/man1 ;; *) man1=$man/$language/man1 ;; esac
  for program in pelmora pelmora-detect; do
    page=$man1/$program.1.gz
    name="$program ($language)"
    if ! gzip -t "$page" 2>/dev/null; then
      fail "$name: no gzipped manual page $page"
      continue
    fi
    PELMORA_HELP_LANGUAGE=$language "$bin/$program" --help > "$work/help" || fail "$name: --help"
    # The help is in the page's language: Japanese has wide characters in every block.
    if [ $language = en ]; then
      grep -q '[^ -~]' "$work/help" && fail "$name: the English help has other characters: $(grep '[^ -~]' "$work/help" | head -n 1)"
    else
      head -n 1 "$work/help" | grep -q '^使い方: ' || fail "$name: the Japanese help has no 使い方 line"
    fi
    # The page's text without roff's escapes: "\-" is "-", "\:" a break point, "\e" a backslash.
    zcat "$page" | sed -e 's/\\://g' -e 's/\\-/-/g' -e 's/\\e/\\/g' > "$work/page"

    # The options: in --help, the spellings that begin its option lines; in the page, the bold
    # words of the line after each ".TP".
    sed -n 's/^  \(-[^ ].*\)$/\1/p' "$work/help" | sed 's/   .*//' | tr ' ,' '\n\n' | grep '^-' |
      sort > "$work/help-options"
    sed -n '/^\.TP$/{n;p;}' "$work/page" | grep -o '\\fB[^\\]*\\fR' | sed 's/^\\fB//; s/\\fR$//' |
      sort > "$work/page-options"
    [ -s "$work/help-options" ] || fail "$name: no options found in --help"
    cp "$work/help-options" "$work/options-$program-$language"
    cmp -s "$work/help-options" "$work/page-options" ||
      fail "$name: the options differ (<: --help, >: manual page)
$(diff "$work/help-options" "$work/page-options")"

    # Every line of the help's option texts is in the page as written.
    sed -n 's/^  -[^ ].*   *\([^ ].*\)$/\1/p; s/^            *\([^ ].*\)$/\1/p' "$work/help" |
      while IFS= read -r line; do
        grep -qF -- "$line" "$work/page" || echo "$line"
      done > "$work/missing"
    [ -s "$work/missing" ] && fail "$name: help text missing from the manual page:
$(cat "$work/missing")"

    # The page is dated by the release, not by the day it was built.
    grep -q "^\.TH [A-Z-]* 1 \"$release_day\" " "$work/page" ||
      fail "$name: not dated $release_day: $(grep '^\.TH' "$work/page")"

    # man formats it without warnings, and its NAME line makes a whatis entry as written.
    MANWIDTH=80 man --warnings -E UTF-8 -l "$page" > "$work/shown" 2> "$work/warnings"
    [ -s "$work/warnings" ] && fail "$name: man warns: $(cat "$work/warnings")"
    grep -q -- '--help' "$work/shown" || fail "$name: man shows no --help"
    # Japanese lines are broken between characters, never before one that does not begin a line
    # (a full stop, a comma, a closing bracket), at any width.
    if [ $language = ja ]; then
      for width in 40 57 63 71 80 97; do
        MANWIDTH=$width man -E UTF-8 -l "$page" 2>/dev/null | grep -E '^ *[。、）」：]' |
          sed "s/^/$name, $width columns: /"
      done > "$work/bad-breaks"
      [ -s "$work/bad-breaks" ] && fail "$name: a line begins with punctuation:
$(cat "$work/bad-breaks")"
    fi
    whatis_line="$program - $(summary $language $program)"
    [ "$(lexgrog "$page")" = "$page: \"$whatis_line\"" ] ||
      fail "$name: whatis entry $(lexgrog "$page"), not \"$whatis_line\""
  done
done

# The window's page names its environment, its files and its keys, in both languages.
for language in en ja; do
  case $language in
    en) page=$man/man1/pelmora.1.gz; sections="ENVIRONMENT FILES KEYS" ;;
    *) page=$man/$language/man1/pelmora.1.gz; sections="環境変数 ファイル キー" ;;
  esac
  MANWIDTH=80 man -E UTF-8 -l "$page" > "$work/shown-$language" 2>/dev/null
  for section in $sections; do
    grep -qx "$section" "$work/shown-$language" || fail "pelmora ($language): no section $section"
  done
  for item in PELMORA_MICROPHONE '~/Pictures/Pelmora' '~/.config/pelmora/pelmora.conf' Ctrl+Shift+R F11 Esc; do
    grep -q "^       $item" "$work/shown-$language" || fail "pelmora ($language): $item not listed"
  done
done

# Both languages describe the same options.
for program in pelmora pelmora-detect; do
  cmp -s "$work/options-$program-en" "$work/options-$program-ja" ||
    fail "$program: the English and Japanese help have other options (<: en, >: ja)
$(diff "$work/options-$program-en" "$work/options-$program-ja")"
done

# whatis, apropos and man on an index of these pages, as mandb makes it for an installed system:
# English by default, Japanese for -L ja.
mkdir -p "$work/man" "$work/home"
cp -R "$man/." "$work/man/"
if HOME=$work/home MANPATH=$work/man mandb --user-db --quiet "$work/man" > "$work/mandb.log" 2>&1; then
  on_index() { HOME=$work/home MANPATH=$work/man "$@" 2>&1; }
  on_index whatis -l pelmora | grep -qx "pelmora (1) *- $(summary en pelmora)" ||
    fail "whatis pelmora: $(on_index whatis -l pelmora)"
  on_index apropos -l webcam | grep -qx "pelmora (1) *- $(summary en pelmora)" ||
    fail "apropos webcam does not find pelmora: $(on_index apropos -l webcam)"
  on_index whatis -l -L ja pelmora | grep -qx "pelmora (1) *- $(summary ja pelmora)" ||
    fail "whatis -L ja pelmora: $(on_index whatis -l -L ja pelmora)"
  [ "$(on_index man -w pelmora)" = "$work/man/man1/pelmora.1.gz" ] ||
    fail "man pelmora shows $(on_index man -w pelmora)"
  [ "$(on_index man -L ja -w pelmora)" = "$work/man/ja/man1/pelmora.1.gz" ] ||
    fail "man -L ja pelmora shows $(on_index man -L ja -w pelmora)"
else
  fail "mandb: $(cat "$work/mandb.log")"
fi

[ $failures -eq 0 ] && echo "the manual pages agree with --help in both languages"
exit $failures
