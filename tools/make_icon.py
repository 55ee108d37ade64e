#!/usr/bin/env python3
"""Draws Pelmora's program icon, a slate camera with a smiling face in its lens.

Usage: tools/make_icon.py resources/pelmora.png             the 256 x 256 PNG the window uses
       tools/make_icon.py --size N OUTPUT.png               the same drawing at N x N pixels
       tools/make_icon.py --svg resources/pelmora.svg       the same drawing as a scalable SVG
       tools/make_icon.py --all resources                   all of them: pelmora.png, pelmora.svg
                                                            and icons/pelmora-N.png for the sizes
                                                            desktops look for
Plain Python (zlib only). The shapes are listed once, in a 256 x 256 frame; a PNG pixel is the
average of 4 x 4 samples of them, and the SVG draws them as they are.
"""
import math
import os
import struct
import sys
import zlib

DESIGN = 256
SAMPLES = 4
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)

SLATE = (0x5b, 0x6e, 0x82)
SLATE_LIGHT = (0xc9, 0xd4, 0xdf)
FACE = (0xff, 0xe0, 0xb8)
INK = (0x2b, 0x33, 0x3d)
RED = (0xe8, 0x5a, 0x5a)

LENS = (128, 142)
LENS_RADIUS = 62
RIM_RADIUS = 72
EYES = ((106, 128), (150, 128))
EYE_RADIUS = 7
SMILE_CENTRE = (128, 140)
SMILE_RADII = (28, 35)
SMILE_BELOW = 148  # only the part of the ring under this line is drawn
CHEEKS = ((94, 156), (162, 156))
CHEEK_RADIUS = 9
VIEWFINDER = (150, 34, 206, 70, 10)  # left, top, right, bottom, corner radius
BODY = (20, 60, 236, 226, 28)


def hex_colour(colour):
    return "#%02x%02x%02x" % colour


def rounded_rect(x, y, left, top, right, bottom, radius):
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def colour_at(x, y):
    """The colour of the point (x, y) in the 256 x 256 frame, or None for transparent."""
    d = math.hypot(x - LENS[0], y - LENS[1])
    if d <= LENS_RADIUS:
        # the face in the lens: eyes, smile, cheeks
        if any(math.hypot(x - ex, y - ey) <= EYE_RADIUS for ex, ey in EYES):
            return INK
        smile = math.hypot(x - SMILE_CENTRE[0], y - SMILE_CENTRE[1])
        if SMILE_RADII[0] <= smile <= SMILE_RADII[1] and y > SMILE_BELOW:
            return INK
        if any(math.hypot(x - cx, y - cy) <= CHEEK_RADIUS for cx, cy in CHEEKS):
            return RED
        return FACE
    if d <= RIM_RADIUS:
        return SLATE_LIGHT
    if rounded_rect(x, y, *VIEWFINDER):
        return SLATE
    if rounded_rect(x, y, *BODY):
        return SLATE
    return None


def png(size):
    scale = DESIGN / size
    rows = []
    for py in range(size):
        row = bytearray([0])  # filter type 0 for the row
        for px in range(size):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at((px + (sx + 0.5) / SAMPLES) * scale, (py + (sy + 0.5) / SAMPLES) * scale)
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

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
    data += chunk(b"IEND", b"")
    return data


def svg():
    """The shapes of colour_at, drawn from the bottom up."""
    def rect(left, top, right, bottom, radius, colour):
        return ('  <rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="%s"/>\n'
                % (left, top, right - left, bottom - top, radius, hex_colour(colour)))

    def circle(centre, radius, colour):
        return '  <circle cx="%d" cy="%d" r="%d" fill="%s"/>\n' % (centre[0], centre[1], radius, hex_colour(colour))

    inner, outer = SMILE_RADII
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            % (DESIGN, DESIGN, DESIGN, DESIGN))
    text += '  <title>Pelmora</title>\n'
    text += rect(*BODY, SLATE)
    text += rect(*VIEWFINDER, SLATE)
    text += circle(LENS, RIM_RADIUS, SLATE_LIGHT)
    text += circle(LENS, LENS_RADIUS, FACE)
    for cheek in CHEEKS:
        text += circle(cheek, CHEEK_RADIUS, RED)
    # The smile: the ring between the two radii, below the line, as one outline of two arcs.
    cx, cy = SMILE_CENTRE
    dy = SMILE_BELOW - cy
    outer_dx, inner_dx = math.sqrt(outer ** 2 - dy ** 2), math.sqrt(inner ** 2 - dy ** 2)
    text += ('  <path d="M %.3f %d A %d %d 0 0 0 %.3f %d L %.3f %d A %d %d 0 0 1 %.3f %d Z" fill="%s"/>\n'
             % (cx - outer_dx, SMILE_BELOW, outer, outer, cx + outer_dx, SMILE_BELOW,
                cx + inner_dx, SMILE_BELOW, inner, inner, cx - inner_dx, SMILE_BELOW, hex_colour(INK)))
    for eye in EYES:
        text += circle(eye, EYE_RADIUS, INK)
    text += '</svg>\n'
    return text


def write(path, data):
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


def main(args):
    if args[:1] == ["--size"] and len(args) == 3:
        write(args[2], png(int(args[1])))
    elif args[:1] == ["--svg"] and len(args) == 2:
        write(args[1], svg())
    elif args[:1] == ["--all"] and len(args) == 2:
        folder = args[1]
        os.makedirs(os.path.join(folder, "icons"), exist_ok=True)
        write(os.path.join(folder, "pelmora.png"), png(DESIGN))
        write(os.path.join(folder, "pelmora.svg"), svg())
        for size in ICON_SIZES:
            if size != DESIGN:
                write(os.path.join(folder, "icons", "pelmora-%d.png" % size), png(size))
    elif len(args) <= 1:
        write(args[0] if args else "resources/pelmora.png", png(DESIGN))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
