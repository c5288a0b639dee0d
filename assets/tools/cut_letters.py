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
    subset.save_font(cut, args.out, options)


if __name__ == "__main__":
    main()
