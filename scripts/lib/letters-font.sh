# Sourced by the release scripts whose build roots have no fontTools (scripts/release.sh,
# release-web.sh): the second typeface cut here, from the same tables and by the same tool as the
# build cuts it (assets/tools/cut_letters.py), and handed to the build as
# -DPULPSLING_LETTERS_CUT_FILE.
LETTERS_FACE=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
LETTERS_LICENCE=/usr/share/doc/fonts-noto-cjk/copyright

# cut_letters_font INTERFACE_FONT OUT: a character of the tables missing from both faces fails.
cut_letters_font() {
  [ -f "$LETTERS_FACE" ] || die "font not found: $LETTERS_FACE (install fonts-noto-cjk)"
  [ -f "$LETTERS_LICENCE" ] || die "the font's licence is missing: $LETTERS_LICENCE (install fonts-noto-cjk)"
  /usr/bin/python3 "$REPO/assets/tools/cut_letters.py" --face "$LETTERS_FACE" --face-number 2 \
    --interface-font "$1" --out "$2" "$REPO"/base/texts_*.h "$REPO/base/texts.h" ||
    die "could not cut the second typeface (install python3-fonttools)"
}
