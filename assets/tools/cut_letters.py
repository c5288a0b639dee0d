#!/usr/bin/env python3
"""The second typeface, cut to the letters the game's tables of texts use and the interface
font lacks (Cyrillic, Chinese, a few signs), so the program and the page carry a few hundred
glyphs instead of tens of thousands. Run by the build:

    cut_letters.py --face FACE [--face-number N] --interface-font FONT --out OUT TABLE...

A character of a table that neither the interface font nor the face has fails the build, named
with its table, instead of showing as a box."""

import argparse
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib.scaleUpem import scale_upem

# A C++ string literal; the tables hold plain UTF-8 with no escapes but \" and \\.
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def letters_of(table_path):
    with open(table_path, encoding="utf-8") as table:
        for line in table:
            if line.lstrip().startswith(("//", "#include")):
                continue
            for literal in LITERAL.findall(line):
                text = re.sub(r"\\(.)", r"\1", literal)
                text = re.sub(r"\{[a-z]+\}", "", text)  # the fields are filled in from elsewhere
                yield from text


def match_capitals(face, interface):
    """The face's letters drawn as tall as the interface font's capitals: Noto's stand a tenth
    taller than Comic Neue's, and its ideographs fill the line. The outlines and advances are
    scaled, then read at the face's own units per em again."""
    units = face["head"].unitsPerEm
    ratio = (interface["OS/2"].sCapHeight / interface["head"].unitsPerEm) / (face["OS/2"].sCapHeight / units)
    scale_upem(face, round(units * ratio))
    face["head"].unitsPerEm = units
    if "CFF " in face:
        face["CFF "].cff.topDictIndex[0].FontMatrix = [1 / units, 0, 0, 1 / units, 0, 0]


# Ideographs, the CJK signs and the full-width forms: drawn in a square of the em, they stand
# above and below Latin capitals of the same size.
IDEOGRAPHIC = ((0x2E80, 0x9FFF), (0xF900, 0xFAFF), (0xFE30, 0xFE4F), (0xFF00, 0xFFEF))
IDEOGRAPH_SCALE = 0.83  # their ink then spans the capitals' height and a little of the descent


def shrink_ideographs(face, interface):
    """Chinese drawn in the line Comic Neue's capitals take, as tall as they are, shrunk about
    the middle of a capital: a line of it then keeps to the room a Latin line has, above and
    below."""
    middle = interface["OS/2"].sCapHeight / interface["head"].unitsPerEm * face["head"].unitsPerEm / 2
    scale = IDEOGRAPH_SCALE
    names = {name for code, name in face.getBestCmap().items() if any(a <= code <= b for a, b in IDEOGRAPHIC)}
    top = face["CFF "].cff.topDictIndex[0]
    charstrings = top.CharStrings
    metrics = face["hmtx"].metrics
    for name in names:
        charstring = charstrings[name]
        advance, left = metrics[name]
        new_advance = round(advance * scale)
        private = charstring.private
        width = None if new_advance == private.defaultWidthX else new_advance - private.nominalWidthX
        pen = T2CharStringPen(width, None)
        charstring.draw(TransformPen(pen, (scale, 0, 0, scale, 0, middle * (1 - scale))))
        charstrings[name] = pen.getCharString(private=private, globalSubrs=charstring.globalSubrs)
        metrics[name] = (new_advance, round(left * scale))


def share_line_metrics(face, interface):
    """The face's ascent, descent and line gap made the interface font's, in proportion to each
    one's units: SDL_ttf stands a fallback's letters on the line from its own ascent, so a face
    that rises higher would sit its letters lower than Comic Neue's beside them."""
    scale = face["head"].unitsPerEm / interface["head"].unitsPerEm
    for table, names in (("hhea", ("ascent", "descent", "lineGap")),
                         ("OS/2", ("sTypoAscender", "sTypoDescender", "sTypoLineGap", "usWinAscent", "usWinDescent"))):
        for name in names:
            setattr(face[table], name, round(getattr(interface[table], name) * scale))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--face", required=True)
    parser.add_argument("--face-number", type=int, default=0)
    parser.add_argument("--interface-font", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("tables", nargs="+")
    args = parser.parse_args()

    interface = set(TTFont(args.interface_font).getBestCmap())
    face = TTFont(args.face, fontNumber=args.face_number, lazy=True)
    face_letters = set(face.getBestCmap())
    wanted = set()
    missing = []
    for table in args.tables:
        for letter in letters_of(table):
            code = ord(letter)
            if code < 0x20 or code in interface:
                continue
            if code not in face_letters:
                missing.append(f"{table}: U+{code:04X} {letter!r}")
            wanted.add(code)
    if missing:
        sys.exit("cut_letters: no embedded face has these characters:\n  " + "\n  ".join(sorted(set(missing))))

    options = subset.Options()
    options.font_number = args.face_number
    options.layout_features = ["*"]  # HarfBuzz shapes with them
    options.hinting = False  # FreeType's own hinting draws the interface font too
    options.name_IDs = ["*"]  # the licence and the name stay with the glyphs
    options.notdef_outline = True
    options.desubroutinize = True  # compresses better in the page's download
    cut = subset.load_font(args.face, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(wanted) or [0x20])
    subsetter.subset(cut)
    interface_font = TTFont(args.interface_font)
    match_capitals(cut, interface_font)
    shrink_ideographs(cut, interface_font)
    share_line_metrics(cut, interface_font)
    subset.save_font(cut, args.out, options)


if __name__ == "__main__":
    main()
