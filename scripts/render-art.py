#!/usr/bin/python3
"""Renders every picture of the game from its text source into assets/files.

    /usr/bin/python3 scripts/render-art.py [--sheet BUILD_DIR/art-contact-sheet.png]

SVG sources live in assets/art (shared parts in defs.svg); the tomato animation is drawn by
tomato_splat_frames() below. Needs Debian's librsvg2-bin (rsvg-convert), optipng and
python3-pil. The output is deterministic: running this twice gives identical bytes.
Run with Debian's own interpreter: another python3 on the PATH may lack Pillow.
"""
import argparse
import io
import math
import os
import re
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "assets", "art")
OUT = os.path.join(ROOT, "assets", "files")

# source svg (relative to assets/art), output png (relative to assets/files), size, colours kept
PICTURES = [
    ("yorl/yorlidle.svg", "yorlidle.png", (1920, 1080), 96),
    ("yorl/yorleat.svg", "yorleat.png", (1920, 1080), 96),
    ("yorl/yorlwalkl.svg", "yorlwalkl.png", (1920, 1080), 96),
    ("yorl/yorlwalkr.svg", "yorlwalkr.png", (1920, 1080), 96),
    ("misc/SPLASH.svg", "SPLASH.png", (1920, 1080), 128),
    ("misc/icon.svg", "icon.png", (64, 64), 0),
    # The browser release's icons, for a phone's home screen and an installed app.
    ("misc/icon.svg", "web/icon-192.png", (192, 192), 0),
    ("misc/icon.svg", "web/icon-512.png", (512, 512), 0),
    ("misc/icon-maskable.svg", "web/icon-maskable-512.png", (512, 512), 0),
]


def look_pictures():
    """Each look's own pictures, as base/looks.h names them; the source of skins/x/y.png is
    assets/art/skins/x/y.svg. Yorl's looks keep as many colours as classic Yorl, the tomatoes'
    fewer."""
    with open(os.path.join(ROOT, "base", "looks.h"), encoding="utf-8") as f:
        names = re.findall(r'"(skins/[^"]+\.png)"', f.read())
    return [(name[:-len(".png")] + ".svg", name, (1920, 1080), 96 if name.startswith("skins/yorl/") else 64)
            for name in names]


PICTURES += look_pictures()

INCLUDE = "<!-- include defs.svg -->"


def expand(svg_path):
    with open(os.path.join(ART, svg_path), encoding="utf-8") as f:
        text = f.read()
    if INCLUDE in text:
        with open(os.path.join(ART, "defs.svg"), encoding="utf-8") as f:
            text = text.replace(INCLUDE, f.read())
    return text


def rasterise(svg_text, size):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(svg_text)
        name = f.name
    try:
        png = subprocess.run(
            ["rsvg-convert", "-w", str(size[0]), "-h", str(size[1]), "-f", "png", name],
            check=True, capture_output=True).stdout
    finally:
        os.unlink(name)
    return Image.open(io.BytesIO(png)).convert("RGBA")


def save_rgba_png(image, path, colours):
    """Writes an 8-bit RGBA PNG, optionally with its colours quantised, then optimises it
    losslessly without letting the optimiser change the colour type."""
    image = image.convert("RGBA")
    if colours:
        image = image.quantize(colors=colours, method=Image.Quantize.FASTOCTREE,
                               dither=Image.Dither.NONE).convert("RGBA")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, format="PNG", optimize=False, compress_level=9)
    subprocess.run(["optipng", "-quiet", "-o2", "-nx", "-strip", "all", path], check=True)


# --- The tomato animation -----------------------------------------------------------------

GIF_SIZE = 146
SUPER = 4  # drawn 4x larger, then reduced, for smooth outlines inside the one-bit mask
INK = (43, 27, 46)
RED = (226, 54, 47)
DARK_RED = (178, 34, 40)
LEAF = (79, 157, 58)
SHINE = (255, 235, 230)
PULP = (240, 96, 70)


def frame_delays():
    # 105 frames before the scoring frame adding up to 6700 ms, 14 after adding up to 900 ms.
    return [70] * 40 + [60] * 65 + [60] * 13 + [120]


