#!/usr/bin/env python3
"""Builds Corvane's bitmap font from the public-domain misc-fixed font.

Reads the X11 misc-fixed 7x13 font (ISO 8859-1 encoding) as Debian's
xfonts-base package ships it, and writes:

  Media/smalfont.png          16 x 16 character cells of 8 x 13 pixels, black
                              glyphs on transparent, cell n = Latin-1 byte n
                              (bytes 32..255; 0..31 and 127..159 stay empty)
  platform/font_builtin.inc   the same glyphs as one byte per cell row, compiled
                              into the platform as the built-in font

Pure python3 + zlib; run it again after changing the cell layout:
    apt-get install xfonts-base && python3 tools/gen_font.py
The misc-fixed fonts are in the public domain ("Public domain font.  Share and
enjoy.", font-misc-misc/COPYING in /usr/share/doc/xfonts-base/copyright).
"""

import gzip
import os
import struct
import sys
import zlib

SOURCE = "/usr/share/fonts/X11/misc/7x13-ISO8859-1.pcf.gz"
CELL_W = 8
CELL_H = 13

PCF_ACCELERATORS = 1 << 1
PCF_METRICS = 1 << 2
PCF_BITMAPS = 1 << 3
PCF_BDF_ENCODINGS = 1 << 5
PCF_BDF_ACCELERATORS = 1 << 8
PCF_COMPRESSED_METRICS = 0x100


class Reader:
    def __init__(self, data, offset):
        self.data = data
        self.pos = offset
        self.fmt = struct.unpack_from("<I", data, offset)[0]
        self.pos += 4
        self.big = bool(self.fmt & (1 << 2))

    def _u(self, code, size):
        v = struct.unpack_from((">" if self.big else "<") + code, self.data, self.pos)[0]
        self.pos += size
        return v

    def i32(self):
        return self._u("i", 4)

    def i16(self):
        return self._u("h", 2)

    def u16(self):
        return self._u("H", 2)

    def u8(self):
        v = self.data[self.pos]
        self.pos += 1
        return v


def read_pcf(path):
    data = gzip.open(path, "rb").read()
    if data[:4] != b"\x01fcp":
        sys.exit("not a PCF font: " + path)
    count = struct.unpack_from("<i", data, 4)[0]
    tables = {}
    for i in range(count):
        t, fmt, size, off = struct.unpack_from("<iiii", data, 8 + 16 * i)
        tables[t] = off

    # Ascent of the font (the baseline's row in the cell).
    acc = tables.get(PCF_BDF_ACCELERATORS, tables.get(PCF_ACCELERATORS))
    r = Reader(data, acc)
    r.pos += 8  # eight one-byte flags
    ascent = r.i32()
    descent = r.i32()

    r = Reader(data, tables[PCF_METRICS])
    metrics = []
    if r.fmt & PCF_COMPRESSED_METRICS:
        n = r.i16()
        for _ in range(n):
            lb, rb, w, a, d = (r.u8() - 0x80 for _ in range(5))
            metrics.append((lb, rb, w, a, d))
    else:
        n = r.i32()
        for _ in range(n):
            lb, rb, w, a, d = (r.i16() for _ in range(5))
            r.u16()
            metrics.append((lb, rb, w, a, d))

    r = Reader(data, tables[PCF_BITMAPS])
    n = r.i32()
    offsets = [r.i32() for _ in range(n)]
    sizes = [r.i32() for _ in range(4)]
    base = r.pos
    pad = 1 << (r.fmt & 3)
    msb_bit = bool(r.fmt & (1 << 3))
    if (r.fmt >> 4) & 3:
        sys.exit("scan units other than bytes are not handled")

    r = Reader(data, tables[PCF_BDF_ENCODINGS])
    min2, max2, min1, max1, _default = (r.i16() for _ in range(5))
    if min1 != 0 or max1 != 0:
        sys.exit("expected a single-byte encoding")
    glyph_of = {}
    for code in range(min2, max2 + 1):
        g = r.u16()
        if g != 0xFFFF:
            glyph_of[code] = g

    glyphs = {}
    for code, g in glyph_of.items():
        lb, rb, w, a, d = metrics[g]
        width = rb - lb
        height = a + d
        stride = ((width + 7) // 8 + pad - 1) // pad * pad
        rows = []
        for y in range(height):
            row = []
            for x in range(width):
                byte = data[base + offsets[g] + y * stride + x // 8]
                bit = (byte >> (7 - x % 8)) & 1 if msb_bit else (byte >> (x % 8)) & 1
                row.append(bit)
            rows.append(row)
        glyphs[code] = (lb, a, rows)
    return ascent, descent, glyphs


def build_cells(ascent, glyphs):
    """cells[code] = CELL_H rows of CELL_W bits (bit 7 = leftmost pixel)."""
    cells = [[0] * CELL_H for _ in range(256)]
    for code in range(32, 256):
        if code not in glyphs:
            continue
        lb, a, rows = glyphs[code]
        top = ascent - a
        for y, row in enumerate(rows):
            cy = top + y
            if not 0 <= cy < CELL_H:
                continue
            for x, bit in enumerate(row):
                cx = lb + x
                if bit and 0 <= cx < CELL_W:
                    cells[code][cy] |= 0x80 >> cx
    return cells


def png_chunk(kind, body):
    c = struct.pack(">I", len(body)) + kind + body
    return c + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def write_png(path, cells):
    w, h = 16 * CELL_W, 16 * CELL_H
    raw = bytearray()
    for py in range(h):
        raw.append(0)  # filter: none
        code_row, cy = divmod(py, CELL_H)
        for px in range(w):
            code_col, cx = divmod(px, CELL_W)
            on = cells[code_row * 16 + code_col][cy] & (0x80 >> cx)
            raw += b"\x00\x00\x00\xff" if on else b"\x00\x00\x00\x00"
    png = b"\x89PNG\r\n\x1a\n"
    png += png_chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += png_chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_inc(path, cells):
    out = [
        "// Generated by tools/gen_font.py from the public-domain X11 misc-fixed 7x13",
        "// font (ISO 8859-1). Do not edit: run the script again.",
        "// One byte per cell row, bit 7 the leftmost pixel; cell n is Latin-1 byte n.",
        "constexpr int kBuiltinCellW = %d;" % CELL_W,
        "constexpr int kBuiltinCellH = %d;" % CELL_H,
        "constexpr unsigned char kBuiltinFont[256][%d] = {" % CELL_H,
    ]
    for code in range(256):
        out.append("    {" + ",".join("0x%02X" % b for b in cells[code]) + "},  // %d" % code)
    out.append("};")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ascent, descent, glyphs = read_pcf(SOURCE)
    if ascent + descent > CELL_H:
        sys.exit("font does not fit the cell")
    cells = build_cells(ascent, glyphs)
    os.makedirs(os.path.join(root, "Media"), exist_ok=True)
    write_png(os.path.join(root, "Media", "smalfont.png"), cells)
    write_inc(os.path.join(root, "platform", "font_builtin.inc"), cells)
    print("wrote Media/smalfont.png and platform/font_builtin.inc (%d glyphs)" % len(glyphs))


if __name__ == "__main__":
    main()
