#!/bin/sh
# The layers include one another one way only: the window (app/) -> the booth (booth/) -> the
# capture layer (capture/) and the picture code (imaging/) -> the detector. Below the window no
# layer uses widgets; capture/ may use imaging/ (it decodes motion-JPEG frames there), imaging/
# neither capture/ nor the booth, and the detector nothing of ours above it. The detector's
# users see its public folder (include/pelmora/); only its own tests, the fuzzer and the
# benchmark of one of its parts reach its private files ("detector/...").
# Usage: layers_test.sh SOURCE_DIR
set -u
cd "$1" || exit 2
failures=0

# refuse WHAT REGEX FOLDERS...: no #include line in the folders' sources may match the regex (an
# --exclude=NAME among the folders leaves that file out).
refuse() {
  what=$1
  shift
  regex=$1
  shift
  found=$(grep -rnE "^#[[:space:]]*include[[:space:]]*[<\"]($regex)" --include='*.h' --include='*.cpp' "$@")
  if [ -n "$found" ]; then
    echo "FAIL $what:"
    echo "$found" | sed 's/^/  /'
    failures=$((failures + 1))
  fi
}

widgets='widgets/|main_window|ui_|QWidget|QtWidgets|QApplication|QLabel|QPushButton|QMessageBox'
refuse "the detector includes the picture code, the window or Qt" \
  'app/|imaging/|capture/|booth/|widgets/|main_window|ui_|Q[A-Za-z]*[>"]|Qt' detector
refuse "the system's calls (system/) include Qt or a layer of ours" \
  'app/|imaging/|capture/|booth/|detector/|pelmora/|widgets/|main_window|ui_|Q[A-Za-z]*[>"]|Qt' system
refuse "the picture code includes the booth, the capture layer or widgets" \
  "app/|booth/|capture/|$widgets" imaging
refuse "the capture layer includes the booth, the window or widgets" "app/|booth/|$widgets" capture
refuse "the booth includes the window or widgets" "app/|$widgets" booth
# The camera benchmark is the one that measures the running window, so it is the one that may.
refuse "the tools or the benchmarks include the window" \
  'capture/|widgets/|main_window|ui_' tools bench --exclude=camera_cost.cpp
# pelmora-detect is built where Qt is not (Windows, tools/CMakeLists.txt); the stamp maker may,
# and so may the tool's careful search, which is built only where the picture code is.
refuse "pelmora-detect includes Qt" 'Q[A-Za-z]*[>"]|Qt' tools --exclude=make_stamps.cpp \
  --exclude=careful_whole_search.cpp
refuse "a user of the detector includes one of its private files" \
  'detector/' app booth capture imaging tools tests/app tests/capture tests/imaging
# Private files by their bare name, which only works from inside the detector's folder.
private=$(cd detector && ls *.h | paste -sd'|' -)
refuse "a file outside the detector includes one of its private files by bare name" \
  "($private)\"" app booth capture imaging tools bench fuzz tests

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "layers ok"
