#!/usr/bin/env python3
"""Gives each member of a Debian package (an ar archive: debian-binary, control.tar.*, data.tar.*)
the mode 0644. cpack writes them with the modes its files got from the builder's umask, so that
a builder whose umask lets the group write would make other bytes from the same sources.

Usage: tools/deb_member_modes.py PACKAGE.deb
"""
import sys

HEADER = 60  # name 16, date 12, owner 6, group 6, mode 8, size 10, end 2
MODE_AT, SIZE_AT = 40, 48


def main(args):
    if len(args) != 1:
        sys.exit(__doc__)
    with open(args[0], "r+b") as deb:
        if deb.read(8) != b"!<arch>\n":
            sys.exit("%s: not a Debian package" % args[0])
        while True:
            start = deb.tell()
            header = deb.read(HEADER)
            if len(header) < HEADER:
                break
            size = int(header[SIZE_AT:SIZE_AT + 10])
            deb.seek(start + MODE_AT)
            deb.write(b"100644  ")
            # Members start at even offsets.
            deb.seek(start + HEADER + size + size % 2)


if __name__ == "__main__":
    main(sys.argv[1:])
