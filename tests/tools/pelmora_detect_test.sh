#!/bin/sh
# pelmora-detect's detection modes end to end: PNG, JPEG, PPM and PGM pictures, --raw, --repeat,
# an unreadable picture among readable ones, damaged pictures, files that are no regular files (as pictures and as
# the cascade), the picture limit, wrong options, and output that cannot be written.
# Usage: pelmora_detect_test.sh TOOL DATA_DIR
set -u
tool=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

expect() {  # expect NAME ACTUAL_FILE EXTENDED_REGEX: some line of the file must match the whole regex
  if ! grep -Eqx -- "$3" "$2"; then
    echo "FAIL $1: no line matches $3"
    sed 's/^/  got: /' "$2"
    failures=$((failures + 1))
  fi
}

# A 2 x 2 PPM (P6) and a 40 x 30 PGM (P5) written byte by byte.
printf 'P6\n2 2\n255\n' > "$work/tiny.ppm"
printf '\377\000\000\000\377\000\000\000\377\377\377\377' >> "$work/tiny.ppm"
printf 'P5\n40 30\n255\n' > "$work/grey.pgm"
head -c 1200 /dev/zero | tr '\000' '\200' >> "$work/grey.pgm"

"$tool" "$data/astronaut.png" "$data/grace_hopper_512x512.jpg" "$work/tiny.ppm" "$work/missing.png" \
  "$work/grey.pgm" > "$work/out" 2> "$work/err"
status=$?
[ $status -eq 1 ] || { echo "FAIL exit status $status with an unreadable picture, not 1"; failures=$((failures + 1)); }
[ "$(wc -l < "$work/out")" -eq 4 ] || { echo "FAIL not one line per readable picture"; failures=$((failures + 1)); }
face='\[[0-9]+, [0-9]+, [0-9]+, [0-9]+\]'
expect png "$work/out" "\{\"image\": \"$data/astronaut.png\", \"width\": 512, \"height\": 512, \"faces\": \[$face\]\}"
expect jpeg "$work/out" "\{\"image\": \"$data/grace_hopper_512x512.jpg\", \"width\": 512, \"height\": 512, \"faces\": \[$face\]\}"
expect ppm "$work/out" "\{\"image\": \"$work/tiny.ppm\", \"width\": 2, \"height\": 2, \"faces\": \[\]\}"
expect pgm "$work/out" "\{\"image\": \"$work/grey.pgm\", \"width\": 40, \"height\": 30, \"faces\": \[\]\}"
expect unreadable "$work/err" "pelmora-detect: $work/missing.png: .*"

"$tool" --raw --repeat 3 "$data/astronaut.png" > "$work/raw" 2>&1 || { echo "FAIL --raw exit status"; failures=$((failures + 1)); }
expect raw "$work/raw" "\{\"image\": \"$data/astronaut.png\", \"width\": 512, \"height\": 512, \"faces\": \[$face\], \"hits\": \[$face(, $face)*\], \"ms\": [0-9]+\.[0-9]{3}\}"

# --min-neighbours drops the faces built from fewer hits: the cat's picture has one such face of
# a single hit, which goes with 2, while Grace Hopper's face, of several hits, stays; asking for
# more hits than any face has leaves none.
"$tool" "$data/chelsea.png" > "$work/thin" 2>&1
expect "chelsea without the option" "$work/thin" "\{\"image\": \"$data/chelsea.png\", \"width\": 451, \"height\": 300, \"faces\": \[$face\]\}"
"$tool" --min-neighbours 2 "$data/chelsea.png" "$data/grace_hopper_512x512.jpg" > "$work/thick" 2>&1
expect "chelsea with 2" "$work/thick" "\{\"image\": \"$data/chelsea.png\", \"width\": 451, \"height\": 300, \"faces\": \[\]\}"
expect "grace with 2" "$work/thick" "\{\"image\": \"$data/grace_hopper_512x512.jpg\", \"width\": 512, \"height\": 512, \"faces\": \[$face\]\}"
"$tool" --min-neighbours 1000 "$data/grace_hopper_512x512.jpg" > "$work/none" 2>&1
expect "grace with 1000" "$work/none" "\{\"image\": \"$data/grace_hopper_512x512.jpg\", \"width\": 512, \"height\": 512, \"faces\": \[\]\}"

