#!/usr/bin/env python3
"""How long the game takes to show itself: from the start of the program to its window, to the
splash and to the title screen, and how many windows of the name were shown on the way (one:
the window is made once, ready for its renderer), and the memory it holds at the title (its
resident set, on Linux). The real game in Xvfb, no save.

    scripts/measure-start-up.py [--exe build/pulpsling ...] [--windows-exe pulpsling.exe ...] [--runs 3]
                                [--scale 2] [--lang de_DE.UTF-8 ...]

Each --exe (a Linux build) and --windows-exe (a Windows build, run under Wine with a prefix made
once beforehand and Wine's server kept running, as on a player's machine that has run a Windows
program before) is started --runs times; the median of each figure is printed. The splash is
told apart by the light corner of its picture, the title by the dark corner of its dimmed preview.
--scale measures the Linux builds on a desktop at that scale (SDL_VIDEO_X11_SCALING_FACTOR, on a
screen as many times larger). Each --lang measures the Linux builds again on a desktop in that
language (LANG; the first of the game's languages it names is the one the game starts in).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xserver import XServer  # noqa: E402  (the harness's own way to start one)


def corner(env, window):
    """The red of the window's pixel at (5, 5), or None when it cannot be read (a window that
    vanishes while it is read can leave the reader waiting)."""
    try:
        out = subprocess.run(["import", "-window", window, "-crop", "1x1+5+5", "-depth", "8", "rgb:-"], env=env,
                             capture_output=True, timeout=3).stdout
    except subprocess.TimeoutExpired:
        return None
    return out[0] if len(out) >= 3 else None


def shown_windows(env):
    return set(subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Pulpsling$"], env=env,
                              capture_output=True, text=True).stdout.split())


def one_start(command, cwd, env):
    started = time.monotonic()
    game = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = splash = title = memory = None
    seen = set()
    try:
        while time.monotonic() - started < 60 and title is None:
            now = time.monotonic() - started
            windows = shown_windows(env)
            seen |= windows
            if windows and window is None:
                window = now
            red = corner(env, sorted(windows)[-1]) if windows else None
            if red is not None and red > 200 and splash is None:
                splash = now
            elif red is not None and red < 170 and splash is not None:
                title = now
                memory = resident_megabytes(game.pid)
            time.sleep(0.02)
    finally:
        game.terminate()
        try:
            game.wait(timeout=20)
        except subprocess.TimeoutExpired:
            game.kill()
    return window, splash, title, len(seen), memory


def resident_megabytes(pid):
    """What the process holds in memory, in MB; None where /proc does not say (Wine's own)."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        pass
    return None


def median(values):
    values = [v for v in values if v is not None]
    return f"{statistics.median(values):5.2f} s" if values else "  n/a"


def report(label, results):
    windows = sorted({r[3] for r in results})
    print(f"{label:40} window {median(r[0] for r in results)}, splash {median(r[1] for r in results)}, "
          f"title {median(r[2] for r in results)}; windows shown on the way: {windows}; memory at the title "
          f"{memory_median(r[4] for r in results)}", flush=True)


def memory_median(values):
    values = [v for v in values if v is not None]
    return f"{statistics.median(values):.1f} MB" if values else "n/a"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", action="append", default=[])
    parser.add_argument("--windows-exe", action="append", default=[])
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--lang", action="append", default=[])
    args = parser.parse_args()
    xserver = XServer(f"{round(1280 * args.scale)}x{round(800 * args.scale)}")
    display = xserver.display
    folder = tempfile.mkdtemp(prefix="pulpsling-start-")
    env = dict(os.environ, DISPLAY=display)
    env.pop("SDL_RENDER_DRIVER", None)
    try:
        for exe in args.exe:
            here = os.path.join(folder, "linux")
            shutil.rmtree(here, ignore_errors=True)
            os.makedirs(here)
            shutil.copy2(exe, os.path.join(here, "pulpsling"))
            for lang in args.lang or [env.get("LANG", "")]:
                linux_env = dict(env, SDL_VIDEODRIVER="x11", SDL_VIDEO_X11_SCALING_FACTOR=str(args.scale), LANG=lang,
                                 LANGUAGE="", LC_ALL="", LC_MESSAGES="")
                results = [one_start([os.path.join(here, "pulpsling")], here, linux_env) for _ in range(args.runs)]
                report(f"Linux {exe}" + (f" LANG={lang}" if args.lang else ""), results)
        if args.windows_exe:
            asound = os.path.join(folder, "asound.conf")
            with open(asound, "w") as f:
                f.write("pcm.!default { type null }\nctl.!default { type null }\n")
            wine_env = dict(env, WINEPREFIX=os.path.join(folder, "wine"), WINEDEBUG="-all", ALSA_CONFIG_PATH=asound,
                            WINEDLLOVERRIDES="mscoree,mshtml=")
            subprocess.run(["wineboot", "-i"], env=wine_env, capture_output=True, timeout=300)
            server = subprocess.Popen(["wineserver", "-p"], env=wine_env)  # kept running, as on a player's machine
            try:
                for exe in args.windows_exe:
                    here = os.path.join(folder, "windows")
                    shutil.rmtree(here, ignore_errors=True)
                    os.makedirs(here)
                    shutil.copytree(os.path.dirname(os.path.abspath(exe)), here, dirs_exist_ok=True,
                                    ignore=shutil.ignore_patterns("saves"))
                    results = [one_start(["wine", os.path.join(here, os.path.basename(exe))], here, wine_env)
                               for _ in range(args.runs)]
                    report(f"Windows (Wine) {exe}", results)
            finally:
                subprocess.run(["wineserver", "-k"], env=wine_env, capture_output=True, timeout=60)
                server.wait(timeout=30)
    finally:
        xserver.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
