#!/usr/bin/env python3
"""The Debian package's game, installed in a clean Debian system (ROOT, made by
scripts/check-debian-package.sh), started there as the unprivileged player who logs in to it, in
a real X server (Xvfb) on this machine, driven by real mouse input:

  1. /usr/games/pulpsling reaches the title and play;
  2. the program's folder cannot be written, so the game says once on standard output that it
     saves in the player's data folder, ~/.local/share/pulpsling/saves;
  3. SAVE writes a fresh save there, owned by the player, and nothing is written beside the
     program;
  4. QUIT from the pause ends it with status 0, with nothing on standard error.

    installed_package.py --root ROOT --user USER [--screens DIR]
"""
import argparse
import os
import shutil
import sys
import tempfile

from e2e import FRESH_SAVE, PLAY, SAVE, Failure, Game, XServer, check, quit_from_play


def installed_package(args, xserver, folder):
    with open(os.path.join(args.root, "etc", "passwd")) as f:
        entry = next(line.split(":") for line in f if line.startswith(args.user + ":"))
    uid, gid, home = int(entry[2]), int(entry[3]), entry[5]
    # chroot and setpriv each replace themselves with the next, so the game keeps their process.
    launcher = ["chroot", args.root, "setpriv", f"--reuid={uid}", f"--regid={gid}", "--clear-groups"]
    game = Game(args, xserver, folder, exe="/usr/games/pulpsling", home=home, launcher=launcher,
                env={"USER": args.user, "LOGNAME": args.user})
    game.wait_for_title()
    game.screenshot("package-title")
    game.click(PLAY)
    game.wait_for_play()
    game.click(SAVE)
    game.wait_for_line("Saved slot 1!", 10)
    quit_from_play(game)
    saves = f"{home}/.local/share/pulpsling/saves"
    check(game.lines("err") == [], f"nothing on stderr: {game.lines('err')}")
    check(game.lines() == [f"The game's folder cannot be written; saving in {saves}", "Saved slot 1!"],
          f"where the saves go, said once, then the save: {game.lines()}")
    saved = os.path.join(args.root, saves.lstrip("/"), "save.dat")
    with open(saved) as f:
        check(f.read() == FRESH_SAVE, "a fresh save in the player's data folder")
    check(os.stat(saved).st_uid == uid, "the save belongs to the player")
    check(not os.path.exists(os.path.join(args.root, "usr", "games", "saves")), "nothing written beside the program")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--screens")
    args = parser.parse_args()
    xserver = XServer()
    folder = tempfile.mkdtemp(prefix="pulpsling-package-")
    try:
        installed_package(args, xserver, folder)
    except Failure as failure:
        print(f"FAILED installed_package: {failure}")
        return 1
    finally:
        xserver.stop()
        shutil.rmtree(folder, ignore_errors=True)
    print("passed installed_package")
    return 0


if __name__ == "__main__":
    sys.exit(main())
