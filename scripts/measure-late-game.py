#!/usr/bin/env python3
"""The late game as a player meets it: the real game in Xvfb at 960 by 540, a save with 100 kids
and 6 speed upgrades, some minutes of play; then its frames per second, the points per second
the kids earn, how soon a click on SAVES is answered, and the processor time the game takes
while its window is hidden (unmapped: Xvfb has no window manager to minimise it), on the
software renderer and on the default one; and the memory it holds at the title and every 30 s
of play.

    scripts/measure-late-game.py [--build build] [--exe OTHER_GAME] [--before OLD_GAME] [--seconds 120]
                                 [--sound on|off] [--windows-exe PULPSLING_EXE] [--scale 2]
                                 [--sizes 960x540,1920x1080]

--exe runs another build of the game (a checkout from before a change) with this build's
frame logger (tests/tools/present_log.c, loaded with LD_PRELOAD); --before measures such a
build too, each figure beside this one's, in the same run. --sizes lists the window sizes in
window units (the window is made that size once play has started). With --sound the game plays
through SDL's disk audio driver (a machine with no sound card would play nothing), with sound
on or turned off in its settings file. With --windows-exe the Windows build is measured the same
way under Wine too (its default renderer, OpenGL), its frames counted by Wine's own frame
counter (the "fps" debug channel counts every buffer swap) instead of the frame logger. With
--scale the X display is scaled as a desktop at that scale is (SDL_VIDEO_X11_SCALING_FACTOR, on
a screen with room for the window): the same layout, drawn at that many pixels per unit. The
memory the game holds at the title (its resident set) is reported too.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from places import PLAY, top_row  # noqa: E402  (the harness's own list of places)
from xserver import XServer  # noqa: E402


def saves_button(width):
    return top_row(width)[1]
HUNDRED_KIDS = "PULPSLING_SAVE_1\n0\n100\n6\n" + "0\n" * 8


def xdotool(env, *args):
    subprocess.run(["xdotool", *args], env=env, check=False, capture_output=True)


def presents(log):
    with open(log) as f:
        return [float(line) for line in f if line.strip()]


def points(out):
    with open(out) as f:
        found = re.findall(r"Tomato Points: (\d+)", f.read())
    return int(found[-1]) if found else 0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        return int(re.search(r"VmRSS:\s+(\d+) kB", f.read()).group(1)) / 1024.0


def click(env, pid, point, scale):
    """A click at a point of the layout, in the game's window wherever it stands."""
    window = subprocess.run(["xdotool", "search", "--pid", str(pid), "--onlyvisible", "--name", "^Pulpsling$"],
                            env=env, capture_output=True, text=True).stdout.split()
    if window:
        xdotool(env, "mousemove", "--window", window[0], str(round(point[0] * scale)), str(round(point[1] * scale)),
                "click", "1")


