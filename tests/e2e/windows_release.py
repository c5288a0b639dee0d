#!/usr/bin/env python3
"""The Windows release's pulpsling.exe under Wine, in a real X server (Xvfb), driven by real mouse
and keyboard input, run by the unprivileged user "nobody" from the unpacked release where it
lies (a folder whose name is not plain ASCII):

  1. it reaches the title, whose five buttons are pixel-identical to the Linux build's
     (--reference), a second copy on the same folder says it is not saving, and a click on Yorl
     scores a point;
  2. SAVE writes saves\\save.dat, which the Linux build then loads;
  3. a damaged save is reported and kept as save.dat.rejected-1, never overwritten;
  4. a saves folder that is a link to a folder elsewhere is saved where it leads;
  5. with the program's folder read-only, the saves go to %APPDATA%\\Pulpsling\\saves, said once on
     standard output, and the save beside the program is loaded and left as it was;
  6. Escape quits with status 0 each time, and nothing but the game's own lines appears on
     standard output or standard error (Wine's own debugging output is turned off);
  7. on a 2560 by 1440 display scaled to 150 % and 200 % (144 and 192 dpi), the window opens at
     1440 by 810 and 1920 by 1080, the title's buttons are drawn that much larger, and a click on
     PLAY starts play;
  8. a game that last ran fullscreen starts fullscreen, its splash filling the screen from its
     first frame (under a window manager, as on a desktop).

    windows_release.py --exe PULPSLING_EXE [--reference LINUX_EXE] [--screens DIR] [--folder DIR]

Its files, Wine's prefix among them, go into a fresh folder (--folder: that one, which the caller
removes). Whatever happens, Wine's server and every process of the prefix are ended before the
prefix is removed (Wine.end): Wine's device processes outlived a run by hours once.

Wine's sound goes to ALSA's null device: the game's sound opens and plays, and no complaint of a
missing sound card reaches standard error.
"""
import argparse
import contextlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from e2e import (FRESH_SAVE, Failure, Game, check, chown_tree, save_values, seed, title_buttons, user_group, white_share,
                 window_manager)
from places import MENU, PLAY, QUIT as PAUSE_QUIT, SAVE, TITLE_BUTTONS
from xserver import XServer

USER = "nobody"
YORL_ORANGE = (239, 137, 74)  # his shirt


class Wine:
    """A Wine prefix owned by the player, made once per run."""

    def __init__(self, folder):
        self.home = os.path.join(folder, "home")
        os.makedirs(self.home)
        asound = os.path.join(folder, "asound.conf")
        with open(asound, "w") as f:
            f.write("pcm.!default { type null }\nctl.!default { type null }\n")
        os.chmod(asound, 0o644)
        self.env = {"WINEPREFIX": os.path.join(self.home, "wine"), "WINEDEBUG": "-all", "WINEARCH": "win64",
                    "ALSA_CONFIG_PATH": asound, "WINEDLLOVERRIDES": "mscoree,mshtml="}
        chown_tree(self.home, USER)

    def boot(self, display):
        started = time.monotonic()
        env = dict(os.environ, HOME=self.home, DISPLAY=display, **self.env)
        subprocess.run(["setpriv", f"--reuid={USER}", f"--regid={user_group(USER)}", "--clear-groups",
                        "wineboot", "-i"], env=env, capture_output=True, timeout=300, check=True)
        subprocess.run(["setpriv", f"--reuid={USER}", f"--regid={user_group(USER)}", "--clear-groups",
                        "wineserver", "-w"], env=env, capture_output=True, timeout=120)
        print(f"windows_release: Wine's prefix made in {time.monotonic() - started:.1f} s")

    def end(self):
        """Ends Wine's server and with it every process of the prefix (`wineserver -k`), waits
        for it to go, and ends by its number any process of the prefix still there (one whose
        environment names this prefix: started by this run, of no one else)."""
        prefix = self.env["WINEPREFIX"]
        if not os.path.isdir(prefix):
            return
        env = dict(os.environ, HOME=self.home, **self.env)
        as_player = ["setpriv", f"--reuid={USER}", f"--regid={user_group(USER)}", "--clear-groups"]
        for word in ("-k", "-w"):
            try:
                subprocess.run([*as_player, "wineserver", word], env=env, capture_output=True, timeout=60)
            except subprocess.TimeoutExpired:
                pass
        deadline = time.monotonic() + 30
        while True:
            left = processes_of_prefix(prefix)
            if not left:
                return
            for pid in left:
                with contextlib.suppress(ProcessLookupError):
                    os.kill(pid, signal.SIGKILL)
            if time.monotonic() > deadline:
                raise Failure(f"processes of Wine's prefix would not end: {left}")
            time.sleep(0.1)

    def appdata_saves(self):
        return os.path.join(self.home, "wine", "drive_c", "users", USER, "AppData", "Roaming", "Pulpsling", "saves")


