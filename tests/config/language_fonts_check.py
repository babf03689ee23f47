#!/usr/bin/env python3
"""Checks that the game's fonts draw every cell of the translation table.

The engine draws a text with Noto Sans CJK (face 0 Japanese, 1 Korean, 2 Simplified Chinese) when
it holds kana, Hangul or Han characters and with DejaVu Sans otherwise, in a regular and a bold
weight; each cell must be covered by the face it will get, in both weights. The fonts' character
maps are read directly, so the check needs nothing but python3 and the font packages.
Usage: language_fonts_check.py LANGUAGE_FILE
"""
import struct
import sys

LATIN = ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"]
CJK = ["/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
       "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"]


def face_offsets(data):
    if data[:4] == b"ttcf":
        count = struct.unpack_from(">I", data, 8)[0]
        return list(struct.unpack_from(">%dI" % count, data, 12))
    return [0]


def cmap_of(data, face_offset):
    """The set of code points that map to a real glyph in one face."""
    num_tables = struct.unpack_from(">H", data, face_offset + 4)[0]
    cmap = None
    for i in range(num_tables):
        tag, _, offset, _ = struct.unpack_from(">4sIII", data, face_offset + 12 + 16 * i)
        if tag == b"cmap":
            cmap = offset
    if cmap is None:
        raise ValueError("font face without a cmap table")
    subtables = {}
    for i in range(struct.unpack_from(">H", data, cmap + 2)[0]):
        platform, encoding, offset = struct.unpack_from(">HHI", data, cmap + 4 + 8 * i)
        subtables[(platform, encoding)] = cmap + offset
    if (3, 10) in subtables:
        return format12(data, subtables[(3, 10)])
    return format4(data, subtables[(3, 1)])


def format12(data, at):
    points = set()
    groups = struct.unpack_from(">I", data, at + 12)[0]
    for g in range(groups):
        first, last, glyph = struct.unpack_from(">III", data, at + 16 + 12 * g)
        points.update(range(first if glyph else first + 1, last + 1))
    return points


def format4(data, at):
    points = set()
    segments = struct.unpack_from(">H", data, at + 6)[0] // 2
    ends = struct.unpack_from(">%dH" % segments, data, at + 14)
    starts = struct.unpack_from(">%dH" % segments, data, at + 16 + 2 * segments)
    deltas = struct.unpack_from(">%dh" % segments, data, at + 16 + 4 * segments)
    range_at = at + 16 + 6 * segments
    ranges = struct.unpack_from(">%dH" % segments, data, range_at)
    for s in range(segments):
        for c in range(starts[s], ends[s] + 1):
            if c == 0xFFFF:
                continue
            if ranges[s] == 0:
                glyph = (c + deltas[s]) & 0xFFFF
            else:
                address = range_at + 2 * s + ranges[s] + 2 * (c - starts[s])
                glyph = struct.unpack_from(">H", data, address)[0]
                glyph = (glyph + deltas[s]) & 0xFFFF if glyph else 0
            if glyph:
                points.add(c)
    return points


def load(path, face):
    with open(path, "rb") as f:
        data = f.read()
    return cmap_of(data, face_offsets(data)[face])


def script_face(text):
    """The Noto CJK face the engine picks for text, or None for DejaVu Sans."""
    han = hangul = False
    for ch in text:
        cp = ord(ch)
        if 0x3040 <= cp <= 0x30FF or 0x31F0 <= cp <= 0x31FF:
            return 0
        if 0xAC00 <= cp <= 0xD7AF or 0x1100 <= cp <= 0x11FF or 0x3130 <= cp <= 0x318F:
            hangul = True
        if (0x4E00 <= cp <= 0x9FFF or 0x3400 <= cp <= 0x4DBF or 0xF900 <= cp <= 0xFAFF
                or 0x3000 <= cp <= 0x303F or 0xFF00 <= cp <= 0xFFEF):
            han = True
    if hangul:
        return 1
    return 2 if han else None


def main():
    faces = {}
    for weight in (0, 1):
        faces[(weight, None)] = load(LATIN[weight], 0)
        for face in (0, 1, 2):
            faces[(weight, face)] = load(CJK[weight], face)
    with open(sys.argv[1], encoding="utf-8") as f:
        rows = f.read().split("\n")
    problems = 0
    for number, row in enumerate(rows, 1):
        for column, cell in enumerate(row.split("|")):
            face = script_face(cell)
            for weight in (0, 1):
                missing = sorted({ch for ch in cell if ord(ch) not in faces[(weight, face)]})
                if missing:
                    problems += 1
                    names = ", ".join("U+%04X" % ord(ch) for ch in missing)
                    print("row %d column %d %r: %s not in %s face %s" %
                          (number, column, cell, names, "bold" if weight else "regular", face))
    print("%d rows checked, %d problems" % (len(rows), problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
