#!/usr/bin/env python3
"""What a frame of play costs, as a player leaving the game open meets it: the real game in Xvfb,
for the late game (a save with 100 kids and 6 speed upgrades) and the first minutes (a new
game, no kid), at 960 by 540 and 1920 by 1080, on the software renderer and the default one:
frames per second, the share of one core the game takes, and the points per second, counted
over --count seconds after --warm seconds of play. Also the title left at rest and the late game
with its window hidden. With --before, a build from before a change is measured beside this one
in the same run, each figure printed as before | after.

    scripts/measure-frames.py [--build build] [--before OLD_GAME] [--warm 30] [--count 10]
                              [--web ZIP] [--web-before OLD_ZIP] [--changed]

Each build runs in an X server of its own, both at once, so that the two see the same machine.
Frames are counted by this build's frame logger (tests/tools/present_log.c, loaded with
LD_PRELOAD), which works for either build. With --web (a browser release's zip, as
scripts/release-web.sh makes it) the browser is measured too, at 1 and 2 pixels a point, all of
its processes together, in Debian's headless Chromium (tests/web/measure_frames.mjs, through the
puppeteer-core that scripts/check-web-release.sh installs); --web-before measures an older zip
beside it.

With --changed, the software renderer's frames are compared instead: for each scenario and size,
the share of the window's pixels a presented frame changed, and the share of its squares of 16
by 16 pixels holding a changed pixel (tests/tools/changed_area.c), on average over the frames
counted: what a redraw of only the changed regions would still have to draw. Comparing costs the
game a copy of its window a frame, so no share of a core is printed then.
"""
import argparse
import importlib.util
import os
import shutil
import subprocess
import tempfile
import threading
import time
import zipfile

late_game_source = importlib.util.spec_from_file_location(
    "late_game", os.path.join(os.path.dirname(os.path.abspath(__file__)), "measure-late-game.py"))
late_game = importlib.util.module_from_spec(late_game_source)
late_game_source.loader.exec_module(late_game)

SCENARIOS = (("late game", late_game.HUNDRED_KIDS), ("first minutes", None))
SIZES = ((960, 540), (1920, 1080))
RENDERERS = (("software", "software"), ("", "default"))


# Copying a program and starting it while another thread starts one can fail ("text file busy":
# the other child holds the copy open until its own exec): one at a time.
STARTING = threading.Lock()


def run(args, display, exe, save, size, renderer, extras):
    """One game, measured: its figures as a dict."""
    folder = tempfile.mkdtemp(prefix="pulpsling-frames-")
    try:
        copy = os.path.join(folder, "pulpsling")
        os.makedirs(os.path.join(folder, "saves"))
        if save:
            with open(os.path.join(folder, "saves", "save.dat"), "w") as f:
                f.write(save)
        log = os.path.join(folder, "presents.txt")
        changes = os.path.join(folder, "changes.txt")
        aids = ["libpresent_log.so"] + (["libchanged_area.so"] if args.changed else [])
        env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11",
                   LD_PRELOAD=":".join(os.path.abspath(os.path.join(args.build, "tests", aid)) for aid in aids),
                   PULPSLING_PRESENT_LOG=log, PULPSLING_CHANGED_LOG=changes)
        env.pop("SDL_RENDER_DRIVER", None)
        if renderer:
            env["SDL_RENDER_DRIVER"] = renderer
        out_path = os.path.join(folder, "out.txt")
        with STARTING, open(out_path, "w") as out:
            shutil.copy2(exe, copy)
            game = subprocess.Popen([copy], cwd=folder, env=env, stdout=out, stderr=subprocess.DEVNULL)
        result = {}
        try:
            time.sleep(6)  # the splash, then the title
            if extras:
                used = late_game.cpu_seconds(game.pid)
                time.sleep(args.count)
                result["title_cpu"] = (late_game.cpu_seconds(game.pid) - used) / args.count * 100.0
            late_game.click(env, game.pid, late_game.PLAY, 1)
            if size != (960, 540):
                window = late_game.game_window(env, game.pid)
                if window:
                    late_game.xdotool(env, "windowsize", window, str(size[0]), str(size[1]))
            time.sleep(args.warm)
            start, points_before, cpu_before = time.monotonic() * 1000.0, late_game.points(out_path), \
                late_game.cpu_seconds(game.pid)
            time.sleep(args.count)
            end, points_after, cpu_after = time.monotonic() * 1000.0, late_game.points(out_path), \
                late_game.cpu_seconds(game.pid)
            seconds = (end - start) / 1000.0
            frames = [t for t in late_game.presents(log) if start <= t <= end]
            result.update(fps=len(frames) / seconds, cpu=(cpu_after - cpu_before) / seconds * 100.0,
                          points=(points_after - points_before) / seconds)
            if args.changed:
                result.update(changed_share(changes, start, end))
            if extras:
                window = late_game.game_window(env, game.pid)
                if window:
                    late_game.xdotool(env, "windowunmap", window)
                    time.sleep(2)
                    used, since, before = late_game.cpu_seconds(game.pid), time.monotonic(), late_game.points(out_path)
                    time.sleep(args.count)
                    hidden = time.monotonic() - since
                    result["hidden_cpu"] = (late_game.cpu_seconds(game.pid) - used) / hidden * 100.0
                    result["hidden_points"] = (late_game.points(out_path) - before) / hidden
        finally:
            game.terminate()
            game.wait(timeout=30)
        return result
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def changed_share(path, start, end):
    """The changed shares of the frames presented between start and end, on average, in per cent."""
    rows = []
    with open(path) as f:
        for line in f:
            fields = line.split()
            if len(fields) == 3 and start <= float(fields[0]) <= end:
                rows.append((float(fields[1]), float(fields[2])))
    if not rows:
        return {}
    return {"changed_pixels": sum(r[0] for r in rows) / len(rows) * 100.0,
            "changed_squares": sum(r[1] for r in rows) / len(rows) * 100.0}


