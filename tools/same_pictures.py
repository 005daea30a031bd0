#!/usr/bin/env python3
"""Compares the pixels of PNG files of the same names in two folders.

    same_pictures.py DIR_A DIR_B NAME...

Exit 0 when every pair has the same size and the same red, green and blue
values; the encoders may differ. Reads 8-bit RGB and RGBA images without
interlacing, which is what the program writes.
"""
import struct
import sys
import zlib


def pixels(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is no PNG file" % path)
    pos, idat, head = 8, b"", None
    while pos < len(data):
        (length,), kind = struct.unpack(">I", data[pos:pos + 4]), data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    w, h, depth, colour, _, _, interlace = head
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("%s: unsupported PNG kind" % path)
    bpp = 3 if colour == 2 else 4
    raw, stride, rows, prev = zlib.decompress(idat), w * bpp, [], bytearray(w * bpp)
    for y in range(h):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(b"".join(bytes(line[i:i + 3]) for i in range(0, stride, bpp)))
        prev = line
    return w, h, rows


def main():
    a, b, names = sys.argv[1], sys.argv[2], sys.argv[3:]
    failed = False
    for n in names:
        pa, pb = pixels("%s/%s" % (a, n)), pixels("%s/%s" % (b, n))
        if pa == pb:
            print("same: %s (%d x %d)" % (n, pa[0], pa[1]))
        else:
            failed = True
            print("DIFFERENT: %s" % n)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