def game_window(env, pid):
    found = subprocess.run(["xdotool", "search", "--pid", str(pid), "--name", "^Pulpsling$"], env=env,
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def measure(args, display, renderer, game_exe, size):
    folder = tempfile.mkdtemp(prefix="pulpsling-late-")
    try:
        exe = os.path.join(folder, "pulpsling")
        shutil.copy2(game_exe, exe)
        os.makedirs(os.path.join(folder, "saves"))
        with open(os.path.join(folder, "saves", "save.dat"), "w") as f:
            f.write(HUNDRED_KIDS)
        if args.sound:
            with open(os.path.join(folder, "saves", "settings.txt"), "w") as f:
                f.write(f"sound={args.sound}\nvolume=100\n")
        env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11",
                   LD_PRELOAD=os.path.abspath(os.path.join(args.build, "tests", "libpresent_log.so")),
                   PULPSLING_PRESENT_LOG=os.path.join(folder, "presents.txt"))
        env.pop("SDL_RENDER_DRIVER", None)
        if args.scale != 1:
            env["SDL_VIDEO_X11_SCALING_FACTOR"] = str(args.scale)
        if args.sound:
            env.update(SDL_AUDIO_DRIVER="disk", SDL_AUDIO_DISK_OUTPUT_FILE=os.path.join(folder, "sound.raw"))
        if renderer:
            env["SDL_RENDER_DRIVER"] = renderer
        out_path = os.path.join(folder, "out.txt")
        with open(out_path, "w") as out:
            game = subprocess.Popen([exe], cwd=folder, env=env, stdout=out, stderr=subprocess.DEVNULL)
        time.sleep(5)  # the splash, then the title
        title_mb = resident_mb(game.pid)
        click(env, game.pid, PLAY, args.scale)
        if size != (960, 540):
            window = game_window(env, game.pid)
            if window:
                xdotool(env, "windowsize", window, str(round(size[0] * args.scale)), str(round(size[1] * args.scale)))
        # The memory held while the pile grows, every 30 s of play: it should level off.
        curve, played = [], 0.0
        while played < args.seconds:
            step = min(30.0, args.seconds - played)
            time.sleep(step)
            played += step
            curve.append((played, resident_mb(game.pid)))
        log = os.path.join(folder, "presents.txt")
        start, points_before, cpu_before = time.monotonic() * 1000.0, points(out_path), cpu_seconds(game.pid)
        time.sleep(10)
        end, points_after, cpu_after = time.monotonic() * 1000.0, points(out_path), cpu_seconds(game.pid)
        frames = [t for t in presents(log) if start <= t <= end]
        clicked = time.monotonic() * 1000.0
        click(env, game.pid, saves_button(size[0]), args.scale)
        time.sleep(2)
        after_click = [t for t in presents(log) if t > clicked]
        window = game_window(env, game.pid)
        hidden_cpu = hidden_points = float("nan")
        if window:
            xdotool(env, "windowunmap", window)
            time.sleep(2)
            used, since, hidden_before = cpu_seconds(game.pid), time.monotonic(), points(out_path)
            time.sleep(10)
            hidden_seconds = time.monotonic() - since
            hidden_cpu = (cpu_seconds(game.pid) - used) / hidden_seconds * 100.0
            hidden_points = (points(out_path) - hidden_before) / hidden_seconds
            xdotool(env, "windowmap", window)
        game.terminate()
        game.wait(timeout=30)
        intervals = [b - a for a, b in zip(frames, frames[1:])]
        return {
            "fps": len(frames) / ((end - start) / 1000.0),
            "worst_frame_ms": max(intervals) if intervals else float("nan"),
            "p99_frame_ms": sorted(intervals)[int(0.99 * (len(intervals) - 1))] if intervals else float("nan"),
            "shown_cpu": (cpu_after - cpu_before) / ((end - start) / 1000.0) * 100.0,
            "points_per_s": (points_after - points_before) / ((end - start) / 1000.0),
            "click_to_next_frame_ms": (after_click[0] - clicked) if after_click else float("nan"),
            "click_to_second_frame_ms": (after_click[1] - clicked) if len(after_click) > 1 else float("nan"),
            "hidden_cpu": hidden_cpu,
            "hidden_points_per_s": hidden_points,
            "title_mb": title_mb,
            "curve": curve,
        }
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def wine_frame_rates(trace, start, end):
    """The frame rates Wine reported between two offsets of its trace."""
    with open(trace, errors="replace") as f:
        f.seek(start)
        text = f.read(end - start)
    return [float(v) for v in re.findall(r"@ approx ([0-9.]+)fps", text)]


