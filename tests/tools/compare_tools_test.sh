#!/bin/sh
# Two builds of pelmora-detect give the same answers: the same standard output, byte for byte,
# the same messages and the same exit status, on every picture of data/ (searched as the window
# does, and with --raw), on pictures of every kind the tool reads, on damaged ones (cut short,
# corrupt) and on files it refuses. scripts/windows.sh runs it on the Linux tool and on the
# Windows one under Wine: the detector's exact arithmetic must hold there too.
# Usage: compare_tools_test.sh TOOL OTHER_TOOL DATA_DIR
#   OTHER_TOOL ending in .exe runs under ${PELMORA_WINE:-wine}.
set -u
tool=$(realpath "$1")
other=$(realpath "$2")
data=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
failures=0
cases=0

run_other() {
  case $other in
    *.exe) ${PELMORA_WINE:-wine} "$other" "$@" ;;
    *) "$other" "$@" ;;
  esac
}

same() {  # same ARGUMENTS...: both tools, the same relative file names, compared
  cases=$((cases + 1))
  "$tool" "$@" > a.out 2> a.err
  echo "exit status $?" >> a.err
  run_other "$@" > b.out 2> b.err
  echo "exit status $?" >> b.err
  if ! cmp -s a.out b.out || ! cmp -s a.err b.err; then
    echo "FAIL pelmora-detect $*:"
    diff a.out b.out | sed 's/^/  output: /'
    diff a.err b.err | sed 's/^/  messages: /'
    failures=$((failures + 1))
  fi
}

cp "$data"/*.png "$data"/*.jpg .
pictures=$(ls ./*.png ./*.jpg | sed 's|^\./||')

# Pictures of every kind read: netpbm binary and plain, grey and colour, 16 bits a sample; PNG
# grey, palette with transparency, colour with alpha, 16 bits a channel; all drawn from the
# astronaut's pixels so that faces can be found in them.
python3 - "$data/astronaut.png" <<'PY'
import struct, sys, zlib

def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

def read_png(path):
    data = open(path, "rb").read()
    at, idat, width = 8, b"", 0
    while at < len(data):
        n, = struct.unpack(">I", data[at:at + 4]); kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + n]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        if kind == b"IDAT":
            idat += body
        at += 12 + n
    raw = zlib.decompress(idat)
    channels = {2: 3, 6: 4}[colour]
    stride = width * channels
    rows, prior = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prior[i]
            c = prior[i - channels] if i >= channels else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line[j] for j in range(stride) if j % channels < 3))
        prior = line
    return width, height, rows

def write_png(name, width, height, depth, colour, rows, extra=b""):
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0)
    raw = b"".join(b"\x00" + r for r in rows)
    open(name, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra +
                           chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))

w, h, rgb = read_png(sys.argv[1])
grey = [bytes((r[3 * x] * 77 + r[3 * x + 1] * 150 + r[3 * x + 2] * 29) >> 8 for x in range(w)) for r in rgb]
open("colour.ppm", "wb").write(b"P6\n# a comment\n%d %d\n255\n" % (w, h) + b"".join(rgb))
open("grey.pgm", "wb").write(b"P5\n%d %d\n255\n" % (w, h) + b"".join(grey))
open("deep.pgm", "wb").write(b"P5 %d %d 65535\n" % (w, h) + b"".join(bytes(v for p in r for v in (p, p ^ 0x5a)) for r in grey))
open("plain.ppm", "w").write("P3\n%d %d\n1000\n" % (w, h) + "\n".join(" ".join(str(v * 1000 // 255) for v in r) for r in rgb) + "\n")
open("plain.pgm", "w").write("P2\n%d %d\n255\n" % (w, h) + "\n".join(" ".join(map(str, r)) for r in grey) + "\n")
write_png("grey.png", w, h, 8, 0, grey)
write_png("deep.png", w, h, 16, 2, [bytes(v for p in r for v in (p, 255 - p)) for r in rgb])
write_png("alpha.png", w, h, 8, 6, [bytes(v for x in range(w) for v in (r[3 * x], r[3 * x + 1], r[3 * x + 2], (x * 4) & 255)) for r in rgb])
palette = bytes(v for i in range(256) for v in (i, i, i))
write_png("palette.png", w, h, 8, 3, grey, chunk(b"PLTE", palette) + chunk(b"tRNS", bytes(range(256))))
# Damaged: cut short, and with a corrupt stretch in the middle of the compressed data.
jpeg = open(sys.argv[1].replace("astronaut.png", "grace_hopper_512x512.jpg"), "rb").read()
open("cut.jpg", "wb").write(jpeg[:20000])
open("corrupt.jpg", "wb").write(jpeg[:30000] + bytes(2000) + jpeg[32000:])
png = open("grey.png", "rb").read()
open("cut.png", "wb").write(png[:len(png) // 2])
open("cut.ppm", "wb").write(open("colour.ppm", "rb").read()[:300000])
open("nothing.png", "wb").write(b"no picture here")
# A 1 x 20000 picture, too narrow to search, and one over the picture limit.
write_png("narrow.png", 1, 20000, 8, 0, [b"\x80"] * 20000)
open("huge.png", "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 20000, 20000, 8, 2, 0, 0, 0)))
PY
made="colour.ppm grey.pgm deep.pgm plain.ppm plain.pgm grey.png deep.png alpha.png palette.png"
damaged="cut.jpg corrupt.jpg cut.png cut.ppm"
mkdir folder.png

same --info
for picture in $pictures $made; do same "$picture"; done
for picture in $pictures; do same --raw "$picture"; done
same --min-neighbours 2 $pictures
same --scale-factor 1.1 --min-scale 1.5 --move-rate 0.05 chelsea.png
for picture in $damaged; do same "$picture"; done
same --raw cut.jpg
same nothing.png missing.png folder.png narrow.png huge.png grace_hopper_512x512.jpg
same --cascade missing.xml --info
same --bogus

echo "$cases cases, $failures failed"
[ "$failures" -eq 0 ]
