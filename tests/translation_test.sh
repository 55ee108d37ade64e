#!/bin/sh
# Every catalogue has a translation for every text of the sources: lupdate, run over the sources
# into a copy of each resources/pelmora_CODE.ts, leaves no entry unfinished or empty and no entry
# of the copy that the sources no longer have. A text added without its translations fails here,
# before it shows in Japanese to a user of another language. Each translation keeps its text's
# placeholders (%1, %2, ...) and its keyboard accelerator (&), and every language of the window's
# menu but Japanese has its catalogue.
# Usage: translation_test.sh SOURCE_DIR LUPDATE
set -u
source_dir=$1
lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$source_dir" || exit 1
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# The languages the window offers (booth/window_languages.cpp), from their quoted codes.
languages=$(sed -n 's/^ *{Language\(Japanese\|English\), .*$/\1/p; s/^ *{QStringLiteral("\([a-zA-Z_]*\)"), .*$/\1/p' \
  booth/window_languages.cpp | sed 's/^English$/en/; /^Japanese$/d')
[ -n "$languages" ] || fail "no languages read from booth/window_languages.cpp"
for language in $languages; do
  [ -f "resources/pelmora_$language.ts" ] || fail "the menu offers $language, which has no resources/pelmora_$language.ts"
done

for catalogue in resources/pelmora_*.ts; do
  language=$(basename "$catalogue" .ts | sed 's/^pelmora_//')
  copy="$work/$(basename "$catalogue")"
  cp "$catalogue" "$copy"
  "$lupdate" -silent -locations none -source-language ja -target-language "$language" \
    app booth imaging capture resources/main_window.ui -ts "$copy" 2>/dev/null || {
    fail "lupdate did not run on $catalogue"
    continue
  }
  for kind in unfinished vanished obsolete; do
    if grep -q "type=\"$kind\"" "$copy"; then
      fail "$kind entries in $catalogue (run the target pelmora_update_translation):"
      grep -B 2 "type=\"$kind\"" "$copy" | grep '<source>'
    fi
  done
  python3 - "$copy" "$catalogue" <<'CHECK' || failures=$((failures + 1))
import re, sys, xml.etree.ElementTree as tree
faults = []
for message in tree.parse(sys.argv[1]).getroot().iter("message"):
    source = message.findtext("source") or ""
    translation = message.findtext("translation") or ""
    if message.findtext("comment") == "pixels in the unit of %5 in the picture limit's message":
        continue  # a number, not a text
    if not translation.strip():
        faults.append("empty")
    elif sorted(set(re.findall(r"%\d", source))) != sorted(set(re.findall(r"%\d", translation))):
        faults.append("other placeholders")
    elif ("&" in source) != ("&" in translation):
        faults.append("accelerator")
    else:
        continue
    faults[-1] += ": " + source.splitlines()[0] + " -> " + translation.splitlines()[0] if translation else ""
for fault in faults:
    print("FAIL " + sys.argv[2] + ": " + fault)
sys.exit(1 if faults else 0)
CHECK
done
[ $failures -eq 0 ] && echo "every text has its translation in every catalogue"
exit $failures