# --careful: the cat's stray is not confirmed by the second cascade and goes, Grace Hopper's face
# stays; it reads the second cascade beside the one given, and it is not for --raw. A tool built
# without the picture code (no Qt: the portable and Windows builds) has no careful search and
# says so, exit status 1.
"$tool" --careful "$data/chelsea.png" > "$work/careful-here" 2>&1
if grep -q "this build has no careful search" "$work/careful-here"; then
  [ "$(grep -c . "$work/careful-here")" -eq 1 ] ||
    { echo "FAIL --careful without a careful search says more than why"; failures=$((failures + 1)); }
else
  "$tool" --careful --repeat 2 "$data/chelsea.png" "$data/grace_hopper_512x512.jpg" > "$work/careful" 2>&1 ||
    { echo "FAIL --careful exit status"; failures=$((failures + 1)); }
  expect "chelsea careful" "$work/careful" "\{\"image\": \"$data/chelsea.png\", \"width\": 451, \"height\": 300, \"faces\": \[\], \"ms\": [0-9]+\.[0-9]{3}\}"
  expect "grace careful" "$work/careful" "\{\"image\": \"$data/grace_hopper_512x512.jpg\", \"width\": 512, \"height\": 512, \"faces\": \[$face\], \"ms\": [0-9]+\.[0-9]{3}\}"
  mkdir "$work/lonely"
  cp "$(dirname "$tool")/../share/pelmora/haarcascade_frontalface_default.xml" "$work/lonely/"
  "$tool" --careful --cascade "$work/lonely/haarcascade_frontalface_default.xml" "$data/chelsea.png" > "$work/lonely.out" 2>&1
  status=$?
  [ $status -eq 1 ] || { echo "FAIL --careful without the second cascade: exit status $status, not 1"; failures=$((failures + 1)); }
  expect "careful without the second cascade" "$work/lonely.out" "pelmora-detect: .*haarcascade_frontalface_alt2\.xml.*"
fi
"$tool" --careful --raw "$data/chelsea.png" > "$work/careful-raw" 2>&1
[ $? -eq 2 ] || { echo "FAIL --careful --raw is not refused"; failures=$((failures + 1)); }

# A 1 x 20000 PNG (119 bytes) is too narrow for its reduced copy (320 x 6,400,000) to be searched:
# reported, not searched, exit status 0.
python3 - "$work/narrow.png" <<'PNG'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
rows = b"\x00\x80" * 20000  # filter byte, one grey pixel
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 20000, 8, 0, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
open(sys.argv[1], "wb").write(png)
PNG
"$tool" "$work/narrow.png" > "$work/narrow" 2> "$work/narrow-err"
status=$?
[ $status -eq 0 ] || { echo "FAIL exit status $status for a picture too narrow to search, not 0"; failures=$((failures + 1)); }
expect narrow "$work/narrow" "\{\"image\": \"$work/narrow.png\", \"width\": 1, \"height\": 20000, \"faces\": \[\], \"searched\": false\}"
expect "narrow note" "$work/narrow-err" "pelmora-detect: $work/narrow.png: too narrow to search: its reduced copy would be 320 x 6400000 pixels, more than 8192 rows"

