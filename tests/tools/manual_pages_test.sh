#!/bin/sh
# The manual pages pelmora(1) and pelmora-detect(1) agree with the programs' --help: the same
# options, each with its help text, and nothing else; and man shows them without a complaint.
# Usage: manual_pages_test.sh BIN_DIR MAN1_DIR
set -u
bin=$1
man1=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
export LC_ALL=C.UTF-8

for program in pelmora pelmora-detect; do
  page=$man1/$program.1.gz
  if ! gzip -t "$page" 2>/dev/null; then
    fail "$program: no gzipped manual page $page"
    continue
  fi
  "$bin/$program" --help > "$work/help" || fail "$program --help"
  # The page's text without roff's escapes: "\-" is "-", "\:" a break point, "\e" a backslash.
  zcat "$page" | sed -e 's/\\://g' -e 's/\\-/-/g' -e 's/\\e/\\/g' > "$work/page"

  # The options: in --help, the spellings that begin its option lines; in the page, the bold
  # words of the line after each ".TP".
  sed -n 's/^  \(-[^ ].*\)$/\1/p' "$work/help" | sed 's/   .*//' | tr ' ,' '\n\n' | grep '^-' |
    sort > "$work/help-options"
  sed -n '/^\.TP$/{n;p;}' "$work/page" | grep -o '\\fB[^\\]*\\fR' | sed 's/^\\fB//; s/\\fR$//' |
    sort > "$work/page-options"
  [ -s "$work/help-options" ] || fail "$program: no options found in --help"
  cmp -s "$work/help-options" "$work/page-options" ||
    fail "$program: the options differ (<: --help, >: manual page)
$(diff "$work/help-options" "$work/page-options")"

  # Every line of the help's option texts is in the page as written.
  sed -n 's/^  -[^ ].*   *\([^ ].*\)$/\1/p; s/^            *\([^ ].*\)$/\1/p' "$work/help" |
    while IFS= read -r line; do
      grep -qF -- "$line" "$work/page" || echo "$line"
    done > "$work/missing"
  [ -s "$work/missing" ] && fail "$program: help text missing from the manual page:
$(cat "$work/missing")"

  # man formats it without warnings, and its NAME line makes a whatis entry.
  MANWIDTH=80 man --warnings -E UTF-8 -l "$page" > "$work/shown" 2> "$work/warnings"
  [ -s "$work/warnings" ] && fail "$program: man warns: $(cat "$work/warnings")"
  grep -q -- '--help' "$work/shown" || fail "$program: man shows no --help"
  lexgrog "$page" | grep -q ": \"$program - " || fail "$program: no whatis entry: $(lexgrog "$page")"
done

[ $failures -eq 0 ] && echo "the manual pages agree with --help"
exit $failures