def processes_of_prefix(prefix):
    """The processes whose environment names `prefix` as their Wine prefix."""
    wanted = ("WINEPREFIX=" + prefix).encode()
    found = []
    for name in os.listdir("/proc"):
        if not name.isdigit() or int(name) == os.getpid():
            continue
        with contextlib.suppress(OSError):
            with open(f"/proc/{name}/environ", "rb") as f:
                if wanted in f.read().split(b"\0"):
                    found.append(int(name))
    return found


def windows_path(path):
    """The Unix path as Wine shows it to the game: on drive Z:, with backslashes."""
    return "Z:" + path.replace("/", "\\")


def start(args, xserver, wine, folder, exe):
    return Game(args, xserver, folder, exe=exe, user=USER, home=wine.home, env=wine.env, launcher=["wine"])


def wait_for_title(game):
    game.wait_for_title()
    # Wine may show windows of the name on the way: the one to click is the window shown now.
    game.window = game._find_window()


def focus(game):
    """Without a window manager, Wine takes keys only once its window has the X input focus."""
    game._run("xdotool", "windowfocus", game.window)
    time.sleep(0.6)


def escape_quits(game, what):
    focus(game)
    game.key("Escape")
    check(game.wait_exit(timeout=20) == 0, f"{what}: Escape quits with status 0")