def draw_tomato(draw, cx, cy, r, angle, density):
    s = SUPER * density
    outline = max(2.5, r * 0.12)
    draw.ellipse([(cx - r - outline) * s, (cy - r * 0.92 - outline) * s,
                  (cx + r + outline) * s, (cy + r * 0.92 + outline) * s], fill=INK)
    draw.ellipse([(cx - r) * s, (cy - r * 0.92) * s, (cx + r) * s, (cy + r * 0.92) * s], fill=RED)
    draw.ellipse([(cx - r * 0.55) * s, (cy - r * 0.6) * s, (cx - r * 0.15) * s, (cy - r * 0.25) * s], fill=SHINE)
    # The green calyx on top: five pointed sepals that turn as the tomato tumbles away.
    top = cy - r * 0.78
    for k in range(5):
        a = angle + k * 2 * math.pi / 5
        tip = ((cx + r * 0.5 * math.cos(a)) * s, (top + r * 0.2 * math.sin(a)) * s)
        left = ((cx + r * 0.12 * math.cos(a + 0.9)) * s, (top + r * 0.06 * math.sin(a + 0.9)) * s)
        right = ((cx + r * 0.12 * math.cos(a - 0.9)) * s, (top + r * 0.06 * math.sin(a - 0.9)) * s)
        draw.polygon([left, tip, right], fill=LEAF, outline=INK, width=max(1, int(r * 0.04 * s)))
    stem = r * 0.07
    draw.ellipse([(cx - stem) * s, (top - stem) * s, (cx + stem) * s, (top + stem) * s], fill=LEAF, outline=INK,
                 width=density)


def draw_splat(draw, cx, cy, size, drip, seed, density):
    s = SUPER * density
    outline = max(2.5, size * 0.1)
    lobes = 11
    for colour, grow in ((INK, outline), (RED, 0.0)):
        points = []
        for k in range(lobes * 2):
            a = k * math.pi / lobes + seed
            rr = (size if k % 2 == 0 else size * 0.62) + grow
            points.append(((cx + rr * math.cos(a)) * s, (cy + rr * 0.8 * math.sin(a)) * s))
        draw.polygon(points, fill=colour)
        for k in range(3):
            x = cx + (k - 1) * size * 0.5
            top = cy + size * 0.3
            bottom = top + drip * (0.6 + 0.3 * k)
            draw.rounded_rectangle([(x - size * 0.09 - grow) * s, top * s, (x + size * 0.09 + grow) * s,
                                    (bottom + grow) * s], radius=size * 0.09 * s, fill=colour)
    draw.ellipse([(cx - size * 0.35) * s, (cy - size * 0.25) * s, (cx + size * 0.3) * s, (cy + size * 0.2) * s],
                 fill=PULP)
    draw.ellipse([(cx - size * 0.3) * s, (cy - size * 0.45) * s, (cx - size * 0.1) * s, (cy - size * 0.3) * s],
                 fill=SHINE)


# The tomato in flight is about the size of Yorl's head in play: frame 0 is painted over at most
# about 45 % of the canvas' width, and the burst keeps its proportion to it.
TOMATO_SCALE = 0.58


def tomato_splat_frames(density=1):
    """The animation's frames on a canvas of GIF_SIZE times `density` pixels a side: the same
    drawing in more pixels, for displays that draw the game at twice the pixels."""
    frames = []
    count = len(frame_delays())
    size = GIF_SIZE * density
    for i in range(count):
        big = Image.new("RGBA", (size * SUPER, size * SUPER), (0, 0, 0, 0))
        draw = ImageDraw.Draw(big)
        if i < 100:
            # Close and large at first, smaller as it flies away, tumbling.
            t = i / 99.0
            r = 50.0 * TOMATO_SCALE * (1.0 - 0.76 * t ** 0.8)
            cy = 73.0 - 6.0 * t + 2.0 * math.sin(i * 0.7)
            draw_tomato(draw, 73.0, cy, r, i * 0.35, density)
        elif i < 105:
            # It hits and squashes flat.
            k = (i - 99) / 5.0
            r = 12.5 * TOMATO_SCALE
            draw_splat(draw, 73.0, 76.0, r * (1.0 + 0.5 * k), 0.0, 0.2 * i, density)
        else:
            # The splat settles while its drips run a little further every frame.
            k = i - 105
            draw_splat(draw, 73.0, 76.0, (20.0 + min(k, 4) * 0.6) * TOMATO_SCALE, (2.0 + k * 1.3) * TOMATO_SCALE, 0.3,
                        density)
        small = big.resize((size, size), Image.Resampling.LANCZOS)
        frames.append(small)
    return frames


def fixed_palette():
    colours = [(0, 0, 0)] + [INK, RED, DARK_RED, LEAF, SHINE, PULP]
    # Blends of neighbouring colours keep the reduced outlines smooth.
    base = list(colours[1:])
    for a in base:
        for b in base:
            if a < b:
                for w in (0.25, 0.5, 0.75):
                    colours.append(tuple(round(x * w + y * (1 - w)) for x, y in zip(a, b)))
    palette = []
    for c in colours[:256]:
        palette.extend(c)
    palette.extend([0] * (768 - len(palette)))
    image = Image.new("P", (1, 1))
    image.putpalette(palette)
    return image