def measure_wine(args, display):
    folder = tempfile.mkdtemp(prefix="pulpsling-late-wine-")
    try:
        exe = os.path.join(folder, "pulpsling.exe")
        shutil.copy2(args.windows_exe, exe)
        os.makedirs(os.path.join(folder, "saves"))
        with open(os.path.join(folder, "saves", "save.dat"), "w") as f:
            f.write(HUNDRED_KIDS)
        asound = os.path.join(folder, "asound.conf")
        with open(asound, "w") as f:
            f.write("pcm.!default { type null }\nctl.!default { type null }\n")
        env = dict(os.environ, DISPLAY=display, WINEPREFIX=os.path.join(folder, "wine"), WINEDEBUG="-all,+fps",
                   ALSA_CONFIG_PATH=asound, WINEDLLOVERRIDES="mscoree,mshtml=")
        subprocess.run(["wineboot", "-i"], env=env, capture_output=True, timeout=300)
        subprocess.run(["wineserver", "-w"], env=env, capture_output=True, timeout=120)
        out_path, trace = os.path.join(folder, "out.txt"), os.path.join(folder, "trace.txt")
        with open(out_path, "w") as out, open(trace, "w") as err:
            game = subprocess.Popen(["wine", exe], cwd=folder, env=env, stdout=out, stderr=err)
        time.sleep(10)  # Wine, the splash, then the title
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Pulpsling$"], env=env,
                                capture_output=True, text=True).stdout.split()
        xdotool(env, "mousemove", "--window", window[0], str(PLAY[0]), str(PLAY[1]), "click", "1")
        time.sleep(args.seconds)
        start, points_before, trace_start = time.monotonic(), points(out_path), os.path.getsize(trace)
        time.sleep(10)
        end, points_after, trace_end = time.monotonic(), points(out_path), os.path.getsize(trace)
        rates = wine_frame_rates(trace, trace_start, trace_end)
        game.terminate()
        subprocess.run(["wineserver", "-k"], env=env, capture_output=True, timeout=60)
        game.wait(timeout=30)
        return {
            "fps": sum(rates) / len(rates) if rates else float("nan"),
            "points_per_s": (points_after - points_before) / (end - start),
        }
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--exe")
    parser.add_argument("--seconds", type=float, default=120)
    parser.add_argument("--sound", choices=("on", "off"))
    parser.add_argument("--windows-exe", help="the Windows build's pulpsling.exe, measured under Wine")
    parser.add_argument("--scale", type=float, default=1.0, help="the X display's scale (1.5, 2)")
    parser.add_argument("--before", help="a build from before a change, measured beside this one")
    parser.add_argument("--sizes", default="960x540", help="window sizes in window units, comma-separated")
    args = parser.parse_args()
    sizes = [tuple(int(v) for v in size.split("x")) for size in args.sizes.split(",")]
    builds = [("", args.exe or os.path.join(args.build, "pulpsling"))]
    if args.before:
        builds.insert(0, ("before ", args.before))
    small = args.scale == 1 and sizes == [(960, 540)]
    xserver = XServer("960x540" if small else "2560x1440")
    display = xserver.display
    try:
        for size in sizes:
            for renderer, label in (("software", "software renderer"), ("", "default renderer")):
                for which, exe in builds:
                    r = measure(args, display, renderer, exe, size)
                    print(f"{size[0]}x{size[1]} {which + label:25} {r['fps']:6.1f} frames/s (99th percentile "
                          f"{r['p99_frame_ms']:.0f} ms, worst {r['worst_frame_ms']:.0f} ms, "
                          f"{r['shown_cpu']:.0f}% of a core), "
                          f"{r['points_per_s']:6.1f} points/s, a click answered within "
                          f"{r['click_to_next_frame_ms']:.0f} ms (next frame) / {r['click_to_second_frame_ms']:.0f} ms; "
                          f"hidden: {r['hidden_points_per_s']:.1f} points/s "
                          f"({r['hidden_points_per_s'] / r['points_per_s'] * 100.0:.1f}% of shown), "
                          f"{r['hidden_cpu']:.1f}% of a core; {r['title_mb']:.1f} MB resident at the title; playing: "
                          + ", ".join(f"{mb:.1f} MB at {t:.0f} s" for t, mb in r["curve"]),
                          flush=True)
        if args.windows_exe:
            r = measure_wine(args, display)
            print(f"{'Windows, Wine':18} {r['fps']:6.1f} frames/s, {r['points_per_s']:6.1f} points/s", flush=True)
    finally:
        xserver.stop()


if __name__ == "__main__":
    main()