def yorl_at(game):
    """The middle of Yorl's shirt in the play field, or None while he cannot be seen."""
    raw = game.crop(0, 90, 960, 450)
    xs, ys = [], []
    for i in range(0, len(raw) - 2, 3 * 4):  # every fourth pixel is enough
        if tuple(raw[i:i + 3]) == YORL_ORANGE:
            pixel = i // 3
            xs.append(pixel % 960)
            ys.append(90 + pixel // 960)
    if len(xs) < 50:
        return None
    return (sorted(xs)[len(xs) // 2], sorted(ys)[len(ys) // 2])


def score_a_point(game):
    """Clicks where Yorl is until a tomato lands on him and he munches it (he wanders meanwhile)."""
    for _ in range(12):
        point = yorl_at(game)
        check(point is not None, "Yorl is not on the play field")
        game.click(point)
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            if any(line.startswith("Tomato Points: ") for line in game.lines()):
                return
            time.sleep(0.1)
    raise Failure(f"no point after 12 throws at Yorl: {game.lines()}")


def windows_release(args, xserver, folder, wine):
    exe = os.path.abspath(args.exe)
    program_folder = os.path.dirname(exe)
    saves_beside = os.path.join(program_folder, "saves")
    wine.boot(xserver.display)
    chown_tree(program_folder, USER)

    # 1. The title, the buttons' pixels, and a point. The pointer starts at the screen's centre,
    # over PLAY, which would shade it: out of the way first, as for the Linux build below.
    subprocess.run(["xdotool", "mousemove", "5", "530"], env=dict(os.environ, DISPLAY=xserver.display))
    started = time.monotonic()
    game = start(args, xserver, wine, program_folder, exe)
    wait_for_title(game)
    print(f"windows_release: start-up to the title in {time.monotonic() - started:.1f} s")
    game.screenshot("windows-title")
    buttons = title_buttons(game)
    # A second copy on the same folder saves nothing, and says so.
    second = start(args, xserver, wine, program_folder, exe)
    second.wait_for_line(re.escape("Progress is not being saved: another copy of the game is using "
                                   + windows_path(saves_beside)), 20, which="err")
    second.kill()
    game.click(PLAY)
    game.wait_for_play()
    score_a_point(game)
    game.screenshot("windows-play")
    # 2. SAVE, then quit from the pause menu.
    game.click(SAVE)
    game.wait_for_line("Saved slot 1!", 5)
    points = save_values(game.save())[0]
    check(points >= 1, f"the save holds the point: {game.save()!r}")
    game.click(MENU)
    game.click(PAUSE_QUIT)
    check(game.wait_exit(timeout=20) == 0, "quitting from the pause menu: status 0")
    check(game.lines("err") == [], f"nothing on stderr: {game.lines('err')}")
    check(all(line == "Saved slot 1!" or line.startswith("Tomato Points: ") for line in game.lines()),
          f"only the game's own lines on stdout: {game.lines()}")
    saved = game.save()

    if args.reference:
        reference_folder = os.path.join(folder, "linux")
        os.makedirs(reference_folder)
        seed(reference_folder, saved)
        reference_exe = os.path.join(reference_folder, "pulpsling")
        shutil.copy2(args.reference, reference_exe)
        # The pointer left over the buttons would shade one of them.
        subprocess.run(["xdotool", "mousemove", "5", "530"], env=dict(os.environ, DISPLAY=xserver.display))
        linux = Game(args, xserver, reference_folder, exe=reference_exe)
        linux.wait_for_title()
        expected = title_buttons(linux)
        linux.key("Escape")
        check(linux.wait_exit() == 0, "the Linux build's exit status")
        check(linux.lines()[:1] == [f"Save loaded! Points: {points}, helpers: 0, speed upgrades: 0"],
              f"the Linux build loads the Windows save: {linux.lines()}")
        for (x, y), got, want in zip(TITLE_BUTTONS, buttons, expected):
            check(len(got) == len(want) > 0, "could not read the buttons' pixels")
            differing = sum(1 for i in range(0, len(got), 3) if got[i:i + 3] != want[i:i + 3])
            check(differing == 0, f"the title button at ({x}, {y}) differs from the Linux build's in "
                                  f"{differing} pixels (see the windows-title screenshot)")
        print("windows_release: the title's buttons are pixel-identical to the Linux build's, "
              "and the Linux build loads the Windows save")

    # 2b. The keyboard alone, as on Linux (e2e.keys_only): Return starts play, Tab shows the aim
    # mark on Yorl and Space throws at it, for a point; Escape pauses, and QUIT is two Downs away.
    game = start(args, xserver, wine, program_folder, exe)
    wait_for_title(game)
    focus(game)
    game.key("Return")
    game.wait_for_play()
    scored = f"Tomato Points: {points + 1}"
    for attempt in range(12):
        # The first Tab shows the mark on Yorl; later, six go once round the play screen's
        # targets back to the field, the mark on Yorl where he is now.
        keys = ["Tab"] if attempt == 0 else ["Tab"] * 6
        game._run("xdotool", "key", "--delay", "40", *keys, "space")
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline and scored not in game.lines():
            time.sleep(0.1)
        if scored in game.lines():
            break
    game.wait_for_line(scored, 1)
    game.screenshot("windows-keys-only")
    for key in ("Escape", "Down", "Down", "Return"):
        game.key(key)
    check(game.wait_exit(timeout=20) == 0, "quitting with the keyboard alone: status 0")
    check(game.lines("err") == [], f"nothing on stderr with the keyboard alone: {game.lines('err')}")
    print("windows_release: with the keyboard alone the game starts, throws at Yorl for a point and quits")

    # 3. A damaged save: reported, kept aside before the first save, never overwritten.
    damaged = "PULPSLING SAVE\n1\n2\n3\n"
    with open(os.path.join(saves_beside, "save.dat"), "w") as f:
        f.write(damaged)
    chown_tree(program_folder, USER)
    game = start(args, xserver, wine, program_folder, exe)
    wait_for_title(game)
    check(game.lines("err") == ["Save file format not recognized. Starting fresh."],
          f"the damaged save reported: {game.lines('err')}")
    game.click(PLAY)
    game.wait_for_play()
    game.click(SAVE)
    game.wait_for_line("Saved slot 1!", 5)
    kept = os.path.join(saves_beside, "save.dat.rejected-1")
    check(game.lines("err")[1:] == [f"Kept the save file that could not be read as {windows_path(kept)}"],
          f"the damaged save kept: {game.lines('err')}")
    with open(kept) as f:
        check(f.read() == damaged, "kept as it was")
    check(game.save() == FRESH_SAVE, f"a good save in its place: {game.save()!r}")
    game.click(MENU)
    game.click(PAUSE_QUIT)
    check(game.wait_exit(timeout=20) == 0, "quitting after the damaged save: status 0")

    # 4. A saves folder that is a link to a folder elsewhere, as a player who keeps the saves in a
    # synced folder makes it (Wine shows the game a link to a folder): saved where it leads.
    linked = os.path.join(folder, "synced saves")
    shutil.move(saves_beside, linked)
    os.symlink(linked, saves_beside)
    game = start(args, xserver, wine, program_folder, exe)
    wait_for_title(game)
    game.click(PLAY)
    game.wait_for_play()
    game.click(SAVE)
    game.wait_for_line("Saved slot 1!", 5)
    game.click(MENU)
    game.click(PAUSE_QUIT)
    check(game.wait_exit(timeout=20) == 0, "quitting with a linked saves folder: status 0")
    check(game.lines("err") == [], f"nothing on stderr with a linked saves folder: {game.lines('err')}")
    check(os.path.islink(saves_beside), "the link stays a link")
    with open(os.path.join(linked, "save.dat")) as f:
        check(f.read() == FRESH_SAVE, "saved where the link leads")
    os.remove(saves_beside)
    shutil.move(linked, saves_beside)
    print("windows_release: a linked saves folder is saved where it leads")

    # 5. A read-only program folder: the saves go to the player's application data folder.
    earned = "PULPSLING_SAVE_1\n42\n0\n0\n" + "0\n" * 8
    for name in os.listdir(saves_beside):
        os.remove(os.path.join(saves_beside, name))
    with open(os.path.join(saves_beside, "save.dat"), "w") as f:
        f.write(earned)
    chown_tree(program_folder, "root")
    os.chmod(program_folder, 0o755)
    os.chmod(saves_beside, 0o755)
    game = start(args, xserver, wine, program_folder, exe)
    wait_for_title(game)
    escape_quits(game, "from a read-only folder")
    appdata = wine.appdata_saves()
    shown = f"C:\\users\\{USER}\\AppData\\Roaming\\Pulpsling\\saves"
    check(game.lines("err") == [], f"nothing on stderr: {game.lines('err')}")
    check(game.lines() == [f"The game's folder cannot be written; saving in {shown}",
                           "Save loaded! Points: 42, helpers: 0, speed upgrades: 0",
                           f"Loaded {windows_path(os.path.join(saves_beside, 'save.dat'))} without changing it; "
                           f"this slot is saved in {shown}"],
          f"where the saves go, and the save beside the program loaded: {game.lines()}")
    with open(os.path.join(appdata, "save.dat")) as f:
        check(f.read() == earned, "the player's points saved in their application data folder")
    with open(os.path.join(saves_beside, "save.dat")) as f:
        check(f.read() == earned, "the save beside the program left as it was")
    check(os.listdir(saves_beside) == ["save.dat"], "nothing written beside the program")


def scaled_display(args, wine):
    """Windows at 150 % and 200 % (Wine reports the scale from the dpi its registry holds): the
    window opens at 960 by 540 of the layout times the scale in pixels, the buttons are drawn at
    that scale (PLAY 280 layout units wide), and a click on PLAY starts play."""
    big = XServer("2560x1440")
    try:
        env = dict(os.environ, HOME=wine.home, DISPLAY=big.display, **wine.env)
        as_player = ["setpriv", f"--reuid={USER}", f"--regid={user_group(USER)}", "--clear-groups"]
        for dpi, scale in ((144, 1.5), (192, 2.0)):
            subprocess.run([*as_player, "wine", "reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels",
                            "/t", "REG_DWORD", "/d", str(dpi), "/f"], env=env, capture_output=True, timeout=120,
                           check=True)
            subprocess.run([*as_player, "wineserver", "-w"], env=env, capture_output=True, timeout=120)
            width, height = round(960 * scale), round(540 * scale)
            size = f"{width}x{height}"
            exe = os.path.abspath(args.exe)
            game = start(args, big, wine, os.path.dirname(exe), exe)
            deadline = time.monotonic() + 20
            geometry = ""
            while time.monotonic() < deadline and size not in geometry:
                time.sleep(0.5)
                shown = game._run("xdotool", "search", "--onlyvisible", "--name", "^Pulpsling$").stdout.split()
                geometry = game._run("xdotool", "getwindowgeometry", shown[0]).stdout if shown else ""
            check(size in geometry, f"at {dpi} dpi the window opens at {width} by {height}: {geometry!r}")
            x, y = (int(v) for v in re.search(r"Position: (\d+),(\d+)", geometry).groups())
            game.origin = (x, y)
            game._run("xdotool", "mousemove", "0", "0")  # off the window: no button shaded
            pink = bytes((255, 224, 235))
            widest = 0
            deadline = time.monotonic() + 30
            while time.monotonic() < deadline and widest == 0:  # the splash, then the title
                time.sleep(1)
                shot = subprocess.run(["import", "-window", "root", "-crop", f"{size}+{x}+{y}", "-depth", "8", "rgb:-"],
                                      env=game.env, capture_output=True, timeout=60).stdout
                rows = [shot[row * width * 3:(row + 1) * width * 3] for row in range(len(shot) // (width * 3))]
                widest = max((sum(1 for i in range(0, len(r), 3) if r[i:i + 3] == pink) for r in rows), default=0)
            game.screenshot(f"windows-title-at-{round(scale * 100)}-percent")
            # The fill inside the outline: 278 layout units, at most 280 where a thin outline falls
            # inside a pixel, less what the label covers on its row.
            check(round(274 * scale) <= widest <= round(280 * scale),
                  f"at {dpi} dpi the buttons are drawn {scale} times as large: {widest} px of fill across")
            game.window = game._find_window()
            game.click((round(PLAY[0] * scale), round(PLAY[1] * scale)))
            game.wait_for_pixel(round(850 * scale), round(20 * scale), lambda c: c == (255, 224, 235),
                                f"at {dpi} dpi a click on PLAY did not start play", timeout=20)
            game.screenshot(f"windows-play-at-{round(scale * 100)}-percent")
            game.kill()
            subprocess.run(["pkill", "-u", USER, "-f", "pulpsling.exe"], capture_output=True)
            print(f"windows_release: at {dpi} dpi the window opens at {width} by {height} and the buttons are "
                  f"drawn {scale} times as large ({widest} px of fill across); a click on PLAY starts play")
    finally:
        big.stop()


def fullscreen_start(args, wine):
    """8. The choice to play fullscreen kept in the settings (the player's application data
    folder, as step 5 left it): the splash's first frame fills the screen."""
    width, height = 1920, 1080
    big = XServer(f"{width}x{height}")
    try:
        with window_manager(big):
            saves = wine.appdata_saves()
            with open(os.path.join(saves, "settings.txt"), "w") as f:
                f.write("sound=on\nvolume=100\nslot=1\nfullscreen=on\n")
            chown_tree(saves, USER)
            exe = os.path.abspath(args.exe)
            game = start(args, big, wine, os.path.dirname(exe), exe)
            game.wait_for_pixel(5, 5, lambda c: c[0] > 200, "the splash did not show", timeout=30)
            white = white_share(game.crop(0, 0, width, height))
            game.screenshot("windows-fullscreen-splash")
            check(white < 0.01, f"the splash's first frame fills the screen: {white:.1%} of it is white")
            game.wait_for_title(after_splash=False)
            game.kill()
            subprocess.run(["pkill", "-u", USER, "-f", "pulpsling.exe"], capture_output=True)
            print(f"windows_release: started fullscreen, the splash's first frame fills the screen "
                  f"({white:.1%} white)")
    finally:
        big.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--reference", help="the Linux build, for the pixel comparison and the save")
    parser.add_argument("--screens")
    parser.add_argument("--timed-click")  # unused; the shared Game reads it
    parser.add_argument("--folder", help="where the run's files go (the caller removes it)")
    args = parser.parse_args()
    xserver = XServer()
    folder = args.folder or tempfile.mkdtemp(prefix="pulpsling-wine-")
    os.makedirs(folder, exist_ok=True)
    os.chmod(folder, 0o755)
    wine = Wine(folder)
    try:
        windows_release(args, xserver, folder, wine)
        scaled_display(args, wine)
        fullscreen_start(args, wine)
    except Failure as failure:
        print(f"FAILED windows_release: {failure}")
        return 1
    finally:
        wine.end()
        xserver.stop()
        if not args.folder:
            shutil.rmtree(folder, ignore_errors=True)
    print("passed windows_release")
    return 0


if __name__ == "__main__":
    sys.exit(main())
