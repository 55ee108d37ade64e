#!/usr/bin/env bash
# What pelmora-detect takes at the picture limit: the peak memory (maximum resident set size,
# /usr/bin/time -v) and the time of one run on pictures of 16384 x 12288 pixels, as searched by
# default (the reduced copy) and with --raw (the whole picture): a baseline and a progressive
# JPEG, a PNG, a PPM, and the 87 KB progressive JPEG whose header claims that size (the rest
# missing, so it is damaged). The figures go into the user guide's part on pelmora-detect.
# Usage: scripts/detect_memory.sh [TOOL]   (TOOL: build/bin/pelmora-detect by default)
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$(realpath "${1:-build/bin/pelmora-detect}")
if ! command -v cjpeg >/dev/null || ! command -v jpegtran >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq libjpeg-turbo-progs >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A photo-like picture: the astronaut's face tiled over the whole size, so that the JPEG's
# entropy data is as large as a real photo's, not a flat field's.
python3 - "$work" data/grace_hopper_512x512.jpg <<'PY'
import re, struct, subprocess, sys, zlib
work, jpeg = sys.argv[1], sys.argv[2]
w, h = 16384, 12288
grey = subprocess.run(["djpeg", "-pnm", jpeg], capture_output=True, check=True).stdout
header_end = grey.index(b"\n255\n") + 5
tile = grey[header_end:]  # 512 x 512 x 3
rows = [b"".join([tile[(y % 512) * 1536:(y % 512 + 1) * 1536]] * (w // 512)) for y in range(512)]
with open(work + "/limit.ppm", "wb") as ppm:
    ppm.write(b"P6\n%d %d\n255\n" % (w, h))
    for y in range(h):
        ppm.write(rows[y % 512])
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
packer = zlib.compressobj(1)
with open(work + "/limit.png", "wb") as png:
    png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
    for y in range(h):
        data = packer.compress(b"\x00" + rows[y % 512])
        if data: png.write(chunk(b"IDAT", data))
    png.write(chunk(b"IDAT", packer.flush()) + chunk(b"IEND", b""))
# The small progressive JPEG whose header claims the limit.
small = bytearray(open(jpeg, "rb").read())
at = re.search(rb"\xff[\xc0-\xc2]", small).start()
small[at + 5:at + 9] = struct.pack(">HH", h, w)
open(work + "/claims-limit.jpg", "wb").write(small)
PY
cjpeg -quality 90 "$work/limit.ppm" > "$work/baseline.jpg"
jpegtran -progressive "$work/baseline.jpg" > "$work/progressive.jpg"

echo "| picture (16384 x 12288) | file size | mode | peak memory | time | exit status |"
echo "|---|---|---|---|---|---|"
for picture in baseline.jpg progressive.jpg limit.png limit.ppm claims-limit.jpg; do
  size=$(stat -c %s "$work/$picture")
  for mode in default --raw; do
    args=("$work/$picture")
    [ "$mode" = --raw ] && args=(--raw "${args[@]}")
    status=0
    /usr/bin/time -v "$tool" "${args[@]}" > /dev/null 2> "$work/time" || status=$?
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
    elapsed=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time")
    echo "| $picture | $((size / 1024)) KB | $mode | $((rss / 1024)) MB | $elapsed | $status |"
  done
done
