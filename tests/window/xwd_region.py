#!/usr/bin/env python3
"""Prints a digest of a rectangle of an xwd window dump (ZPixmap, 24/32 bpp).

Usage: xwd_region.py DUMP X Y W H
"""
import hashlib
import struct
import sys


def main():
    path, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:6])
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    bits_per_pixel, bytes_per_line, ncolors = fields[11], fields[12], fields[19]
    if bits_per_pixel not in (24, 32):
        sys.exit(f"unexpected {bits_per_pixel} bits per pixel")
    bpp = bits_per_pixel // 8
    pixels = data[header_size + 12 * ncolors:]
    if x < 0 or y < 0 or x + w > width or y + h > height:
        sys.exit(f"region outside the {width}x{height} dump")
    digest = hashlib.sha1()
    inked = 0
    for row in range(y, y + h):
        start = row * bytes_per_line + x * bpp
        line = pixels[start:start + w * bpp]
        digest.update(line)
        inked += sum(1 for i in range(0, len(line), bpp) if line[i:i + 3] != b"\x00\x00\x00")
    print(digest.hexdigest(), inked)


main()
