#!/bin/sh
# README's two commands: ./run builds the program alone and starts it (here with --version, so
# that it ends at once), and ./test refuses a build folder without tests instead of passing with
# nothing run.
# Usage: scripts_test.sh SOURCE_DIR BUILD_DIR VERSION
set -u
source=$1
build=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# ./run on this build folder: the program answers; the build step names only the program's
# targets, none of the tests.
PELMORA_BUILD_DIR=$build "$source/run" --version > "$work/run.log" 2>&1
status=$?
[ $status -eq 0 ] || fail "./run --version: exit status $status"
[ "$(tail -n 1 "$work/run.log")" = "pelmora $version" ] || fail "./run --version: $(tail -n 3 "$work/run.log")"
grep -i 'test' "$work/run.log" && fail "./run built tests"

# ./test on a folder configured without tests (and without the window, so that only the
# detector is built): it must fail, saying that there was nothing to run.
PELMORA_BUILD_DIR=$work/build "$source/test" -DPELMORA_BUILD_TESTS=OFF -DPELMORA_BUILD_APP=OFF \
  > "$work/test.log" 2>&1
status=$?
[ $status -ne 0 ] || fail "./test passed without any test"
grep -q 'No tests were found' "$work/test.log" || { tail -n 5 "$work/test.log"; fail "./test did not say why it failed"; }

[ $failures -eq 0 ] && echo "./run and ./test checks passed"
exit $failures