# An 8000 x 6000 colour photo (48 megapixels) is read and searched, although Qt alone refuses a
# picture over 128 MB; a 20000 x 20000 one is refused, saying why.
python3 - "$work" <<'PNG'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
def header(w, h):
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
rows = zlib.compressobj(1)
data = b"".join(rows.compress(b"\x00" + b"\x90" * 24000) for _ in range(6000)) + rows.flush()
open(sys.argv[1] + "/large.png", "wb").write(header(8000, 6000) + chunk(b"IDAT", data) + chunk(b"IEND", b""))
open(sys.argv[1] + "/huge.png", "wb").write(header(20000, 20000) + chunk(b"IDAT", zlib.compress(b"\x00" * 60001)) + chunk(b"IEND", b""))
PNG
"$tool" "$work/large.png" "$work/huge.png" > "$work/big" 2> "$work/big-err"
status=$?
[ $status -eq 1 ] || { echo "FAIL exit status $status with a picture too large to read, not 1"; failures=$((failures + 1)); }
expect large "$work/big" "\{\"image\": \"$work/large.png\", \"width\": 8000, \"height\": 6000, \"faces\": \[\]\}"
limit="more than the 16384 x 12288 \(201326592 pixels\) a picture may have"
expect huge "$work/big-err" "pelmora-detect: $work/huge.png: cannot be read as a picture: 20000 x 20000 pixels, $limit"

# Grace Hopper's JPEG with a header claiming one column more than the limit is refused with
# its size before anything is decoded, and the next picture is still searched.
python3 - "$data/grace_hopper_512x512.jpg" "$work/wide.jpg" <<'JPEG'
import re, sys
jpeg = bytearray(open(sys.argv[1], "rb").read())
at = re.search(rb"\xff[\xc0-\xc2]", jpeg).start()  # the frame header: baseline or progressive
jpeg[at + 5:at + 9] = (12288).to_bytes(2, "big") + (16385).to_bytes(2, "big")
open(sys.argv[2], "wb").write(jpeg)
JPEG
"$tool" "$work/wide.jpg" "$data/grace_hopper_512x512.jpg" > "$work/wide" 2> "$work/wide-err"
status=$?
[ $status -eq 1 ] || { echo "FAIL exit status $status with a picture over the limit, not 1"; failures=$((failures + 1)); }
expect "over the limit" "$work/wide-err" "pelmora-detect: $work/wide.jpg: cannot be read as a picture: 16385 x 12288 pixels, $limit"
expect "after the one over the limit" "$work/wide" "\{\"image\": \"$data/grace_hopper_512x512.jpg\", .*\}"

# A damaged picture is searched as far as it could be decoded, and said so on stderr with exit
# status 1, never passed as whole: Grace Hopper's JPEG cut after 20,000 of its 87,692 bytes, the
# same with 2,000 bytes of its data zeroed, and a PNG cut in the middle of its pixels.
head -c 20000 "$data/grace_hopper_512x512.jpg" > "$work/cut.jpg"
{ head -c 30000 "$data/grace_hopper_512x512.jpg"; head -c 2000 /dev/zero
  tail -c +32001 "$data/grace_hopper_512x512.jpg"; } > "$work/corrupt.jpg"
head -c 200000 "$data/chelsea.png" > "$work/cut.png"
for case in "cut.jpg|Premature end of JPEG file" "corrupt.jpg|Corrupt JPEG data: .*" \
    "cut.png|Read Error"; do
  name=${case%%|*}
  for mode in "" --raw; do
    # shellcheck disable=SC2086
    "$tool" $mode "$work/$name" "$data/astronaut.png" > "$work/damaged" 2> "$work/damaged-err"
    status=$?
    [ $status -eq 1 ] || { echo "FAIL exit status $status for $name $mode, not 1"; failures=$((failures + 1)); }
    expect "$name $mode searched" "$work/damaged" "\{\"image\": \"$work/$name\", \"width\": [0-9]+, \"height\": [0-9]+, \"faces\": .*\}"
    expect "$name $mode said" "$work/damaged-err" "pelmora-detect: $work/$name: damaged, searched as far as it could be read: ${case#*|}"
    expect "after $name $mode" "$work/damaged" "\{\"image\": \"$data/astronaut.png\", .*\}"
  done
done

