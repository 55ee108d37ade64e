#!/usr/bin/env python3
"""Draws Pelmora's program icon, a slate camera with a smiling face in its lens, as a PNG.

Usage: tools/make_icon.py resources/pelmora.png
Plain Python (zlib only): each pixel is the average of 4 x 4 samples of the shapes below.
"""
import math
import struct
import sys
import zlib

SIZE = 256
SAMPLES = 4

SLATE = (0x5b, 0x6e, 0x82)
SLATE_LIGHT = (0xc9, 0xd4, 0xdf)
FACE = (0xff, 0xe0, 0xb8)
INK = (0x2b, 0x33, 0x3d)
RED = (0xe8, 0x5a, 0x5a)


def rounded_rect(x, y, left, top, right, bottom, radius):
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def colour_at(x, y):
    """The colour of the point (x, y) in 0..256 coordinates, or None for transparent."""
    lens_x, lens_y = 128, 142
    d = math.hypot(x - lens_x, y - lens_y)
    if d <= 62:
        # the face in the lens: eyes, smile, cheeks
        if math.hypot(x - 106, y - 128) <= 7 or math.hypot(x - 150, y - 128) <= 7:
            return INK
        smile = math.hypot(x - 128, y - 140)
        if 28 <= smile <= 35 and y > 148:
            return INK
        if math.hypot(x - 94, y - 156) <= 9 or math.hypot(x - 162, y - 156) <= 9:
            return RED
        return FACE
    if d <= 72:
        return SLATE_LIGHT
    if rounded_rect(x, y, 150, 34, 206, 70, 10):  # the viewfinder hump
        return SLATE
    if rounded_rect(x, y, 20, 60, 236, 226, 28):  # the body
        return SLATE
    return None


def main(path):
    rows = []
    for py in range(SIZE):
        row = bytearray([0])  # filter type 0 for the row
        for px in range(SIZE):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    if c:
                        r += c[0]; g += c[1]; b += c[2]; a += 255
            n = SAMPLES * SAMPLES
            covered = a // 255
            if covered:
                row += bytes([r // covered, g // covered, b // covered, a // n])
            else:
                row += bytes(4)
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/pelmora.png")
