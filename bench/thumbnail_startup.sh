#!/bin/sh
# The window's start with files named like photos in the photo folder that are not what they
# claim: the time until the first frame is shown (the program quits then) and the peak memory,
# from /usr/bin/time -v, for each case: an empty folder, an 87 KB progressive JPEG whose header
# says 16384 x 12288 pixels, a real 16384 x 12288 PNG, a photo cut short and an empty file; and
# the first of these as the camera file (the demo picture is the camera otherwise).
# Usage: bench/thumbnail_startup.sh PELMORA HOSTILE_PHOTOS [RUNS]
#   PELMORA         the program (build/bin/pelmora)
#   HOSTILE_PHOTOS  the maker of the files (build/bin/hostile_photos, built with the tests)
# The camera is the demo picture of data/, on the offscreen platform, in a home of its own. A
# run that shows no frame (a camera file refused) is ended after 30 seconds: its peak counts.
set -eu
pelmora=$1
maker=$2
runs=${3:-3}
export QT_QPA_PLATFORM=offscreen
data=$(cd "$(dirname "$0")/../data" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-22s %10s %12s\n' case seconds "peak RSS MB"
for case in none claiming big-png cut-short+empty claiming-as-camera; do
  home=$work/$case
  mkdir -p "$home/Pictures/Pelmora" "$home/camera"
  camera=$data/grace_hopper_512x512.jpg
  case $case in
    none) ;;
    claiming-as-camera)
      "$maker" "$home/camera" claiming
      camera=$(ls "$home"/camera/*.jpg)
      ;;
    cut-short+empty) "$maker" "$home/Pictures/Pelmora" cut-short empty ;;
    *) "$maker" "$home/Pictures/Pelmora" "$case" ;;
  esac
  run=1
  while [ "$run" -le "$runs" ]; do
    HOME=$home XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=offscreen \
      /usr/bin/time -v -o "$work/time" timeout 30 "$pelmora" --quit-at-first-frame \
      --camera-file "$camera" >/dev/null 2>&1 || true
    seconds=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time" |
      awk -F: '{ print $(NF-1) * 60 + $NF }')
    kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
    printf '%-22s %10s %12d\n' "$case" "$seconds" $((kb / 1024))
    run=$((run + 1))
  done
done