def save_gif(frames, path):
    palette = fixed_palette()
    converted = []
    for frame in frames:
        opaque = frame.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
        rgb = Image.new("RGB", frame.size, INK)
        rgb.paste(frame.convert("RGB"), mask=opaque)
        indexed = rgb.quantize(palette=palette, dither=Image.Dither.NONE)
        # Index 0 is reserved for transparency: move any pixel that landed on it to the ink.
        pixels = indexed.load()
        mask = opaque.load()
        for y in range(frame.size[1]):
            for x in range(frame.size[0]):
                if mask[x, y] == 0:
                    pixels[x, y] = 0
                elif pixels[x, y] == 0:
                    pixels[x, y] = 1
        converted.append(indexed)
    for a, b in zip(converted, converted[1:]):
        if a.tobytes() == b.tobytes():
            sys.exit("two neighbouring animation frames are identical; Pillow would merge them")
    converted[0].save(path, format="GIF", save_all=True, append_images=converted[1:],
                      duration=frame_delays(), loop=0, disposal=2, transparency=0, optimize=False)


# --- Contact sheet ----------------------------------------------------------------------------

HIT_FIGURE = dict(head=((0.5, 0.23), 0.045), body=(0.425, 0.39, 0.575, 0.68),
                  limbs=[((0.43, 0.43), (0.34, 0.57)), ((0.57, 0.43), (0.66, 0.57)),
                         ((0.45, 0.68), (0.40, 0.91)), ((0.55, 0.68), (0.60, 0.91))], limb=0.012)


def contact_sheet(path):
    """Every picture on one sheet; the Yorl poses at play size (672 x 378) on the white field
    with the hit figure outlined."""
    poses = [p for p in PICTURES if p[0].startswith(("yorl/", "skins/yorl/"))]
    w, h = 672, 378
    sheet = Image.new("RGBA", (w * 2 + 30, (h + 10) * 5 + 200), (255, 255, 255, 255))
    draw = ImageDraw.Draw(sheet)
    for n, (_, out, _, _) in enumerate(poses):
        x, y = (n % 2) * (w + 10), (n // 2) * (h + 10)
        picture = Image.open(os.path.join(OUT, out)).convert("RGBA").resize((w, h), Image.Resampling.BILINEAR)
        sheet.alpha_composite(picture, (x, y))
        draw.rectangle([x, y, x + w - 1, y + h - 1], outline=(200, 200, 200, 255))
        (hx, hy), hr = HIT_FIGURE["head"]
        draw.ellipse([x + (hx - hr) * w, y + hy * h - hr * w, x + (hx + hr) * w, y + hy * h + hr * w],
                     outline=(0, 140, 255, 255), width=2)
        bx0, by0, bx1, by1 = HIT_FIGURE["body"]
        draw.rectangle([x + bx0 * w, y + by0 * h, x + bx1 * w, y + by1 * h], outline=(0, 140, 255, 255), width=2)
        for (ax, ay), (bx, by) in HIT_FIGURE["limbs"]:
            draw.line([x + ax * w, y + ay * h, x + bx * w, y + by * h], fill=(0, 140, 255, 255), width=2)
        draw.text((x + 8, y + 8), out, fill=(0, 0, 0, 255))
    row = (len(poses) + 1) // 2 * (h + 10)
    x = 0
    for out in [p[1] for p in PICTURES if p[1].startswith("skins/tomato/")]:
        picture = Image.open(os.path.join(OUT, out)).convert("RGBA").resize((320, 180))
        sheet.alpha_composite(picture, (x, row))
        x += 330
    splash = Image.open(os.path.join(OUT, "SPLASH.png")).convert("RGBA").resize((320, 180))
    sheet.alpha_composite(splash, (x, row))
    x += 330
    sheet.alpha_composite(Image.open(os.path.join(OUT, "icon.png")).convert("RGBA"), (x, row))
    gif = Image.open(os.path.join(OUT, "tomato-splat.gif"))
    for k, index in enumerate((0, 30, 60, 90, 99, 102, 105, 110, 118)):
        gif.seek(index)
        sheet.alpha_composite(gif.convert("RGBA"), (k * 152, row + 190))
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    sheet.save(path)


def save_windows_icon(png_path, ico_path):
    """The Windows program's icon (a resource of pulpsling.exe): the same picture at the sizes
    Explorer and the task bar ask for."""
    icon = Image.open(png_path).convert("RGBA")
    icon.save(ico_path, format="ICO", sizes=[(64, 64), (48, 48), (32, 32), (16, 16)])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sheet", help="also write a contact sheet PNG to this path")
    args = parser.parse_args()
    for source, out, size, colours in PICTURES:
        save_rgba_png(rasterise(expand(source), size), os.path.join(OUT, out), colours)
        print("rendered", out)
    for density, name in ((1, "tomato-splat.gif"), (2, "tomato-splat@2x.gif")):
        save_gif(tomato_splat_frames(density), os.path.join(OUT, name))
        print("rendered", name)
    save_windows_icon(os.path.join(OUT, "icon.png"), os.path.join(OUT, "icon.ico"))
    print("rendered icon.ico")
    if args.sheet:
        contact_sheet(args.sheet)
        print("wrote", args.sheet)


if __name__ == "__main__":
    main()
