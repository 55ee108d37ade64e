#!/bin/sh
# The English catalogue has an English text for every text of the sources: lupdate, run over the
# sources into a copy of resources/pelmora_en.ts, leaves no entry unfinished and no entry of the
# copy that the sources no longer have. A text added without its English fails here, before it
# shows in Japanese to an English user.
# Usage: translation_test.sh SOURCE_DIR LUPDATE
set -u
source_dir=$1
lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/resources/pelmora_en.ts" "$work/pelmora_en.ts"
cd "$source_dir" || exit 1
"$lupdate" -silent -locations none -source-language ja -target-language en \
  app booth imaging capture resources/main_window.ui -ts "$work/pelmora_en.ts" 2>/dev/null || {
  echo "FAIL lupdate did not run"
  exit 1
}
failures=0
for kind in unfinished vanished obsolete; do
  if grep -q "type=\"$kind\"" "$work/pelmora_en.ts"; then
    echo "FAIL $kind entries in resources/pelmora_en.ts (run the target pelmora_update_translation):"
    grep -B 2 "type=\"$kind\"" "$work/pelmora_en.ts" | grep '<source>'
    failures=$((failures + 1))
  fi
done
[ $failures -eq 0 ] && echo "every text has its English"
exit $failures
