#!/usr/bin/env python3
"""The desktop build's title, for the browser check to compare with: runs EXE in Xvfb at 960 by
540 with a fresh saves folder and SDL's software renderer (the one the browser build draws
with), and writes the five title buttons' pixels (272 by 36 each, RGB, one after another) to
OUT.

    desktop_title.py --exe EXE --out OUT
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from e2e import Game, XServer, check, title_buttons  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    folder = tempfile.mkdtemp(prefix="pulpsling-desktop-title-")
    xserver = XServer()
    try:
        # The pointer left over the buttons would shade one of them.
        subprocess.run(["xdotool", "mousemove", "5", "530"], env=dict(os.environ, DISPLAY=xserver.display))
        game = Game(args, xserver, folder, env={"SDL_RENDER_DRIVER": "software"})
        game.wait_for_title()
        buttons = title_buttons(game)
        game.key("Escape")
        check(game.wait_exit() == 0, "the desktop build's exit status")
        check(all(len(b) == 272 * 36 * 3 for b in buttons), "could not read the buttons' pixels")
        with open(args.out, "wb") as f:
            for button in buttons:
                f.write(bytes(button))
    finally:
        xserver.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
