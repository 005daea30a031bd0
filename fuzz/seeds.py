#!/usr/bin/env python3
"""Writes the hand-made seed inputs of the fuzz harnesses into fuzz/corpus/<name>/.

Run it again after changing an input format. Findings that the fuzzers save are
added to the same folders under their own names and stay there as regression
inputs; this script only rewrites the seed_* files.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, seeds):
    folder = os.path.join(HERE, "corpus", name)
    os.makedirs(folder, exist_ok=True)
    for f in os.listdir(folder):
        if f.startswith("seed_"):
            os.remove(os.path.join(folder, f))
    for i, data in enumerate(seeds):
        if isinstance(data, str):
            data = data.encode("latin-1")
        with open(os.path.join(folder, "seed_%02d" % i), "wb") as f:
            f.write(data)


def lines(*ops):
    return "".join("\t".join(op) + "\n" for op in ops)


props = [
    lines(("S", "sld", "MINVAL", "1e308"), ("S", "sld", "MAXVAL", "-1e308"), ("S", "sld", "STEP", "0"), ("F",),
          ("S", "sld", "TEXT", "-99999999999"), ("F",), ("G", "sld", "TEXT")),
    lines(("S", "lst", "SELECT", "99"), ("S", "lst", "SCROLL", "-5"), ("S", "lst", "COUNT", "2147483648"), ("F",),
          ("S", "radio", "SELECT", "-3"), ("S", "cmb", "SELECT", "17"), ("F",), ("G", "lst", "SELECT")),
    lines(("S", "", "WIDTH", "2147483647"), ("S", "", "HEIGHT", "-5"), ("S", "", "MOVEABLE", "1"),
          ("S", "", "SCALEABLE", "1"), ("S", "", "XPOS", "-400"), ("F",), ("G", "", "FOCUS"), ("S", "", "TEXT", "Caption")),
    lines(("S", "", "FOCUS", "ntxt"), ("S", "", "INKEY", "12a\\x08\\n-e"), ("F",), ("S", "ntxt", "SELSTART", "-7"),
          ("S", "ntxt", "SELEND", "99"), ("F",), ("S", "", "FOCUS", "txt"), ("S", "", "INKEY", "\\xe4\\xff\\t"), ("F",)),
    lines(("S", "new", "TEXT", "hello"), ("S", "btn", "TYPE", "GAUGE"), ("F",), ("S", "cmb", "TYPE", "LIST"),
          ("S", "lbl", "TYPE", "FRAME"), ("F",), ("G", "missing", "TEXT"), ("S", "txt", "TYPE", "SLIDER"), ("F",)),
    lines(("I", "lst", "new item", "2"), ("D", "lst", "-1"), ("T", "radio", "7"), ("I", "cmb", "", "-9"),
          ("K", "tab", "2"), ("F",), ("K", "tab", "-1"), ("F",), ("K", "tab", "99"), ("F",)),
    lines(("M", "30", "30", "1"), ("F",), ("M", "30", "30", "0"), ("F",), ("M", "60", "60", "1"), ("F",),
          ("M", "90", "60", "1"), ("F",), ("M", "90", "60", "0"), ("F",), ("M", "150", "100", "1"), ("F",),
          ("M", "150", "100", "0"), ("F",)),
    lines(("A", "sld", "TEXT", "ntxt", "TEXT"), ("A", "lst", "SELECT", "nowhere", "WIDTH"), ("F",), ("H", "grp", "1"),
          ("F",), ("P", "10", "10", "100", "80"), ("F",), ("Q",), ("R", "-5", "-5", "99999", "3"), ("F",)),
    lines(("N", "1e308"), ("N", "-2147483649"), ("N", "  12.5e-3x"), ("N", "nan"), ("N", ".e5"),
          ("N", "1.797693134862315e308"), ("N", "-0"), ("N", "4.9e-324"), ("N", "1e-310")),
    lines(("S", "txt", "WIDTH", "-2147483648"), ("S", "txt", "HEIGHT", "2147483647"), ("S", "stxt", "ALIGN", "1"),
          ("S", "ntxt", "ALIGN", "0"), ("S", "btn", "WIDTH", "10000"), ("S", "usr", "HIDE", "1"), ("F",),
          ("S", "colbtn", "TEXT", "SPR_C-1"), ("S", "sprbtn", "TEXT", "SPR_B99999999"), ("F",)),
]

# Text editing: one byte picks an operation (low three bits), arguments follow.
def typed(s):
    return bytes([0, len(s)]) + s

def key(index, down):  # a key from the table of keys the fields react to
    return bytes([1 | 8 | (16 if down else 0), index])

def focus(f):
    return bytes([5 | (f << 3)])

def wait(n):
    return bytes([4 | (n << 3)])

def mouse(f, dx, dy, down):
    return bytes([3 | (f << 3) | (0x80 if down else 0), dx & 0xFF, dy & 0xFF])

def inkey(s):
    return bytes([2, len(s)]) + s

def sel(f, v, end):
    return bytes([6 | (f << 3) | (0x80 if end else 0)]) + struct.pack("<h", v)

BACKSPACE, TAB, RETURN, CTRL, SHIFT, C, V, HOME, UP, LEFT, RIGHT, END, DOWN, DELETE = range(14)
text = [
    bytes([100, 40, 120]) + focus(0) + typed(b"abc\n") + wait(6) + key(BACKSPACE, True) + wait(20) + key(BACKSPACE, False),
    bytes([0, 0, 0]) + focus(2) + typed(b"-1.5e3x+,") + wait(10) + key(HOME, True) + key(HOME, False) + typed(b"9") + wait(3),
    bytes([50, 10, 200]) + mouse(0, 5, 8, True) + mouse(0, 40, 30, True) + mouse(0, 40, 30, False) + typed(b"\xe4\xf6") + wait(3),
    bytes([30, 30, 30]) + focus(1) + key(SHIFT, True) + key(LEFT, True) + wait(12) + key(LEFT, False) + key(SHIFT, False)
    + key(CTRL, True) + key(C, True) + key(C, False) + key(END, True) + key(END, False) + key(V, True) + key(V, False)
    + key(CTRL, False) + wait(2),
    bytes([80, 20, 60]) + focus(0) + sel(0, 500, False) + sel(0, -40, True) + inkey(b"\x08\x08\n\t") + wait(2)
    + key(DOWN, True) + wait(20) + key(DOWN, False) + key(DELETE, True) + wait(10) + key(DELETE, False),
    bytes([10, 0, 0]) + focus(3) + typed(b"cannot") + key(BACKSPACE, True) + key(BACKSPACE, False) + focus(5) + focus(6)
    + key(TAB, True) + key(TAB, False) + mouse(4, 200, 120, True) + mouse(4, 200, 120, False),
]

def d(v):
    return struct.pack("<d", v)

def i32(v):
    return struct.pack("<i", v)

calendar = [
    b"",
    d(51544.5) + d(2451545.0) + i32(1) + i32(1) + i32(2000) + d(12.0)
    + i32(0) + i32(2000) + i32(1) + i32(1) + i32(12) + i32(0) + i32(0)
    + i32(2000) + i32(0) + i32(0) + bytes([12]) + i32(-4713) + i32(0) + i32(0) + bytes([23, 59, 59]),
    d(float("nan")) + d(float("inf")) + i32(-2**31) + i32(2**31 - 1) + i32(-2**31) + d(float("-inf"))
    + i32(7) + i32(-2**31) + i32(2**31 - 1) + i32(-1) + i32(2**31 - 1) + i32(-2**31) + i32(2**31 - 1),
    d(-678577.0) + d(2299160.5) + i32(4) + i32(10) + i32(1582) + d(23.99) + i32(1) + i32(1) + i32(2) + i32(29)
    + i32(24) + i32(60) + i32(60) + i32(1582) + i32(9) + i32(14) + bytes([0]) + i32(1582) + i32(9) + i32(3) + bytes([0, 0, 0]),
    d(5e-324) + d(-1e300) + i32(0) + i32(0) + i32(0) + d(-0.0),
]



def png(width, height, bit_depth, colour_type, rows, palette=None, trns=None, interlace=0):
    """A PNG file of the given raw scanlines (each row: filter byte + data)."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, interlace))
    if palette:
        out += chunk(b"PLTE", palette)
    if trns:
        out += chunk(b"tRNS", trns)
    out += chunk(b"IDAT", zlib.compress(b"".join(rows)))
    return out + chunk(b"IEND", b"")

image = [
    png(2, 2, 8, 6, [b"\x00\xff\x00\x00\x80\x00\xff\x00\xff", b"\x01\x10\x20\x30\x40\x01\x02\x03\x04"]),
    png(3, 1, 8, 2, [b"\x02" + bytes(range(9))]),
    png(8, 2, 1, 0, [b"\x00\xa5", b"\x03\x5a"]),
    png(4, 2, 4, 3, [b"\x00\x01\x23", b"\x04\x32\x10"], palette=bytes(range(12)), trns=b"\x00\x80"),
    png(2, 1, 16, 4, [b"\x00\x12\x34\xff\xff\x56\x78\x00\x00"]),
    png(3, 3, 8, 0, [b"\x00\x01\x02\x03", b"\x02\x01\x01\x01", b"\x04\x05\x06\x07"], interlace=1),
    png(1, 1, 8, 2, [b"\x00\x00\x00\x00"], trns=b"\x00\x00\x00\x00\x00\x00"),
    b"\x89PNG\r\n\x1a\n",
]
with open(os.path.join(HERE, "..", "Media", "smalfont.png"), "rb") as f:
    image.append(f.read())

write("props", props)
write("text", text)
write("calendar", calendar)
write("image", image)