def both(args, displays, builds, *what):
    """The same measurement of every build at once, each in its own X server."""
    results = [None] * len(builds)

    def one(i):
        results[i] = run(args, displays[i], builds[i][1], *what)

    threads = [threading.Thread(target=one, args=(i,)) for i in range(len(builds))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return results


def figures(results, key, form):
    return " | ".join(form.format(r.get(key, float("nan"))) for r in results)


def measure_web(args):
    """The browser's figures, each zip unzipped into a folder of its own and served from there."""
    work = tempfile.mkdtemp(prefix="pulpsling-web-frames-")
    try:
        sites = []
        for i, zip_path in enumerate(z for z in (args.web_before, args.web) if z):
            folder = os.path.join(work, str(i))
            with zipfile.ZipFile(zip_path) as z:
                z.extractall(folder)
            inner = [os.path.join(folder, name) for name in os.listdir(folder)]
            sites.append(inner[0] if len(inner) == 1 and os.path.isdir(inner[0]) else folder)
        modules = os.path.join(os.environ.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache")), "pulpsling",
                               "web-check-r1")
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web", "measure_frames.mjs")
        subprocess.run(["node", script, "--warm", str(args.warm), "--count", str(args.count), *sites],
                       env=dict(os.environ, PULPSLING_WEB_MODULES=modules), check=False)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--before", help="a build from before a change, measured beside this one")
    parser.add_argument("--warm", type=float, default=30.0, help="seconds of play before counting")
    parser.add_argument("--count", type=float, default=10.0, help="seconds counted")
    parser.add_argument("--web", help="a browser release's zip, measured in headless Chromium")
    parser.add_argument("--web-before", help="an older browser release's zip, measured beside it")
    parser.add_argument("--no-desktop", action="store_true", help="the browser alone")
    parser.add_argument("--changed", action="store_true",
                        help="how much of each frame changes, on the software renderer, instead")
    args = parser.parse_args()
    builds = [("after", os.path.join(args.build, "pulpsling"))]
    if args.before:
        builds.insert(0, ("before", args.before))
    servers = [late_game.XServer("2560x1440") for _ in builds]
    displays = [server.display for server in servers]
    print("figures: " + " | ".join(name for name, _ in builds), flush=True)
    try:
        for scenario, save in SCENARIOS if not args.no_desktop else ():
            for size in SIZES:
                for renderer, label in RENDERERS:
                    if args.changed:
                        if renderer == "software":
                            r = both(args, displays, builds, save, size, renderer, False)
                            print(f"{scenario:13} {size[0]}x{size[1]} {label:8}: "
                                  f"{figures(r, 'fps', '{:.1f}')} frames/s, a frame changed "
                                  f"{figures(r, 'changed_pixels', '{:.1f}')} % of the pixels, "
                                  f"{figures(r, 'changed_squares', '{:.1f}')} % of the 16-pixel squares", flush=True)
                        continue
                    extras = scenario == "late game" and size == (960, 540) and renderer == "software"
                    r = both(args, displays, builds, save, size, renderer, extras)
                    print(f"{scenario:13} {size[0]}x{size[1]} {label:8}: "
                          f"{figures(r, 'fps', '{:.1f}')} frames/s, {figures(r, 'cpu', '{:.1f}')} % of a core, "
                          f"{figures(r, 'points', '{:.1f}')} points/s", flush=True)
                    if extras:
                        print(f"title at rest             : {figures(r, 'title_cpu', '{:.1f}')} % of a core", flush=True)
                        print(f"late game hidden          : {figures(r, 'hidden_cpu', '{:.1f}')} % of a core, "
                              f"{figures(r, 'hidden_points', '{:.1f}')} points/s", flush=True)
        if args.web:
            measure_web(args)
    finally:
        for server in servers:
            server.stop()


if __name__ == "__main__":
    main()