# Files that are no regular files are refused at once, saying what they are: as pictures, each
# among readable ones that are still searched; as the cascade, before anything is read. A FIFO
# would block an ordinary open for good and /dev/zero would be read without end, so each run has
# a time limit (status 124: it blocked) and, unless the tool is built with AddressSanitizer (which
# reserves terabytes of address space), a memory limit.
mkfifo "$work/fifo.jpg"
mkdir "$work/folder.jpg"
bounded() {  # bounded COMMAND...: runs it with 20 s and (outside AddressSanitizer) 2 GB at most
  if ldd "$tool" 2>/dev/null | grep -q libasan; then
    timeout 20 "$@"
  else
    (ulimit -v 2000000 && timeout 20 "$@")
  fi
}
for case in "fifo.jpg|it is a FIFO \(a named pipe\), not a regular file" \
    "folder.jpg|it is a directory, not a file" "/dev/null|it is a device, not a regular file"; do
  name=${case%%|*}
  reason=${case#*|}
  case $name in /*) path=$name ;; *) path=$work/$name ;; esac
  bounded "$tool" "$path" "$data/grace_hopper_512x512.jpg" > "$work/odd" 2> "$work/odd-err"
  status=$?
  [ $status -eq 1 ] || { echo "FAIL exit status $status with $name as a picture, not 1"; failures=$((failures + 1)); }
  expect "$name as a picture" "$work/odd-err" "pelmora-detect: $path: cannot be read as a picture: $reason"
  expect "after $name" "$work/odd" "\{\"image\": \"$data/grace_hopper_512x512.jpg\", .*\}"

  bounded "$tool" --cascade "$path" "$data/grace_hopper_512x512.jpg" > "$work/odd" 2> "$work/odd-err"
  status=$?
  [ $status -eq 1 ] || { echo "FAIL exit status $status with $name as the cascade, not 1"; failures=$((failures + 1)); }
  expect "$name as the cascade" "$work/odd-err" "pelmora-detect: $path: cannot be read: $reason"
done
bounded "$tool" --cascade /dev/zero --info > "$work/zero" 2> "$work/zero-err"
status=$?
[ $status -eq 1 ] || { echo "FAIL exit status $status with /dev/zero as the cascade, not 1"; failures=$((failures + 1)); }
expect "/dev/zero as the cascade" "$work/zero-err" "pelmora-detect: /dev/zero: cannot be read: it is a device, not a regular file"

for bad in "--scale-factor" "--scale-factor abc" "--repeat 0" "--frobnicate" "--info" \
    "--scale-factor nan" "--scale-factor -1" "--scale-factor inf" "--min-scale -2" "--min-scale 0" \
    "--move-rate nan" "--move-rate -0.1" "--min-neighbours 0" "--min-neighbours x"; do
  # shellcheck disable=SC2086
  "$tool" $bad "$work/tiny.ppm" > "$work/bad" 2>&1
  [ $? -eq 2 ] || { echo "FAIL options '$bad' should exit with 2"; failures=$((failures + 1)); }
  expect "usage for '$bad'" "$work/bad" "usage: pelmora-detect .*"
done
"$tool" > "$work/none" 2>&1
[ $? -eq 2 ] || { echo "FAIL no picture should exit with 2"; failures=$((failures + 1)); }

# Output that is lost is an error, not a success: a closed standard output, a full disk.
lost() {  # lost NAME STATUS: the exit status and the message on stderr of one such run
  [ "$2" -eq 1 ] || { echo "FAIL $1: exit status $2, not 1"; failures=$((failures + 1)); }
  expect "$1" "$work/lost-err" "pelmora-detect: cannot write the output: .+"
}
for args in "$data/astronaut.png" "--info" "--help"; do
  # shellcheck disable=SC2086
  "$tool" $args >&- 2> "$work/lost-err"
  lost "closed output, $args" $?
  # shellcheck disable=SC2086
  "$tool" $args > /dev/full 2> "$work/lost-err"
  lost "full disk, $args" $?
done

[ $failures -eq 0 ] && echo "all passed"
exit $failures
