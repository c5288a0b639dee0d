#!/usr/bin/env python3
"""End-to-end scenarios: the built game in a real X server (Xvfb), driven by real mouse and
keyboard input (xdotool), from a copy of the executable in a fresh folder so its saves go
there. Each scenario checks the exit status, what the game printed and the save files.

    e2e.py SCENARIO --exe PATH [--close-window PATH] [--screens DIR] [--reference PATH]

The "release" scenario runs an unpacked release where it lies, as the unprivileged user
"nobody"; "wayland_title" runs the game under a headless Wayland compositor (weston).
"""
import argparse
import contextlib
import os
import pwd
import random
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time

import hearing
from places import (CUSTOMIZATION, EMPTY_FIELD, HIRE_KID_ROW, MAIN_MENU, MENU, NEW_SAVE, PLAY, QUIT, RECORD, SAVE,
                    SAVES, SHOP, SLOT, TITLE_BUTTONS, TITLE_QUIT)
from xserver import XServer

FRESH_SAVE = "PULPSLING_SAVE_1\n" + "0\n" * 11



class Failure(Exception):
    pass


def user_group(user):
    return pwd.getpwnam(user).pw_gid


def check(condition, message):
    if not condition:
        raise Failure(message)


class SoundServer:
    """A PulseAudio server of the test's own, in `folder`, playing into a sink of nothing whose
    monitor the test can record; it can be stopped (SIGSTOP), let go on, and started again on
    the same socket, as a player's session restarts its sound server."""

    def __init__(self, folder):
        self.folder = folder
        self.socket = os.path.join(folder, "native")
        self.env = {"PULSE_SERVER": "unix:" + self.socket, "SDL_AUDIO_DRIVER": "pulseaudio"}
        self.proc = None
        self.start()

    def start(self):
        env = dict(os.environ, HOME=self.folder, PULSE_RUNTIME_PATH=self.folder, XDG_RUNTIME_DIR=self.folder,
                   PULSE_STATE_PATH=self.folder)
        with contextlib.suppress(FileNotFoundError):
            os.remove(self.socket)
        self.proc = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--log-target=stderr", "--log-level=error", "-L", "module-null-sink sink_name=heard",
             "-L", f"module-native-protocol-unix socket={self.socket} auth-anonymous=1"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 15
        while not self.answers():
            check(time.monotonic() < deadline and self.proc.poll() is None, "the sound server did not start")
            time.sleep(0.05)

    def _pactl(self, *words):
        return subprocess.run(["pactl", "-s", "unix:" + self.socket, *words], capture_output=True, text=True,
                              timeout=10)

    def answers(self):
        return os.path.exists(self.socket) and self._pactl("info").returncode == 0

    def streams(self):
        """How many streams play into the server."""
        return len(self._pactl("list", "short", "sink-inputs").stdout.split("\n")) - 1

    def wait_for_stream(self, timeout):
        deadline = time.monotonic() + timeout
        while self.streams() < 1:
            check(time.monotonic() < deadline, f"no stream played into the sound server within {timeout} s")
            time.sleep(0.1)

    def wait_to_hear(self, make_sound, timeout):
        """Records what the server plays while `make_sound()` runs, until a sample is loud."""
        recorder = subprocess.Popen(["parec", "-s", "unix:" + self.socket, "-d", "heard.monitor", "--raw",
                                     "--format=s16le", "--channels=1", "--rate=8000", "--latency-msec=20"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        try:
            make_sound()
            deadline = time.monotonic() + timeout
            while time.monotonic() < deadline:
                block = recorder.stdout.read(1600)
                samples = [int.from_bytes(block[i:i + 2], "little", signed=True) for i in range(0, len(block) - 1, 2)]
                if samples and max(abs(v) for v in samples) > 300:
                    return
            raise Failure(f"nothing heard from the sound server within {timeout} s")
        finally:
            recorder.kill()
            recorder.wait()

    def freeze(self):
        self.proc.send_signal(signal.SIGSTOP)

    def thaw(self):
        self.proc.send_signal(signal.SIGCONT)

    def stop(self):
        self.thaw()
        self.proc.terminate()
        self.proc.wait(timeout=10)


class Game:
    """The game running in its own folder, with what it prints collected line by line as it
    arrives."""

    def __init__(self, args, xserver, folder, exe=None, user=None, home=None, env=None, close_stdout=False,
                 launcher=(), find_window=True, one_stream=False, closed=()):
        """Runs a copy of args.exe in `folder`, or `exe` where it lies; as `user` if given, with
        `env` added to its environment; with `close_stdout`, nothing ever reads its output;
        through `launcher` (["wine"]) if given; with `one_stream`, standard error goes into
        standard output's pipe, so that lines of the two keep the order they were written in;
        started with the descriptors `closed` (0, 1, 2) closed, as `pulpsling >&-` starts it."""
        self.args = args
        self.folder = folder
        # As a player's desktop session would: an X display and no Wayland session, and the
        # game left to choose its video driver itself.
        self.env = dict(os.environ, DISPLAY=xserver.display)
        for name in ("SDL_RENDER_DRIVER", "SDL_VIDEODRIVER", "SDL_VIDEO_DRIVER", "WAYLAND_DISPLAY",
                     "XDG_RUNTIME_DIR", "LD_LIBRARY_PATH"):
            self.env.pop(name, None)
        if home:
            # Another user's session: their own home, and none of this user's XDG folders.
            self.env["HOME"] = home
            for name in ("XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"):
                self.env.pop(name, None)
        self.env.update(env or {})
        if exe is None:
            exe = os.path.join(folder, "pulpsling")
            # Copied once per folder: writing over the copy a game ran from a moment before failed
            # once, on a busy machine, as "Text file busy".
            if not same_file_contents(args.exe, exe):
                shutil.copy2(args.exe, exe)
        self.launched = bool(launcher)
        command = [*launcher, exe]
        if user:
            command = ["setpriv", f"--reuid={user}", f"--regid={user_group(user)}", "--clear-groups", *command]
        if closed:
            # The shell closes them and becomes the game, keeping its process number.
            command = ["sh", "-c", 'exec "$@" ' + " ".join(f"{fd}<&-" for fd in closed), "sh", *command]
        self.proc = subprocess.Popen(command, cwd=folder, env=self.env, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT if one_stream else subprocess.PIPE, text=True)
        self.out, self.err = [], []
        self.lock = threading.Lock()
        streams = [(self.proc.stdout, self.out)] + ([] if one_stream else [(self.proc.stderr, self.err)])
        if close_stdout:
            self.proc.stdout.close()  # as `pulpsling | head -n 0` would
            streams = streams[1:]
        self.readers = [threading.Thread(target=self._collect, args=(stream, lines), daemon=True)
                        for stream, lines in streams]
        for reader in self.readers:
            reader.start()
        self.window = self._find_window() if find_window else None
        self.origin = (0, 0)  # where the window stands on the screen, for reading its pixels

    def _collect(self, stream, lines):
        for line in stream:
            with self.lock:
                lines.append((time.monotonic(), line.rstrip("\r\n")))  # Windows ends lines with both

    def _run(self, *command, timeout=10):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=timeout)

    def _find_window(self):
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            # The shown window, by process, since two copies of the game may have a window each:
            # a window made and dropped on the way (a renderer that needs another kind of
            # window makes it again) would take no clicks. A launcher (Wine) may open the window
            # from a process of its own: then the shown one, by name.
            by_pid = [] if self.launched else ["--pid", str(self.proc.pid)]
            found = self._run("xdotool", "search", "--onlyvisible", *by_pid, "--name", "^Pulpsling$").stdout.split()
            if found:
                return found[0]
            check(self.proc.poll() is None,
                  f"the game ended before its window opened: status {self.proc.poll()}, {self.lines('err')}")
            time.sleep(0.1)
        raise Failure("the window never opened")

    def lines(self, which="out"):
        with self.lock:
            return [line for _, line in (self.out if which == "out" else self.err)]

    def wait_for_line(self, pattern, timeout, which="out"):
        deadline = time.monotonic() + timeout
        regex = re.compile(pattern)
        while time.monotonic() < deadline:
            with self.lock:
                for stamp, line in (self.out if which == "out" else self.err):
                    if regex.fullmatch(line):
                        return stamp
            time.sleep(0.05)
        raise Failure(f"no line matching {pattern!r} within {timeout} s; std{which}: {self.lines(which)}")

    def click(self, point):
        x, y = point
        self._run("xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "1")
        time.sleep(0.15)

    def timed_click(self, point):
        """Clicks and returns the moment the press reached the X server (time.monotonic)."""
        check(self.args.timed_click, "needs --timed-click")
        out = self._run(self.args.timed_click, self.window, str(point[0]), str(point[1])).stdout
        return float(out)

    def key(self, name):
        self._run("xdotool", "key", name)
        time.sleep(0.15)

    def pixel(self, x, y):
        x, y = x + self.origin[0], y + self.origin[1]
        out = self._run("import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-").stdout
        match = re.search(r"\((\d+),(\d+),(\d+)", out.replace(" ", ""))
        check(match, f"could not read a pixel: {out!r}")
        return tuple(int(v) for v in match.groups())

    def wait_for_pixel(self, x, y, test, what, timeout=10):
        deadline = time.monotonic() + timeout
        seen = None
        while time.monotonic() < deadline:
            seen = self.pixel(x, y)
            if test(seen):
                return
            time.sleep(0.1)
        raise Failure(f"{what}: pixel ({x}, {y}) is {seen}")

    def wait_for_title(self, after_splash=True):
        # A new window is black, the splash light, the title screen's dimmed preview dark.
        if after_splash:
            self.wait_for_pixel(5, 5, lambda c: c[0] > 200, "the splash did not show", timeout=12)
        self.wait_for_pixel(5, 5, lambda c: c[0] < 170, "the title screen did not come up", timeout=12)
        time.sleep(0.3)

    def wait_for_play(self):
        self.wait_for_pixel(850, 20, lambda c: c == (255, 224, 235), "the play screen did not come up")

    def screenshot(self, name):
        if self.args.screens:
            os.makedirs(self.args.screens, exist_ok=True)
            self._run("import", "-window", "root", os.path.join(self.args.screens, name + ".png"))

    def crop(self, x, y, width, height):
        """The window's pixels in a rectangle, as raw RGB bytes."""
        return subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                               "-depth", "8", "rgb:-"], env=self.env, capture_output=True, timeout=10).stdout

    def close_window(self):
        self._run(self.args.close_window, self.window)

    def wait_exit(self, timeout=15):
        try:
            status = self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            raise Failure("the game did not end")
        self.drain()
        return status

    def drain(self):
        """Waits until every line the ended game wrote has been read (its pipes are closed)."""
        for reader in self.readers:
            reader.join(timeout=30)

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()

    def save(self, name="save.dat"):
        path = os.path.join(self.folder, "saves", name)
        with open(path) as f:
            return f.read()


def same_file_contents(a, b):
    """Whether b is a copy of a as shutil.copy2 leaves it: the same size and modification time."""
    try:
        first, second = os.stat(a), os.stat(b)
    except FileNotFoundError:
        return False
    return first.st_size == second.st_size and first.st_mtime_ns == second.st_mtime_ns


def seed(folder, content, name="save.dat"):
    os.makedirs(os.path.join(folder, "saves"), exist_ok=True)
    with open(os.path.join(folder, "saves", name), "w") as f:
        f.write(content)


def save_values(text):
    lines = text.split("\n")
    check(len(lines) == 13 and lines[-1] == "", f"a save has twelve lines: {text!r}")
    check(lines[0] == "PULPSLING_SAVE_1", f"bad header: {text!r}")
    return [int(v) for v in lines[1:12]]


def quit_from_play(game):
    game.click(MENU)
    game.click(QUIT)
    check(game.wait_exit() == 0, "exit status")


# --- Scenarios ---------------------------------------------------------------------------

def first_run(args, xserver, folder):
    game = Game(args, xserver, folder)
    time.sleep(1.0)
    game.screenshot("splash")
    game.wait_for_title()
    game.screenshot("title")
    game.click(CUSTOMIZATION)
    time.sleep(0.3)
    game.screenshot("customization")
    game.key("Escape")
    game.click(PLAY)
    game.wait_for_play()
    for point in EMPTY_FIELD:
        game.click(point)
    time.sleep(0.5)
    game.click(MENU)
    time.sleep(0.3)
    game.screenshot("pause")
    game.click(QUIT)
    check(game.wait_exit() == 0, "exit status")
    check(game.lines("err") == [], f"nothing on stderr: {game.lines('err')}")
    check(game.lines() == [], f"nothing on stdout: {game.lines()}")
    check(game.save() == FRESH_SAVE, f"a fresh save: {game.save()!r}")


def hire_kid(args, xserver, folder):
    seed(folder, "PULPSLING_SAVE_1\n100\n0\n0\n" + "0\n" * 8)
    game = Game(args, xserver, folder)
    game.wait_for_title()
    game.click(PLAY)
    game.wait_for_play()
    game.click(SHOP)
    time.sleep(0.3)
    game.screenshot("shop")
    game.click(HIRE_KID_ROW)
    hired_at = game.wait_for_line("You hired your first kid!", 3)
    check(game.proc.poll() is None, "the line arrived while the game runs")
    game.click(SHOP)
    for point in EMPTY_FIELD:
        game.click(point)
    game.wait_for_line("Tomato Points: 76", 15)
    game.wait_for_line("Tomato Points: 77", 10)
    game.screenshot("play-with-kid")
    # A point is saved before it is announced.
    points = save_values(game.save())[0]
    check(points >= 77, f"the save holds every announced point: {points}")
    quit_from_play(game)
    check(hired_at is not None, "hired")
    values = save_values(game.save())
    check(values[0] >= 77 and values[1] == 1, f"saved points and kid: {values}")
    check(game.lines()[0] == "Save loaded! Points: 100, helpers: 0, speed upgrades: 0", game.lines()[0])
    check(game.lines("err") == [], f"stderr: {game.lines('err')}")


def record_values(game, name="save.record"):
    with open(os.path.join(game.folder, "saves", name)) as f:
        lines = f.read().split("\n")
    check(lines[0] == "PULPSLING_RECORD", f"a record: {lines!r}")
    return dict(line.split("=", 1) for line in lines[1:] if "=" in line and not line.startswith("milestone="))


def record_kept(args, xserver, folder):
    """A slot's statistics outlive the game: played, quit, started again, they count on."""
    for run, (throws, thrown) in enumerate(((3, 3), (2, 5))):
        game = Game(args, xserver, folder)
        game.wait_for_title()
        game.click(PLAY)
        game.wait_for_play()
        for point in EMPTY_FIELD[:throws]:
            game.click(point)
        quit_from_play(game)
        record = record_values(game)
        check(record["thrown"] == str(thrown) and record["misses"] == str(thrown) and record["hits"] == "0",
              f"run {run + 1}: the throws counted on: {record}")
        check(int(record["played-ms"]) > 0 and int(record["started"]) > 0, f"time played and the start: {record}")
        check(game.lines("err") == [], f"stderr: {game.lines('err')}")
        check(game.lines() == ([] if run == 0 else ["Save loaded! Points: 0, helpers: 0, speed upgrades: 0"]),
              f"the streams keep their own lines: {game.lines()}")
    started = record["started"]
    # The record view shows them, one press from the customization view.
    game = Game(args, xserver, folder)
    game.wait_for_title()
    game.click(CUSTOMIZATION)
    game.click(RECORD)
    time.sleep(0.5)
    game.screenshot("record-view")
    game.key("Escape")
    game.key("Escape")
    game.key("Escape")
    check(game.wait_exit() == 0, "exit status")
    check(record_values(game)["started"] == started, "the slot's start stays")


def damaged_saves(args, xserver, folder):
    """A file the game cannot read is reported, and kept under a name of its own before the
    first save would overwrite it."""
    newer = "PULPSLING_SAVE_2\n800\n3\n2\n" + "0\n" * 8
    cases = [
        ("not the header", "PULPSLING SAVE\n1\n2\n3\n", "Save file format not recognized. Starting fresh."),
        ("header only", "PULPSLING_SAVE_1\n", "Save file was incomplete. Starting fresh."),
        ("wrong numbers", "PULPSLING_SAVE_1\nten\n1\n1\n", "Save file was incomplete. Starting fresh."),
        ("a newer version", newer, "Save file format not recognized. Starting fresh."),
        ("byte-order mark", "\ufeff" + FRESH_SAVE, "Save file format not recognized. Starting fresh."),
        ("fifo", None, "Save file could not be read (not a regular file). Starting fresh."),
    ]
    for what, content, line in cases:
        case_folder = os.path.join(folder, what.replace(" ", "-"))
        os.makedirs(os.path.join(case_folder, "saves"))
        saved = os.path.join(case_folder, "saves", "save.dat")
        if content is None:
            os.mkfifo(saved)  # would hold a game that opened it to read before looking
        else:
            seed(case_folder, content)
        game = Game(args, xserver, case_folder)
        game.wait_for_title()
        check(game.lines("err") == [line], f"{what}: stderr {game.lines('err')}")
        game.click(PLAY)
        game.wait_for_play()
        game.click(EMPTY_FIELD[0])
        quit_from_play(game)
        check(game.save() == FRESH_SAVE, f"{what}: a good file on quit: {game.save()!r}")
        kept = saved + ".rejected-1"
        check(game.lines("err")[1:] == [f"Kept the save file that could not be read as {kept}"],
              f"{what}: stderr {game.lines('err')}")
        if content is None:
            check(stat.S_ISFIFO(os.lstat(kept).st_mode), f"{what}: the FIFO is kept")
        else:
            with open(kept) as f:
                check(f.read() == content, f"{what}: kept as it was")


def trusted_saves(args, xserver, folder):
    """A save reports success only after the file was written, a link at the save path keeps
    working, and quitting at the title on a fresh folder writes a save."""
    # Quitting at the title.
    fresh = os.path.join(folder, "fresh")
    os.makedirs(fresh)
    game = Game(args, xserver, fresh)
    game.wait_for_title()
    game.click(TITLE_QUIT)
    check(game.wait_exit() == 0, "exit status")
    check(game.save() == FRESH_SAVE, f"quitting at the title saves: {game.save()!r}")

    # A link planted at the old temporary name, pointing out of the saves folder: never followed.
    planted = os.path.join(folder, "planted")
    seed(planted, "PULPSLING_SAVE_1\n9\n0\n0\n" + "0\n" * 8)
    outside = os.path.join(folder, "outside.txt")
    with open(outside, "w") as f:
        f.write("the player's own file")
    os.symlink(outside, os.path.join(planted, "saves", "save.dat.tmp"))
    game = Game(args, xserver, planted)
    game.wait_for_title()
    game.click(PLAY)
    game.wait_for_play()
    game.click(SAVE)
    game.wait_for_line("Saved slot 1!", 3)
    quit_from_play(game)
    with open(outside) as f:
        check(f.read() == "the player's own file", "nothing written through the planted link")
    check(not os.path.islink(os.path.join(planted, "saves", "save.dat")), "the save is a file of its own")
    check(save_values(game.save())[0] == 9, f"saved: {game.save()!r}")
    check(game.lines("err") == [], f"stderr {game.lines('err')}")

    # A link at the save path: written through, and still a link.
    linked = os.path.join(folder, "linked")
    os.makedirs(os.path.join(linked, "saves"))
    os.makedirs(os.path.join(linked, "synced"))
    target = os.path.join(linked, "synced", "pulpsling.dat")
    with open(target, "w") as f:
        f.write("PULPSLING_SAVE_1\n30\n0\n0\n" + "0\n" * 8)
    os.symlink("../synced/pulpsling.dat", os.path.join(linked, "saves", "save.dat"))
    game = Game(args, xserver, linked)
    game.wait_for_title()
    game.click(PLAY)
    game.wait_for_play()
    game.click(SAVE)
    game.wait_for_line("Saved slot 1!", 3)
    quit_from_play(game)
    check(os.path.islink(os.path.join(linked, "saves", "save.dat")), "the link stays a link")
    with open(target) as f:
        check(save_values(f.read())[0] == 30, "the link's target holds the save")
    check(game.lines("err") == [], f"stderr {game.lines('err')}")


def splash_ignores_input(args, xserver, folder):
    """Keys and clicks during the splash change nothing: the title comes up on its main menu
    and nothing was saved or printed."""
    game = Game(args, xserver, folder)
    time.sleep(0.8)
    for point in (PLAY, CUSTOMIZATION, TITLE_QUIT):
        game.click(point)
    for name in ("Return", "space", "Escape"):
        game.key(name)
    game.wait_for_title()
    check(game.proc.poll() is None, "still running after Escape during the splash")
    saves = os.path.join(folder, "saves")
    check(not os.path.exists(saves) or os.listdir(saves) == [], "nothing saved during the splash")
    game.screenshot("title-after-splash-input")
    game.click(PLAY)
    game.wait_for_play()
    quit_from_play(game)
    check(game.lines() == [] and game.lines("err") == [], f"{game.lines()} {game.lines('err')}")


def close_during_splash(args, xserver, folder):
    game = Game(args, xserver, folder)
    time.sleep(1.0)
    game.close_window()
    check(game.wait_exit(5) == 0, "exit status")
    saves = os.path.join(folder, "saves")
    check(not os.path.exists(saves) or os.listdir(saves) == [], "no save file")
    check(game.lines() == [] and game.lines("err") == [], f"{game.lines()} {game.lines('err')}")


def title_lines_in_order(args, xserver, folder):
    """The title's own lines (here its preview refused, by tests/tools/preview_fault.c) are said
    when the title is set up, after the save's line, although the title is made ahead during the
    splash; and none at all when the window is closed during the splash."""
    check(args.preview_fault, "needs --preview-fault")
    loaded = "Save loaded! Points: 5, helpers: 0, speed upgrades: 0"
    refused = "Title preview unavailable: refused by the test"

    def start(case):
        seed(case, "PULPSLING_SAVE_1\n5\n0\n0\n" + "0\n" * 8)
        note = os.path.join(case, "refused")
        env = {"LD_PRELOAD": args.preview_fault, "PULPSLING_REFUSED_NOTE": note}
        return Game(args, xserver, case, env=env, one_stream=True), note

    game, _ = start(os.path.join(folder, "played"))
    game.wait_for_title()
    game.wait_for_line(re.escape(refused), 10)
    game.key("Escape")
    check(game.wait_exit() == 0, "exit status")
    check(game.lines() == [loaded, refused], f"the save's line, then the title's: {game.lines()}")

    # Closed once the title was made ahead (the preview refused), while the splash still shows;
    # where the splash had ended by then (the save's line said), once more.
    for attempt in range(5):
        game, note = start(os.path.join(folder, f"closed-{attempt}"))
        deadline = time.monotonic() + 20
        while not os.path.exists(note):
            check(time.monotonic() < deadline and game.proc.poll() is None, "the preview was never made")
            time.sleep(0.02)
        game.close_window()
        check(game.wait_exit() == 0, "exit status")
        if loaded in game.lines():
            continue
        check(game.lines() == [], f"nothing said when closed during the splash: {game.lines()}")
        return
    raise Failure("the window could not be closed during the splash in five tries")


def connected_to_display(pid, xserver):
    """Whether the process holds a connection to the X server: one of its sockets' peers is one
    of the server's."""
    out = subprocess.run(["ss", "-x", "-p", "-n"], capture_output=True, text=True, timeout=10).stdout
    ours, servers = set(), set()
    for line in out.splitlines():
        fields = line.split()
        if len(fields) < 8:
            continue
        local, peer, users = fields[5], fields[7], " ".join(fields[8:])
        if f"pid={pid}," in users:
            ours.add(peer)
        elif f"pid={xserver.proc.pid}," in users:
            servers.add(local)
    return bool(ours & servers)


def end_with_sigterm(game, when):
    """Sends SIGTERM and returns the game's status once it ended; fails if it goes on."""
    game.proc.send_signal(signal.SIGTERM)
    try:
        return game.proc.wait(timeout=15)
    except subprocess.TimeoutExpired:
        game.kill()
        raise Failure(f"{when}: the game went on after SIGTERM")


def quit_while_starting(args, xserver, folder):
    """A quit request (SIGTERM) ends the game however far its start has got: with the display
    held, so that the start waits on it with no end, and on a display that answers, at each step
    that can be seen (connected, window shown, splash drawn, title up). Many times over."""
    check(args.hold_display, "needs --hold-display")
    ended = {"held display": 0, "answering display": 0}
    for run in range(12):
        holder = subprocess.Popen([args.hold_display], env=dict(os.environ, DISPLAY=xserver.display),
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        try:
            check(holder.stdout.readline().strip() == "held", "could not hold the display")
            game = Game(args, xserver, folder, find_window=False)
            deadline = time.monotonic() + 20
            while not connected_to_display(game.proc.pid, xserver):
                check(time.monotonic() < deadline and game.proc.poll() is None,
                      f"the game never reached the display: {game.proc.poll()} {game.lines('err')}")
                time.sleep(0.05)
            status = end_with_sigterm(game, f"run {run}, the display held")
            check(status == -signal.SIGTERM, f"run {run}: ended by the quit request, not {status}")
            ended["held display"] += 1
        finally:
            holder.stdin.close()
            holder.wait(timeout=10)

    steps = ["at once", "connected", "window", "splash", "title"]
    for run in range(15):
        step = steps[run % len(steps)]
        game = Game(args, xserver, folder, find_window=False)
        if step == "connected":
            while not connected_to_display(game.proc.pid, xserver) and game.proc.poll() is None:
                time.sleep(0.02)
        elif step != "at once":
            game.window = game._find_window()
            if step in ("splash", "title"):
                game.wait_for_pixel(5, 5, lambda c: c[0] > 200, "the splash did not show", timeout=12)
            if step == "title":
                game.wait_for_pixel(5, 5, lambda c: c[0] < 170, "the title did not come up", timeout=12)
        status = end_with_sigterm(game, f"run {run}, {step}")
        game.drain()
        check(status in (0, -signal.SIGTERM), f"run {run} ({step}): status {status}, {game.lines('err')}")
        if step == "title":
            check(status == 0, "a quit once the game runs is an ordinary end")
            check(game.save() == FRESH_SAVE, "and saves, as every ordinary end does")
        check(game.lines("err") == [], f"run {run} ({step}): nothing on stderr: {game.lines('err')}")
        ended["answering display"] += 1
    print(f"quit_while_starting: ended on SIGTERM: {ended}")


def linked_saves(args, xserver, folder):
    """A saves folder that is a link to a folder elsewhere (a synced or backed-up one) is read
    and written where it leads: the player's points land there, and nothing goes wrong."""
    real = os.path.join(folder, "synced", "pulpsling")
    os.makedirs(real)
    with open(os.path.join(real, "save.dat"), "w") as f:
        f.write("PULPSLING_SAVE_1\n30\n0\n0\n" + "0\n" * 8)
    program_folder = os.path.join(folder, "game")
    os.makedirs(program_folder)
    os.symlink(os.path.relpath(real, program_folder), os.path.join(program_folder, "saves"))
    game = Game(args, xserver, program_folder)
    game.wait_for_title()
    game.key("Return")
    game.wait_for_play()
    game.click(SAVE)
    game.wait_for_line("Saved slot 1!", 10)
    game.key("m")  # the sound off: the settings file is written
    quit_from_play(game)
    check(game.lines("err") == [], f"nothing on stderr: {game.lines('err')}")
    check(game.lines()[:1] == ["Save loaded! Points: 30, helpers: 0, speed upgrades: 0"], f"{game.lines()}")
    check(os.path.islink(os.path.join(program_folder, "saves")), "the link stays a link")
    with open(os.path.join(real, "save.dat")) as f:
        check(save_values(f.read())[0] == 30, "the save written where the link leads")
    check(os.path.exists(os.path.join(real, "settings.txt")), "the settings too")
    print("linked_saves: saved through the link")


def white_share(raw):
    """The share of a screen's raw RGB pixels that are pure white, counting every fourth."""
    pixels = range(0, len(raw) - 2, 12)
    return sum(1 for i in pixels if raw[i:i + 3] == b"\xff\xff\xff") / max(len(pixels), 1)


@contextlib.contextmanager
def window_manager(xserver):
    """Openbox on the X server while the block runs: what makes a window fullscreen on X11."""
    env = dict(os.environ, DISPLAY=xserver.display)
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 20
        while "window id" not in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                                 capture_output=True, text=True).stdout:
            check(time.monotonic() < deadline and wm.poll() is None, "the window manager did not start")
            time.sleep(0.1)
        yield
    finally:
        wm.terminate()
        wm.wait(timeout=10)


def fullscreen_start(args, xserver, folder):
    """A game that last ran fullscreen starts fullscreen, and its splash is drawn whole from its
    first frame: fitted to the screen, centred on it, never in a corner of it. Under a window
    manager, which is what makes a window fullscreen on X11."""
    os.makedirs(os.path.join(folder, "saves"))
    with open(os.path.join(folder, "saves", "settings.txt"), "w") as f:
        f.write("sound=on\nvolume=100\nslot=1\nfullscreen=on\n")
    with window_manager(xserver):
        game = Game(args, xserver, folder)
        # The splash's first frame: the window's corner turns from a new window's black to light.
        game.wait_for_pixel(5, 5, lambda c: c[0] > 200, "the splash did not show", timeout=12)
        width, height = 1920, 1080
        geometry = game._run("xdotool", "getwindowgeometry", game.window).stdout
        check(f"Geometry: {width}x{height}" in geometry, f"the window fills the screen: {geometry}")
        # The splash has no white of its own: what is white is window the picture does not reach.
        # The splash is fitted once, so a splash fitted to the window as it opened would leave
        # white for all its three seconds. A busy window manager may make the window fullscreen
        # just after a frame, and the next frame comes after the picture being decoded then: the
        # first frame that shows whole counts, within the splash's first two seconds.
        raw = game.crop(0, 0, width, height)
        white = white_share(raw)
        deadline = time.monotonic() + 2
        while white >= 0.01 and time.monotonic() < deadline:
            time.sleep(0.05)
            raw = game.crop(0, 0, width, height)
            white = white_share(raw)
        game.screenshot("fullscreen-splash")
        print(f"fullscreen_start: {white:.1%} of the screen white in the splash")
        check(white < 0.01, f"the splash fills the screen: {white:.1%} of it is white")
        # From the same frame: by the time a second reading is taken, the splash may be fading.
        def at(x, y):
            i = (y * width + x) * 3
            return raw[i:i + 3]
        check(at(width - 3, height - 3) == at(3, height - 3), "the ground reaches both bottom corners of the screen")
        game.wait_for_title(after_splash=False)
        check("Fullscreen: ON" not in game.lines(), f"no line for a choice the player did not make: {game.lines()}")
        game.key("Escape")
        check(game.wait_exit() == 0, "exit status")
        check(game.lines("err") == [], f"stderr: {game.lines('err')}")


def keys_only(args, xserver, folder):
    """The whole game with the keyboard alone, never a mouse event: start from the title, throw at
    Yorl and score, hire a kid in the shop, save, choose slot 2, pause and quit."""
    seed(folder, "PULPSLING_SAVE_1\n24\n0\n0\n" + "0\n" * 8)
    game = Game(args, xserver, folder)
    game.wait_for_title()
    game.key("Return")  # no focus shown yet: Return starts play, as ever
    game.wait_for_play()
    for attempt in range(12):
        # The focus shows on the field with the mark on Yorl (the first time), or goes once round
        # the play screen's six targets back to it, the mark on Yorl where he is now; Space
        # throws at once, before he walks off.
        keys = ["Tab"] if attempt == 0 else ["Tab"] * 6
        game._run("xdotool", "key", "--delay", "40", *keys, "space")
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline and "Tomato Points: 25" not in game.lines():
            time.sleep(0.1)
        if "Tomato Points: 25" in game.lines():
            break
    game.wait_for_line("Tomato Points: 25", 1)
    game.screenshot("keys-only-scored")
    game.key("shift+Tab")  # the field to SHOP
    game.key("Return")
    game.key("Down")  # the shop's first row, HIRE KID
    game.screenshot("keys-only-shop")
    game.key("Return")
    game.wait_for_line("You hired your first kid!", 3)
    game.key("Escape")  # the shop closes
    for _ in range(3):
        game.key("Left")  # SHOP, MENU, SAVES, SAVE
    game.key("Return")
    game.wait_for_line("Saved slot 1!", 3)
    game.key("Right")  # SAVES
    game.key("Return")
    game.key("Down")  # into the panel's slots: SLOT 3, the nearest below SAVES
    game.screenshot("keys-only-slots")
    game.key("Left")  # SLOT 2
    game.key("Return")
    game.wait_for_line("Selected save slot 2!", 3)
    game.key("Escape")  # pause
    game.key("Down")  # RESUME to MAIN MENU
    game.key("Down")  # QUIT
    game.screenshot("keys-only-pause")
    game.key("Return")
    check(game.wait_exit() == 0, "exit status")
    check(game.lines("err") == [], f"stderr: {game.lines('err')}")
    # The kid throws from a second after the hire on, and slot 1 is saved at every point until
    # slot 2 is chosen: on a busy machine it may have scored a few.
    points, kids = save_values(game.save())[:2]
    check(kids == 1 and points < 25, f"slot 1 keeps the hired kid, its price paid: {game.save()!r}")
    with open(os.path.join(folder, "saves", "settings.txt")) as f:
        check("slot=2" in f.read(), "slot 2 remembered")
    print("keys_only: scored, hired a kid, saved, chose slot 2, paused and quit with the keyboard alone")


def full_disk(args, xserver, folder):
    """The saves folder's disk fills up while a hundred kids score: each failed save says its
    line, the first of the run adds the system's reason once, the screen says NOT SAVING until
    the disk has room again, "Saving works again." follows, and in the end the save holds every
    point announced. (Root mounts a 64 KiB disk for it.)"""
    disk = os.path.join(folder, "disk")
    os.makedirs(disk)
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", disk], check=True, timeout=10)
    try:
        seed(disk, "PULPSLING_SAVE_1\n0\n100\n6\n" + "0\n" * 8)
        program_folder = os.path.join(folder, "game")
        os.makedirs(program_folder)
        os.symlink(os.path.join(disk, "saves"), os.path.join(program_folder, "saves"))
        game = Game(args, xserver, program_folder)
        game.wait_for_title()
        game.click(PLAY)
        game.wait_for_play()
        game.wait_for_line(r"Tomato Points: \d+", 20)
        filler = os.path.join(disk, "filler")
        fd = os.open(filler, os.O_WRONLY | os.O_CREAT)
        try:
            while os.write(fd, b"x" * 512) > 0:
                pass
        except OSError:
            pass  # full
        os.close(fd)
        filled = time.monotonic()
        game.wait_for_line(r"Could not (finish writing|open) save file( for writing)?\.", 10, which="err")
        # The line under the HUD, in its red, while saves fail.
        deadline = time.monotonic() + 10
        while not any(c == (200, 30, 40) for c in rows_of(game.crop(15, 81, 300, 18))):
            check(time.monotonic() < deadline, "NOT SAVING did not show while saves failed")
            time.sleep(0.1)
        game.screenshot("play-disk-full")
        time.sleep(1.0)  # a run of failures, to count
        os.remove(filler)
        freed = time.monotonic()
        game.wait_for_line("Saving works again.", 10)
        deadline = time.monotonic() + 10
        while any(c == (200, 30, 40) for c in rows_of(game.crop(15, 81, 300, 18))):
            check(time.monotonic() < deadline, "NOT SAVING stayed after saving worked again")
            time.sleep(0.1)
        quit_from_play(game)
        with game.lock:
            failures = [line for stamp, line in game.err if filled <= stamp <= freed + 1]
        reasons = [line for line in failures if line.startswith("Could not write a new file beside ")
                   or line.startswith("Could not make a new file beside ")]
        told = [line for line in failures if line not in reasons]
        check(told and all(line in ("Could not finish writing save file.", "Could not open save file for writing.")
                           for line in told), f"only the failure lines and their reasons: {failures}")
        check(1 <= len(reasons) <= 2 and all(line.endswith(": No space left on device") for line in reasons),
              f"the reason once for each kind of failure: {reasons}")
        announced = [int(line.split(": ")[1]) for line in game.lines() if line.startswith("Tomato Points: ")]
        values = save_values(game.save())
        check(values[0] >= announced[-1], f"{announced[-1]} points announced, {values[0]} saved")
        print(f"full_disk: {len(failures) / (freed - filled):.1f} lines a second on stderr while full "
              f"({len(told)} failures, {len(reasons)} with the reason), NOT SAVING shown, "
              f"{values[0]} points saved of {announced[-1]} announced")
    finally:
        subprocess.run(["umount", "-l", disk], timeout=10)


def rows_of(raw):
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw) - 2, 3)]


def save_slots(args, xserver, folder):
    game = Game(args, xserver, folder)
    game.wait_for_title()
    game.click(PLAY)
    game.wait_for_play()
    game.click(SAVES)
    game.click(NEW_SAVE)
    game.wait_for_line("Created new save in slot 1!", 3)
    check(game.save("save.dat") == FRESH_SAVE, "slot 1 written")
    game.click(SAVES)
    game.click(NEW_SAVE)
    game.wait_for_line("Created new save in slot 2!", 3)
    check(game.save("save-slot-2.dat") == FRESH_SAVE, "slot 2 written")
    game.click(SAVES)
    time.sleep(0.3)
    game.screenshot("save-slots")
    game.click(SLOT[1])
    game.wait_for_line("Selected save slot 1!", 3)
    game.click(SAVE)
    game.wait_for_line("Saved slot 1!", 3)
    game.click(MENU)
    game.click(MAIN_MENU)
    game.wait_for_title(after_splash=False)
    game.click(TITLE_QUIT)
    check(game.wait_exit() == 0, "exit status")
    names = sorted(os.listdir(os.path.join(folder, "saves")))
    check(names == ["save-slot-2.dat", "save-slot-2.record", "save.dat", "save.record", "settings.txt"],
          f"files on disk: {names}")
    check(game.lines("err") == [], f"stderr: {game.lines('err')}")

    # A slot 1 the game could not read: NEW SAVE makes slot 2 and it saves like any other.
    damaged = os.path.join(folder, "damaged")
    seed(damaged, "not a save at all")
    game = Game(args, xserver, damaged)
    game.wait_for_title()
    game.click(PLAY)
    game.wait_for_play()
    game.click(SAVES)
    game.click(NEW_SAVE)
    game.wait_for_line("Created new save in slot 2!", 3)
    game.click(SAVE)
    game.wait_for_line("Saved slot 2!", 3)
    quit_from_play(game)
    check(game.save("save-slot-2.dat") == FRESH_SAVE, "slot 2 written")
    check(game.save("save.dat") == "not a save at all", "slot 1 left as it was")
    check(game.lines("err") == ["Save file format not recognized. Starting fresh."], f"stderr: {game.lines('err')}")


def kill_while_saving(args, xserver, folder):
    """Kills the game with SIGKILL at random moments while a hundred kids make it save many
    times a second; every time, the save file must be whole and hold every point the game
    announced on its standard output."""
    rng = random.Random(int(os.environ.get("PULPSLING_E2E_SEED", "20261215")))
    seed(folder, "PULPSLING_SAVE_1\n0\n100\n6\n" + "0\n" * 8)
    previous = 0
    runs = int(os.environ.get("PULPSLING_KILL_RUNS", "6"))
    for run in range(runs):
        game = Game(args, xserver, folder)
        try:
            game.wait_for_title()
            game.click(PLAY)
            game.wait_for_play()
            game.wait_for_line(r"Tomato Points: \d+", 20)
            if run == 0:
                for point in EMPTY_FIELD:
                    game.click(point)
                game.screenshot("play-hundred-kids")
            time.sleep(rng.uniform(0.0, 2.0))
            os.kill(game.proc.pid, signal.SIGKILL)
            game.proc.wait()
            game.drain()
        finally:
            game.kill()
        values = save_values(game.save())
        announced = [int(line.split(": ")[1]) for line in game.lines() if line.startswith("Tomato Points: ")]
        check(values[1] == 100 and values[2] == 6, f"run {run}: {values}")
        check(values[0] >= previous, f"run {run}: points went back from {previous} to {values[0]}")
        print(f"run {run}: killed with {values[0]} points saved, {announced[-1]} announced "
              f"({max(announced[-1] - values[0], 0)} announced points lost)")
        check(values[0] >= announced[-1], f"run {run}: {announced[-1]} points announced, {values[0]} saved")
        previous = values[0]


def two_copies(args, xserver, folder):
    """A second copy on the same saves folder says at once that it does not save, and saves
    nothing; what the first copy announced stays on the disk. A copy that dies leaves the folder
    free for the next."""
    seed(folder, "PULPSLING_SAVE_1\n100\n0\n0\n" + "0\n" * 8)
    first = Game(args, xserver, folder)
    exe = os.path.join(folder, "pulpsling")
    first.wait_for_title()
    first.click(PLAY)
    first.wait_for_play()
    first.click(SHOP)
    first.click(HIRE_KID_ROW)
    first.wait_for_line("You hired your first kid!", 3)
    first.click(SHOP)

    not_saving = f"Progress is not being saved: another copy of the game is using {os.path.join(folder, 'saves')}"
    second = Game(args, xserver, folder, exe=exe)  # its window opens on top of the first's
    second.wait_for_title()
    check(second.lines("err") == [not_saving], f"the second copy says so at once: {second.lines('err')}")
    second.click(PLAY)
    second.wait_for_play()
    for point in EMPTY_FIELD:
        second.click(point)
    second.click(SAVE)
    second.wait_for_line(re.escape(not_saving), 3, which="err")
    second.screenshot("second-copy-not-saving")
    quit_from_play(second)
    check(not any(line.startswith("Saved") or line.startswith("Created") for line in second.lines()),
          f"the second copy announced nothing: {second.lines()}")
    check(second.lines("err") == [not_saving] * 2, f"stderr: {second.lines('err')}")
    values = save_values(first.save())
    check(values[0] >= 75 and values[1] == 1, f"the first copy's kid is still saved: {values}")

    first.click(SAVE)  # the first copy's window is on top again
    first.wait_for_line("Saved slot 1!", 3)
    quit_from_play(first)
    check(first.lines("err") == [], f"stderr: {first.lines('err')}")
    values = save_values(first.save())
    check(values[0] >= 75 and values[1] == 1, f"saved on quit: {values}")

    killed = Game(args, xserver, folder, exe=exe)
    killed.wait_for_title()
    os.kill(killed.proc.pid, signal.SIGKILL)
    killed.proc.wait()
    after = Game(args, xserver, folder, exe=exe)
    after.wait_for_title()
    after.key("Escape")
    check(after.wait_exit() == 0, "exit status")
    check(after.lines("err") == [], f"a copy that died holds nothing: {after.lines('err')}")


def failed_flush(args, xserver, folder):
    """A folder the disk fails to flush (EIO) fails the save: no success line. A file system
    that cannot flush folders at all (EINVAL) saves as usual."""
    check(args.flush_fault, "needs --flush-fault")
    fault = os.path.abspath(args.flush_fault)
    for error, saved in (("EIO", False), ("EINVAL", True)):
        case_folder = os.path.join(folder, error)
        seed(case_folder, "PULPSLING_SAVE_1\n9\n0\n0\n" + "0\n" * 8)
        game = Game(args, xserver, case_folder, env={"LD_PRELOAD": fault, "PULPSLING_FOLDER_FSYNC_ERROR": error})
        game.wait_for_title()
        game.click(PLAY)
        game.wait_for_play()
        game.click(SAVE)
        time.sleep(0.5)
        quit_from_play(game)
        announced = "Saved slot 1!" in game.lines()
        check(announced == saved, f"{error}: stdout {game.lines()}")
        flush_failed = "Save failed: could not flush the save folder: Input/output error"
        expected = [] if saved else [flush_failed, flush_failed]  # SAVE, then the save on quit
        check(game.lines("err") == expected, f"{error}: stderr {game.lines('err')}")


def folder_moved(args, xserver, folder):
    """The player renames the saves folder while a copy plays, then starts a second copy, which
    makes the folder anew and saves there. The first copy, ending politely, must not write over
    the second's progress: it says it does not save, as a second copy at start would."""
    seed(folder, "PULPSLING_SAVE_1\n8935\n0\n0\n" + "0\n" * 8)
    exe = os.path.join(folder, "pulpsling")
    first = Game(args, xserver, folder)
    first.wait_for_title()
    first.click(PLAY)
    first.wait_for_play()
    saves = os.path.join(folder, "saves")
    os.rename(saves, saves + ".old")

    second = Game(args, xserver, folder, exe=exe)  # its window opens on top of the first's
    second.wait_for_title()
    second.click(PLAY)
    second.wait_for_play()
    second.click(SAVE)
    second.wait_for_line("Saved slot 1!", 5)
    check(second.lines("err") == [], f"the second copy found the new folder free: {second.lines('err')}")
    theirs = second.save()

    first.proc.send_signal(signal.SIGTERM)  # saves on the way out
    check(first.wait_exit() == 0, "the first copy's exit status")
    not_saving = f"Progress is not being saved: another copy of the game is using {saves}"
    overwritten = second.save() != theirs
    print(f"folder_moved: the first copy's quit {'wrote over' if overwritten else 'kept'} the second copy's save")
    check(first.lines("err") == [not_saving], f"the first copy says it does not save: {first.lines('err')}")
    check(not overwritten, f"the second copy's save was written over: {second.save()!r}")
    with open(os.path.join(saves + ".old", "save.dat")) as f:
        check(save_values(f.read())[0] == 8935, "the moved folder keeps the first copy's save")
    second.proc.send_signal(signal.SIGTERM)
    check(second.wait_exit() == 0, "the second copy's exit status")
    check(second.save() == theirs and second.lines("err") == [], f"the second copy's own save: {second.save()!r}")


def readable_libraries(exe, into):
    """The developer build's own libraries lie where only their builder may read them: copied
    where another user may, and the environment that finds them there."""
    os.makedirs(into)
    listed = subprocess.run(["ldd", exe], capture_output=True, text=True, check=True).stdout
    for match in re.finditer(r"=> (\S+) \(", listed):
        path = match.group(1)
        if not path.startswith(("/lib", "/usr")):
            shutil.copy2(path, os.path.join(into, os.path.basename(path)))
    return {"LD_LIBRARY_PATH": into}


def unlisted_folder(args, xserver, folder):
    """As an unprivileged player, a saves folder beside the game of mode 0333 (files could be
    made there, but the folder could not be listed, locked or flushed): the game saves in the
    player's own folder, says why, never says "Save failed", and a second copy does not save."""
    home = os.path.join(folder, "home")
    os.makedirs(home)
    seed(folder, "PULPSLING_SAVE_1\n40\n0\n0\n" + "0\n" * 8)
    exe = os.path.join(folder, "pulpsling")
    shutil.copy2(args.exe, exe)
    libraries = readable_libraries(exe, os.path.join(folder, "lib"))
    os.chmod(folder, 0o755)
    chown_tree(folder, "nobody")
    saves = os.path.join(folder, "saves")
    os.chmod(saves, 0o333)
    mine = os.path.join(home, ".local", "share", "pulpsling", "saves")
    first = Game(args, xserver, folder, exe=exe, user="nobody", home=home, env=libraries)
    first.wait_for_title()
    first.click(PLAY)
    first.wait_for_play()
    first.click(SAVE)
    first.wait_for_line("Saved slot 1!", 5)
    second = Game(args, xserver, folder, exe=exe, user="nobody", home=home, env=libraries)
    second.wait_for_title()
    second.key("Escape")
    check(second.wait_exit() == 0, "the second copy's exit status")
    first.proc.send_signal(signal.SIGTERM)
    check(first.wait_exit() == 0, "the first copy's exit status")
    os.chmod(saves, 0o755)
    false_failures = sum(1 for line in first.lines("err") if line.startswith("Save failed"))
    print(f"unlisted_folder: {false_failures} \"Save failed\" lines, second copy's stderr {second.lines('err')}")
    check(first.lines() == [f"The saves folder {saves} cannot be read; saving in {mine}",
                            "Save loaded! Points: 40, helpers: 0, speed upgrades: 0",
                            f"Loaded {os.path.join(saves, 'save.dat')} without changing it; this slot is saved in {mine}",
                            "Saved slot 1!"], f"stdout: {first.lines()}")
    check(first.lines("err") == [], f"stderr: {first.lines('err')}")
    check(second.lines("err") == [f"Progress is not being saved: another copy of the game is using {mine}"],
          f"the second copy: {second.lines('err')}")
    with open(os.path.join(mine, "save.dat")) as f:
        check(save_values(f.read())[0] == 40, "saved in the player's folder")


def leftover_temporaries(args, xserver, folder):
    """Kills the game again and again in the middle of its last save, with every flush of a file
    made slow; the temporary files those kills leave are cleared by the next start, so they
    never pile up, and the save is whole throughout. Five game folders side by side, each killed
    in turn, since every start waits out its splash."""
    check(args.flush_fault, "needs --flush-fault")
    first_seed = int(os.environ.get("PULPSLING_E2E_SEED", "20261216"))
    kills = int(os.environ.get("PULPSLING_LEFTOVER_KILLS", "50"))
    side_by_side = 5
    slow = {"LD_PRELOAD": os.path.abspath(args.flush_fault), "PULPSLING_FILE_FLUSH_DELAY_MS": "300"}

    def leftovers(where):
        return sorted(name for name in os.listdir(os.path.join(where, "saves")) if ".tmp-" in name)

    def kill_in_saves(where, rng, times):
        """The kills in one folder, then one start: what that folder's kills left, at most and at
        the end, and what is left after the start."""
        exe = os.path.join(where, "pulpsling")
        most = 0
        for _ in range(times):
            game = Game(args, xserver, where, exe=exe, env=slow, find_window=False)
            try:
                game.wait_for_line(r"Save loaded! .*", 15)
                game.proc.send_signal(signal.SIGTERM)  # its last save takes at least 300 ms
                time.sleep(rng.uniform(0.0, 0.4))
            finally:
                game.kill()
                game.drain()
            check(save_values(game.save())[0] == 77, f"the save is whole: {game.save()!r}")
            most = max(most, len(leftovers(where)))
        after_kills = leftovers(where)
        game = Game(args, xserver, where, exe=exe, find_window=False)
        game.wait_for_line(r"Save loaded! .*", 15)  # the folder's leftovers are cleared before
        game.proc.send_signal(signal.SIGTERM)
        check(game.wait_exit() == 0, "exit status")
        check(game.lines("err") == [], f"stderr: {game.lines('err')}")
        return most, after_kills, leftovers(where)

    # Every folder made before any game starts: a copy still open for writing when another
    # thread starts its game cannot be started itself ("Text file busy").
    folders = [os.path.join(folder, f"copy-{n + 1}") for n in range(side_by_side)]
    for where in folders:
        seed(where, "PULPSLING_SAVE_1\n77\n0\n0\n" + "0\n" * 8)
        shutil.copy2(args.exe, os.path.join(where, "pulpsling"))
    results = [None] * side_by_side
    failures = []

    def run(n):
        try:
            share = kills // side_by_side + (1 if n < kills % side_by_side else 0)
            results[n] = kill_in_saves(folders[n], random.Random(first_seed + n), share)
        except BaseException as failure:  # handed to the scenario's own thread below
            failures.append(failure)

    threads = [threading.Thread(target=run, args=(n,)) for n in range(side_by_side)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if failures:
        raise failures[0]
    most = max(result[0] for result in results)
    after_kills = sum(len(result[1]) for result in results)
    left = [name for result in results for name in result[2]]
    print(f"leftover_temporaries: {after_kills} leftovers after {kills} kills in {side_by_side} folders (at most "
          f"{most} at once in one), {len(left)} after the next start")
    check(most > 0, "no kill landed in a save: the check tested nothing")
    check(left == [], f"leftovers after a start: {left}")


def huge_files(args, xserver, folder):
    """A save and a settings file of a gigabyte each (sparse): refused at once without being
    read, kept aside before the first write over them, and the game starts as usual."""
    saves = os.path.join(folder, "saves")
    for name in ("save.dat", "settings.txt"):
        seed(folder, "PULPSLING_SAVE_1\n", name=name)
        os.truncate(os.path.join(saves, name), 1 << 30)
    started = time.monotonic()
    game = Game(args, xserver, folder)
    peak = 0
    deadline = time.monotonic() + 60
    while not any(line.startswith("Could not read the settings file") for line in game.lines("err")):
        with open(f"/proc/{game.proc.pid}/status") as f:
            peak = max([peak] + [int(line.split()[1]) for line in f if line.startswith("VmHWM:")])
        check(time.monotonic() < deadline and game.proc.poll() is None, f"no refusal: {game.lines('err')}")
        time.sleep(0.05)
    game.wait_for_title()
    with open(f"/proc/{game.proc.pid}/status") as f:
        peak = max([peak] + [int(line.split()[1]) for line in f if line.startswith("VmHWM:")])
    print(f"huge_files: title after {time.monotonic() - started:.1f} s, peak memory {peak / 1024:.0f} MB")
    settings = os.path.join(saves, "settings.txt")
    check(game.lines("err") == [f"Could not read the settings file {settings} (longer than a settings file can be); "
                                "using the default settings.",
                                "Save file could not be read (larger than any save file). Starting fresh."],
          f"stderr: {game.lines('err')}")
    check(peak < 400 * 1024, f"the huge files were read: peak memory {peak} kB")
    game.key("Escape")
    check(game.wait_exit() == 0, "exit status")
    check(os.path.getsize(os.path.join(saves, "save.dat.rejected-1")) == 1 << 30, "the huge save is kept")
    check(game.save() == FRESH_SAVE, f"a fresh save: {game.save()!r}")


def closed_output(args, xserver, folder):
    """Nothing reads the game's standard output (`pulpsling | head -n 0`): it plays on, and a
    polite end still saves and ends with status 0."""
    seed(folder, "PULPSLING_SAVE_1\n5\n0\n0\n" + "0\n" * 8)
    game = Game(args, xserver, folder, close_stdout=True)
    game.wait_for_title()  # "Save loaded!" was written to the closed output by now
    check(game.proc.poll() is None, f"the game ended: status {game.proc.poll()}")
    game.proc.send_signal(signal.SIGTERM)
    check(game.wait_exit() == 0, "exit status")
    check(save_values(game.save())[0] == 5, f"saved on the way out: {game.save()!r}")
    check(game.lines("err") == [], f"stderr: {game.lines('err')}")


def wait_for_save(game, test, what, timeout):
    """Waits until the save file's values pass `test`; returns them."""
    deadline = time.monotonic() + timeout
    values = None
    while time.monotonic() < deadline:
        with contextlib.suppress(OSError, Failure, ValueError):
            values = save_values(game.save())
            if test(values):
                return values
        time.sleep(0.1)
    raise Failure(f"{what}: the save holds {values}")


def closed_streams(args, xserver, folder):
    """Started with standard output closed (`pulpsling >&-`, as a launcher may), the game plays,
    scores and quits on SIGTERM with status 0: its lines go nowhere, not into the display's
    connection. With standard input and error closed and a damaged save, the same at the title,
    the damaged file kept."""
    played = os.path.join(folder, "no-output")
    seed(played, "PULPSLING_SAVE_1\n100\n0\n0\n" + "0\n" * 8)
    game = Game(args, xserver, played, closed=(1,))
    game.wait_for_title()
    game.click(PLAY)
    game.wait_for_play()
    game.click(SHOP)
    game.click(HIRE_KID_ROW)
    wait_for_save(game, lambda v: v[1] == 1, "the kid hired", 10)
    game.click(SHOP)
    scored = wait_for_save(game, lambda v: v[0] >= 77, "the kid's points", 30)
    check(game.proc.poll() is None, f"the game ended: status {game.proc.poll()}")
    game.proc.send_signal(signal.SIGTERM)
    check(game.wait_exit() == 0, "exit status")
    values = save_values(game.save())
    check(values[0] >= scored[0] and values[1] == 1, f"saved on the way out: {values}")
    check(game.lines("err") == [], f"stderr: {game.lines('err')}")

    damaged = os.path.join(folder, "no-errors")
    seed(damaged, "PULPSLING_SAVE_1\n")
    game = Game(args, xserver, damaged, closed=(0, 2))
    game.wait_for_title()
    check(game.proc.poll() is None, f"the game ended: status {game.proc.poll()}")
    game.proc.send_signal(signal.SIGTERM)
    check(game.wait_exit() == 0, "exit status")
    check(game.save() == FRESH_SAVE, f"a fresh save on the way out: {game.save()!r}")
    check(os.path.exists(os.path.join(damaged, "saves", "save.dat.rejected-1")), "the damaged file kept")


def frozen_sound_server(args, xserver, folder):
    """With the sound server stopped (SIGSTOP) in the middle of play, the game plays and saves
    on, and a quit ends it within seconds, the save whole, although SDL's audio thread waits on
    the server for ever; then on the title (SIGTERM) the same."""
    server = SoundServer(os.path.join(folder, "sound"))
    try:
        for how in ("MENU, QUIT", "SIGTERM on the title"):
            played = os.path.join(folder, how.split()[0].strip(","))
            seed(played, "PULPSLING_SAVE_1\n100\n0\n0\n" + "0\n" * 8)
            game = Game(args, xserver, played, env=server.env)
            game.wait_for_title()
            game.click(PLAY)
            game.wait_for_play()
            server.wait_for_stream(10)
            server.freeze()
            game.click(SHOP)
            game.click(HIRE_KID_ROW)
            game.wait_for_line("You hired your first kid!", 5)
            check(save_values(game.save())[:2] == [75, 1], f"saved while the server stands: {game.save()!r}")
            game.click(SHOP)
            if how == "MENU, QUIT":
                game.click(MENU)
                game.click(QUIT)
            else:
                game.click(MENU)
                game.click(MAIN_MENU)
                game.wait_for_pixel(5, 5, lambda c: c[0] < 170, "the title did not come back")
                game.proc.send_signal(signal.SIGTERM)
            check(game.wait_exit(15) == 0, f"{how}: exit status")  # for ever, before
            values = save_values(game.save())
            check(values[:2] == [75, 1] or values[1] == 1 and values[0] > 75, f"{how}: the save: {values}")
            server.thaw()
    finally:
        server.stop()


def restarted_sound_server(args, xserver, folder):
    """The sound server restarted in the middle of play (a session's sound restarted): the game
    opens its device again, and is heard again, without leaving play."""
    server = SoundServer(os.path.join(folder, "sound"))
    try:
        game = Game(args, xserver, folder, env=server.env)
        game.wait_for_title()
        game.click(PLAY)
        game.wait_for_play()
        server.wait_for_stream(10)
        server.wait_to_hear(lambda: game.click(EMPTY_FIELD[0]), 10)
        server.stop()
        server.start()
        server.wait_for_stream(15)
        server.wait_to_hear(lambda: game.click(EMPTY_FIELD[1]), 10)
        check(game.proc.poll() is None, "still playing")
        quit_from_play(game)
        check(game.lines("err") == [], f"stderr: {game.lines('err')}")
    finally:
        server.stop()


def hang_up(args, xserver, folder):
    """The terminal the game was started from closed (SIGHUP): a quit, as SIGTERM is."""
    seed(folder, "PULPSLING_SAVE_1\n5\n0\n0\n" + "0\n" * 8)
    game = Game(args, xserver, folder)
    game.wait_for_title()
    game.proc.send_signal(signal.SIGHUP)
    check(game.wait_exit() == 0, "exit status")
    check(save_values(game.save())[0] == 5, f"saved on the way out: {game.save()!r}")
    check(game.lines("err") == [], f"stderr: {game.lines('err')}")


def seen_on_screen(args, xserver, folder):
    """What the game says shows on screen for a player with no terminal, the slot and the
    fullscreen state come back at the next start, and the window cannot be made too small."""
    seed(folder, "PULPSLING_SAVE_1\n7\n0\n0\n" + "0\n" * 8, name="save-slot-2.dat")
    game = Game(args, xserver, folder)
    game.wait_for_title()
    game.click(PLAY)
    game.wait_for_play()
    game.click(SAVE)
    game.wait_for_line("Saved slot 1!", 3)
    # The notice's pale box above the bottom edge's centre, over the white field below Yorl's feet.
    game.wait_for_pixel(425, 520, lambda c: c != (255, 255, 255), "no notice on screen", timeout=2)
    game.screenshot("notice")
    game.click(SAVES)
    game.click(SLOT[2])
    game.wait_for_line("Selected save slot 2!", 3)
    # Xvfb has no window manager to hold the window to its minimum: the hint it would obey.
    hints = game._run("xprop", "-id", game.window, "WM_NORMAL_HINTS").stdout
    check("program specified minimum size: 778 by 500" in hints, f"the window asks for its minimum size: {hints}")
    game.key("F11")
    game.wait_for_line("Fullscreen: ON", 3)
    quit_from_play(game)
    with open(os.path.join(folder, "saves", "settings.txt")) as f:
        check(f.read() == "sound=on\nvolume=100\nslot=2\nfullscreen=on\n", "the choices are kept")

    game = Game(args, xserver, folder)
    game.wait_for_line("Save loaded! Points: 7, helpers: 0, speed upgrades: 0", 10)
    game.wait_for_title(after_splash=False)
    # Taken at start without a word; F11 then leaves it.
    check("Fullscreen: ON" not in game.lines(), f"no line for a choice the player did not make: {game.lines()}")
    game.key("F11")
    game.wait_for_line("Fullscreen: OFF", 5)
    game.key("Escape")
    check(game.wait_exit() == 0, "exit status")
    check(game.lines("err") == [], f"stderr: {game.lines('err')}")


# --- Sound ---------------------------------------------------------------------------------

def game_lines_without_disk_notices(game):
    return [line for line in game.lines("err") if not hearing.is_disk_driver_notice(line)]


def play_listening(args, xserver, folder, during):
    """Runs the game in `folder` through SDL's disk audio driver: into play, `during(game)`,
    then MENU and QUIT. Returns the game and the recorder of what it played."""
    output = os.path.join(folder, "sound.raw")
    game = Game(args, xserver, folder, env=hearing.disk_audio_env(output))
    recorder = hearing.Recorder(output)
    try:
        game.wait_for_title()
        game.click(PLAY)
        game.wait_for_play()
        during(game)
        quit_from_play(game)
    finally:
        recorder.stop()
        game.kill()
    return game, recorder


def sound_in_play(args, xserver, folder):
    """Every throw of the player is heard at once, and lands with its own sound; nothing clips."""
    clicks = []

    def throw_eight_times(game):
        time.sleep(1.0)
        for _ in range(8):
            clicks.append(game.timed_click(EMPTY_FIELD[0]))
            time.sleep(1.6)  # the throw, its flight and its landing, before the next

    game, recorder = play_listening(args, xserver, folder, throw_eight_times)
    samples, sounds = hearing.listen(recorder)
    throws = [s for s in sounds if s.name == "throw"]
    check(len(throws) == len(clicks), f"one throw heard per click: {sounds}")
    latencies = []
    for click, throw in zip(clicks, throws):
        reached = recorder.device_time(throw.start)
        check(reached is not None, "the throw's time is known")
        latencies.append((reached - click) * 1000.0)
    latencies.sort()
    median = latencies[len(latencies) // 2]
    print(f"click to device, ms: {', '.join(f'{v:.1f}' for v in latencies)} (median {median:.1f})")
    check(latencies[0] > -5.0, f"no sound before its click: {latencies}")
    check(median <= 30.0, f"the player's throw reaches the device within 30 ms: {latencies}")
    check(latencies[-1] <= 60.0, f"and never far behind: {latencies}")
    check(all(abs(t.scale - hearing.GAINS["throw"]) < 0.05 for t in throws), f"at the player's gain: {throws}")
    check(len([s for s in sounds if s.name == "ground"]) == len(clicks), f"each miss lands with a sound: {sounds}")
    check(max(abs(x) for x in samples) < 0.96, "nothing near full scale")
    check(game_lines_without_disk_notices(game) == [], f"stderr: {game.lines('err')}")


def sound_of_a_point(args, xserver, folder):
    """A kid's throw, its splat on Yorl and, when the point scores, the munch."""
    seed(folder, "PULPSLING_SAVE_1\n0\n1\n0\n" + "0\n" * 8)
    scored = []

    def until_a_point(game):
        scored.append(game.wait_for_line("Tomato Points: 1", 15))
        time.sleep(1.0)  # the munch plays out

    game, recorder = play_listening(args, xserver, folder, until_a_point)
    scored = scored[0]
    samples, sounds = hearing.listen(recorder)
    names = [s.name for s in sounds]
    check("kid-throw" in names and "stick" in names, f"a kid's throw and its splat: {sounds}")
    first_throw = names.index("kid-throw")
    stick = sounds[names.index("stick", first_throw)]
    check(0.1 < (stick.start - sounds[first_throw].start) / hearing.RATE < 1.5, f"the splat follows the flight: {sounds}")
    # Later throws and splats may play over the munch: it is looked for where the point scored.
    expected = recorder.frame_at(scored)
    check(expected is not None, "the moment of the point is in the recording")
    effects = hearing.templates()
    at, likeness, scale = hearing.find_effect(samples, effects["munch"], expected, int(0.15 * hearing.RATE))
    # The kid throws about as often as a tomato bursts, so its next splat can land on the munch.
    scale = hearing.scale_among(samples, effects["munch"], at, [effects["stick"], effects["throw"]])
    check(likeness > 0.5 and abs(scale - hearing.GAINS["munch"]) < 0.2,
          f"the munch is heard as the point scores: likeness {likeness:.2f}, scale {scale:.2f}, "
          f"{(at - expected) / hearing.RATE * 1000:.0f} ms from the point; {sounds}")
    check(at > stick.start, f"the munch comes after the splat: {sounds}")
    check(game_lines_without_disk_notices(game) == [], f"stderr: {game.lines('err')}")


def sound_settings(args, xserver, folder):
    """Sound off writes silence, M turns it on and off and the choice is kept; the volume scales
    what is heard; a damaged settings file is reported, kept, and the defaults used."""
    def play_with(settings, steps):
        run = tempfile.mkdtemp(dir=folder)
        os.makedirs(os.path.join(run, "saves"))
        if settings is not None:
            with open(os.path.join(run, "saves", "settings.txt"), "w") as f:
                f.write(settings)
        marks = []

        def take_steps(game):
            time.sleep(0.5)
            for step in steps:
                marks.append(time.monotonic())
                if step == "M":
                    game.key("m")
                else:
                    game.click(EMPTY_FIELD[0])
                time.sleep(1.6)

        game, recorder = play_listening(args, xserver, run, take_steps)
        samples, sounds = hearing.listen(recorder)
        # Each sound belongs to the last step before it reached the device.
        heard = [[] for _ in steps]
        for sound in sounds:
            at = recorder.device_time(sound.start)
            for i in reversed(range(len(steps))):
                if at is not None and at >= marks[i]:
                    heard[i].append(sound)
                    break
        return run, game, heard

    # Off, with the volume low: a throw is silent; M turns sound on (a click, and the throw is
    # heard at a quarter of its gain); M again turns it off; the file says so afterwards.
    run, game, heard = play_with("sound=off\nvolume=25\n", ["throw", "M", "throw", "M", "throw"])
    check(heard[0] == [] and heard[4] == [], f"nothing heard with sound off: {heard}")
    check([s.name for s in heard[1]] == ["press"], f"turning sound on clicks: {heard}")
    quiet_throws = [s for s in heard[2] if s.name in ("throw", "kid-throw")]  # a throw as quiet as a kid's
    check(len(quiet_throws) == 1, f"the throw heard once sound is on: {heard}")
    check(heard[3] == [], f"turning sound off is silent: {heard}")
    with open(os.path.join(run, "saves", "settings.txt")) as f:
        check(f.read() == "sound=off\nvolume=25\nslot=1\nfullscreen=off\n", "the choice is kept")
    check(game.lines("err") == [] or all(hearing.is_disk_driver_notice(l) for l in game.lines("err")),
          f"stderr: {game.lines('err')}")

    # A damaged file: reported, the defaults used (sound on, full volume), and kept aside
    # before the first write of the settings.
    run, game, heard = play_with("sound=maybe\n", ["throw", "M"])
    path = os.path.join(run, "saves", "settings.txt")
    loud_throws = [s for s in heard[0] if s.name == "throw"]
    check(len(loud_throws) == 1, f"sound on by default: {heard}")
    ratio = quiet_throws[0].scale / loud_throws[0].scale
    check(abs(ratio - 0.25) < 0.02, f"the low volume plays at a quarter: {ratio:.3f}")
    errors = game_lines_without_disk_notices(game)
    check(errors[:2] == [f"Could not read the settings file {path} (line 1: sound is neither on nor off); "
                         "using the default settings.",
                         f"Kept the settings file that could not be read as {path}.rejected-1"], f"stderr: {errors}")
    with open(path + ".rejected-1") as f:
        check(f.read() == "sound=maybe\n", "the damaged file is kept as it was")
    with open(path) as f:
        check(f.read() == "sound=off\nvolume=100\nslot=1\nfullscreen=off\n", "and the new choice written")


def sound_late_game(args, xserver, folder):
    """A hundred kids at full speed: heard, and never near full scale."""
    seed(folder, "PULPSLING_SAVE_1\n0\n100\n100\n" + "0\n" * 8)

    def late_game(game):
        game.wait_for_line(r"Tomato Points: 300", 20)
        time.sleep(3.0)

    game, recorder = play_listening(args, xserver, folder, late_game)
    samples = recorder.left_channel()
    peak = max(abs(x) for x in samples)
    loud = sum(1 for x in samples if abs(x) > 0.01) / len(samples)
    print(f"late game: {len(samples) / hearing.RATE:.1f} s heard, peak {peak:.3f}, sounding {loud:.0%} of the time")
    check(0.2 < peak < 0.96, f"heard, and never near full scale: peak {peak}")
    check(game_lines_without_disk_notices(game) == [], f"stderr: {game.lines('err')}")


def quiet_without_audio(args, xserver, folder):
    """With no audio device at all, or SDL's dummy driver, the game plays as before and says
    nothing about sound."""
    for driver in ("dummy", "no-such-driver"):
        run = tempfile.mkdtemp(dir=folder)
        game = Game(args, xserver, run, env={"SDL_AUDIO_DRIVER": driver})
        started = time.monotonic()
        game.wait_for_title()
        game.click(PLAY)
        game.wait_for_play()
        game.click(EMPTY_FIELD[0])
        game.key("m")
        quit_from_play(game)
        check(game.lines("err") == [], f"{driver}: nothing on stderr: {game.lines('err')}")
        check(game.lines() == [], f"{driver}: nothing on stdout: {game.lines()}")
        print(f"{driver}: splash to quit in {time.monotonic() - started:.1f} s")


# The title's five buttons, inside their borders: opaque, so what they show is the text alone.
def title_buttons(game):
    return [game.crop(x - 136, y - 18, 272, 36) for x, y in TITLE_BUTTONS]


# --- Languages ------------------------------------------------------------------------------

def language_environment(lang):
    """A desktop session in the language `lang` names, and no other setting that would say one."""
    env = {"LANG": lang}
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env[name] = ""
    return env


def title_in(args, xserver, folder, lang, settings=None, exe=None):
    """The title's buttons of a game started in `lang` (with a settings file of `settings`, if
    given), from a fresh folder of its own; the game is left running."""
    os.makedirs(folder)
    if settings is not None:
        seed(folder, settings, name="settings.txt")
    game = Game(args, xserver, folder, exe=exe, env=language_environment(lang))
    game.wait_for_title()
    # The pointer where it shades no button, wherever the game before left it.
    game._run("xdotool", "mousemove", "--window", game.window, "5", "535")
    game.wait_for_pixel(480, 230, lambda c: c == (255, 224, 235), "PLAY is not in its plain shade")
    return game, title_buttons(game)


def language_from_system(args, xserver, folder):
    """A desktop in German starts the game in German, and its streams stay English; the same
    game chosen German in its settings looks the same; an English desktop's title is the one an
    English player has always had, pixel for pixel (with --reference: the build before the
    languages)."""
    german, german_buttons = title_in(args, xserver, os.path.join(folder, "de"), "de_DE.UTF-8")
    german.screenshot("title-de")
    german.click(PLAY)
    german.wait_for_play()
    german.click(SAVE)
    german.wait_for_line("Saved slot 1!", 3)
    quit_from_play(german)
    check(german.wait_exit() == 0, "exit status")
    check(german.lines("err") == [], f"stderr: {german.lines('err')}")

    chosen, chosen_buttons = title_in(args, xserver, os.path.join(folder, "chosen"), "C", settings="language=de\n")
    chosen.key("Escape")
    chosen.wait_exit()
    check(chosen_buttons[0] == german_buttons[0], "the German desktop's PLAY is the German PLAY")

    english, english_buttons = title_in(args, xserver, os.path.join(folder, "en"), "en_US.UTF-8")
    english.screenshot("title-en")
    english.key("Escape")
    english.wait_exit()
    check(english_buttons[0] != german_buttons[0], "PLAY in German is not PLAY in English")
    plain, plain_buttons = title_in(args, xserver, os.path.join(folder, "plain"), "C")
    plain.key("Escape")
    plain.wait_exit()
    check(english_buttons == plain_buttons, "an English desktop's title is the title in English")
    if args.reference:
        reference_exe = os.path.join(folder, "reference-pulpsling")
        shutil.copy2(args.reference, reference_exe)
        before, before_buttons = title_in(args, xserver, os.path.join(folder, "before"), "en_US.UTF-8",
                                          exe=reference_exe)
        before.key("Escape")
        before.wait_exit()
        check(english_buttons == before_buttons, "the English title is pixel for pixel the reference build's")
    else:
        print("language_from_system: no --reference build given; compared with the game's own English")


def chown_tree(path, user):
    entry = pwd.getpwnam(user)
    for root, dirs, files in os.walk(path):
        for name in [root] + [os.path.join(root, n) for n in dirs + files]:
            # Never through a link: one pointing out of the tree (Wine's drive Z: is a link to
            # "/") would hand its target to the user.
            os.chown(name, entry.pw_uid, entry.pw_gid, follow_symlinks=False)


def release(args, xserver, folder):
    """The unpacked release where it lies, run by "nobody", who cannot read the builder's
    libraries: first from a folder the player owns (saves beside the program), then from the same
    folder owned by root (saves in the player's data folder, said once on stdout, and the save
    beside the program read, never written). With
    --reference, the title's buttons are compared pixel for pixel with the developer build's."""
    exe = os.path.abspath(args.exe)
    program_folder = os.path.dirname(exe)
    home = os.path.join(folder, "home")
    os.makedirs(home)
    os.chmod(folder, 0o755)
    chown_tree(home, "nobody")

    chown_tree(program_folder, "nobody")
    # A player whose home folder does not exist (as nobody's): the saves go beside the program,
    # and the audio libraries, which look there for their settings, say nothing either.
    game = Game(args, xserver, program_folder, exe=exe, user="nobody", home="/nonexistent")
    game.wait_for_title()
    game.screenshot("release-title")
    buttons = title_buttons(game)
    game.key("Escape")
    check(game.wait_exit() == 0, "exit status")
    check(game.lines("err") == [], f"nothing on stderr: {game.lines('err')}")
    check(game.lines() == [], f"nothing on stdout: {game.lines()}")
    check(game.save() == FRESH_SAVE, f"a fresh save beside the program: {game.save()!r}")

    # The same folder, now owned by root, with the player's save from before still in it.
    beside = os.path.join(program_folder, "saves", "save.dat")
    earned = "PULPSLING_SAVE_1\n42\n0\n0\n" + "0\n" * 8
    with open(beside, "w") as f:
        f.write(earned)
    chown_tree(program_folder, "root")
    os.chmod(program_folder, 0o755)
    beside_before = sorted(os.listdir(os.path.join(program_folder, "saves")))  # the save, and its record
    game = Game(args, xserver, program_folder, exe=exe, user="nobody", home=home)
    game.wait_for_title()
    game.key("Escape")
    check(game.wait_exit() == 0, "exit status from a read-only folder")
    saves = os.path.join(home, ".local", "share", "pulpsling", "saves")
    check(game.lines("err") == [], f"nothing on stderr: {game.lines('err')}")
    check(game.lines() == [f"The game's folder cannot be written; saving in {saves}",
                           "Save loaded! Points: 42, helpers: 0, speed upgrades: 0",
                           f"Loaded {beside} without changing it; this slot is saved in {saves}"],
          f"where the saves go, and the save beside the program loaded: {game.lines()}")
    with open(os.path.join(saves, "save.dat")) as f:
        check(f.read() == earned, "the player's points saved in their data folder")
    with open(beside) as f:
        check(f.read() == earned, "the save beside the program left as it was")
    check(sorted(os.listdir(os.path.join(program_folder, "saves"))) == beside_before,
          f"nothing written beside the program: {os.listdir(os.path.join(program_folder, 'saves'))}")

    if not args.reference:
        print("release: no --reference build given; the title's pixels were not compared")
        return
    reference_folder = os.path.join(folder, "reference")
    os.makedirs(reference_folder)
    reference_exe = os.path.join(reference_folder, "pulpsling")
    shutil.copy2(args.reference, reference_exe)
    reference = Game(args, xserver, reference_folder, exe=reference_exe)
    reference.wait_for_title()
    reference.screenshot("reference-title")
    expected = title_buttons(reference)
    reference.key("Escape")
    check(reference.wait_exit() == 0, "the reference build's exit status")
    for (x, y), got, want in zip(TITLE_BUTTONS, buttons, expected):
        check(len(got) == len(want) > 0, "could not read the buttons' pixels")
        differing = sum(1 for i in range(0, len(got), 3) if got[i:i + 3] != want[i:i + 3])
        check(differing == 0, f"the title button at ({x}, {y}) differs from the developer build's "
                              f"in {differing} pixels (see the release-title and reference-title screenshots)")
    print("release: the title's buttons are pixel-identical to the developer build's")


def dense_display(args, xserver, folder):
    """On a display at 200 % (X11's scale as SDL reads it, here from SDL_VIDEO_X11_SCALING_FACTOR)
    the window opens at 1920 by 1080 pixels, which are the same 960 by 540 of layout: every
    button stands at twice its place and size, and a click there works."""
    game = Game(args, xserver, folder, env={"SDL_VIDEO_X11_SCALING_FACTOR": "2"})
    geometry = game._run("xdotool", "getwindowgeometry", game.window).stdout
    check("Geometry: 1920x1080" in geometry, f"a window of 1920 by 1080 pixels: {geometry!r}")
    position = re.search(r"Position: (\d+),(\d+)", geometry)
    check(position, f"the window's place: {geometry!r}")
    game.origin = (int(position.group(1)), int(position.group(2)))
    game.wait_for_title()
    game._run("xdotool", "mousemove", "0", "0")  # off the window: no button shaded
    pink = (255, 224, 235)
    # PLAY spans 340 to 620 across and 226.8 to 270.8 down in layout units.
    game.wait_for_pixel(2 * 480, 2 * 248, lambda c: c == pink, "PLAY at twice its place")
    game.screenshot("dense-title")
    check(game.pixel(2 * 340 + 4, 2 * 262) == pink and game.pixel(2 * 620 - 4, 2 * 262) == pink,
          "PLAY twice as wide")
    check(game.pixel(2 * 340 - 4, 2 * 262) != pink and game.pixel(2 * 620 + 4, 2 * 262) != pink,
          "and no wider")
    game.click((2 * PLAY[0], 2 * PLAY[1]))
    game.wait_for_pixel(2 * 850, 2 * 20, lambda c: c == pink, "the play screen did not come up")
    game.screenshot("dense-play")
    game.click((2 * MENU[0], 2 * MENU[1]))
    game.wait_for_pixel(2 * QUIT[0], 2 * QUIT[1], lambda c: c == pink, "the pause menu did not come up")
    game.click((2 * QUIT[0], 2 * QUIT[1]))
    check(game.wait_exit() == 0, "exit status")
    check(game.lines("err") == [], f"nothing on stderr: {game.lines('err')}")


def longest_run(raw, colour):
    """The longest run of pixels of `colour` in raw RGB bytes."""
    longest = run = 0
    for i in range(0, len(raw) - 2, 3):
        run = run + 1 if raw[i:i + 3] == colour else 0
        longest = max(longest, run)
    return longest


def play_button_size(game, rect, scale):
    """How many pixels across and down PLAY's face is, read along a row and a column just inside
    its outline, from its place in layout units and the pixels a unit has."""
    x, y, w, h = (round(v * scale) for v in rect)
    margin = round(5 * scale)
    pink = bytes((255, 224, 235))
    across = longest_run(game.crop(x - margin, y + margin, w + 2 * margin, 1), pink)
    down = longest_run(game.crop(x + margin, y - margin, 1, h + 2 * margin), pink)
    return across, down


def ui_fit(args, xserver, folder):
    """UI SIZE FIT in a 1920 by 1080 window (fullscreen on a 1080p screen, under a window manager):
    the window holds the 960 by 540 layout the game opens at, drawn at 2 pixels a unit, so PLAY is
    twice the size it is at the normal size in the same window, and a click on it starts play."""
    os.makedirs(os.path.join(folder, "saves"))
    settings = os.path.join(folder, "saves", "settings.txt")
    sizes = {}
    with window_manager(xserver):
        # PLAY spans 0.5 w - 140 to 0.5 w + 140 across and 0.42 h to 0.42 h + 44 down, in units.
        for ui, layout, scale in (("normal", (1920, 1080), 1), ("fit", (960, 540), 2)):
            with open(settings, "w") as f:
                f.write(f"sound=on\nvolume=100\nslot=1\nfullscreen=on\nui={ui}\n")
            game = Game(args, xserver, folder)
            game.wait_for_title()
            geometry = game._run("xdotool", "getwindowgeometry", game.window).stdout
            check("Geometry: 1920x1080" in geometry, f"the window fills the screen: {geometry}")
            game._run("xdotool", "mousemove", "0", "0")  # off the buttons: none shaded
            play = (layout[0] * 0.5 - 140, layout[1] * 0.42, 280, 44)
            middle = (round((play[0] + 140) * scale), round((play[1] + 22) * scale))
            game.wait_for_pixel(middle[0] + 100 * scale, middle[1], lambda c: c == (255, 224, 235),
                                f"PLAY where the layout puts it at {ui}")
            sizes[ui] = play_button_size(game, play, scale)
            game.screenshot(f"ui-{ui}-title")
            if ui == "normal":
                game.key("Escape")
                check(game.wait_exit() == 0, "exit status")
                continue
            game.click(middle)
            game.wait_for_pixel(2 * 850, 2 * 20, lambda c: c == (255, 224, 235),
                                "the play screen did not come up at twice its size")
            game.screenshot("ui-fit-play")
            game.click((2 * MENU[0], 2 * MENU[1]))
            game.wait_for_pixel(2 * QUIT[0], 2 * QUIT[1], lambda c: c == (255, 224, 235),
                                "the pause menu did not come up")
            game.click((2 * QUIT[0], 2 * QUIT[1]))
            check(game.wait_exit() == 0, "exit status")
            check(game.lines("err") == [], f"nothing on stderr: {game.lines('err')}")
    print(f"ui_fit: PLAY's face {sizes['normal']} pixels at normal, {sizes['fit']} at fit")
    (normal_w, normal_h), (fit_w, fit_h) = sizes["normal"], sizes["fit"]
    check(normal_w > 250 and normal_h > 35, f"PLAY measured at normal: {sizes['normal']}")
    # The outline is a unit wide, so the face inside it is twice as large give or take a pixel.
    check(abs(fit_w - 2 * normal_w) <= 2 and abs(fit_h - 2 * normal_h) <= 2,
          f"PLAY twice its normal size: {sizes}")
    with open(settings) as f:
        check("ui=fit\n" in f.read(), "the choice kept")


def take_wayland_screenshot(env, folder):
    """The compositor's output as a file, or None while it cannot be taken."""
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    subprocess.run(["weston-screenshooter"], cwd=folder, env=env, capture_output=True, timeout=10)
    shots = os.listdir(folder)
    return os.path.join(folder, shots[0]) if shots else None


def button_pixels(path):
    """How many pixels of a screenshot have the colour of the title's buttons."""
    pink = "rgb(255,224,235)"
    out = subprocess.run(["convert", path, "-fill", "black", "+opaque", pink, "-fill", "white", "-opaque", pink,
                          "-format", "%[fx:round(mean*w*h)]", "info:"], capture_output=True, text=True, timeout=10)
    return int(out.stdout) if out.returncode == 0 and out.stdout.strip().isdigit() else 0


def wayland_title(args, xserver, folder):
    """Under a headless Wayland compositor (weston's desktop shell) and no X display, the game
    comes up natively and reaches the title, and a polite end (SIGTERM, as a session's logout
    sends) quits cleanly."""
    under_weston(args, folder, scale=1)


def wayland_dense(args, xserver, folder):
    """The same with weston's output at a scale of 2: the window is 960 by 540 points drawn at
    2 pixels a point, so the title's buttons cover four times the pixels."""
    under_weston(args, folder, scale=2)


def under_weston(args, folder, scale):
    runtime = os.path.join(folder, "runtime")
    shots = os.path.join(folder, "shots")
    os.makedirs(runtime, mode=0o700)
    os.makedirs(shots)
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "SDL_VIDEODRIVER", "SDL_VIDEO_DRIVER", "SDL_RENDER_DRIVER", "LD_LIBRARY_PATH")}
    env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="wayland-pulpsling")
    weston = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--use-pixman", "--width=1280",
         "--height=720", f"--scale={scale}", "--socket=wayland-pulpsling", "--idle-time=0", "--debug"],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 15
        while not os.path.exists(os.path.join(runtime, "wayland-pulpsling")):
            check(time.monotonic() < deadline and weston.poll() is None, "weston did not start")
            time.sleep(0.1)
        exe = os.path.join(folder, "pulpsling")
        shutil.copy2(args.exe, exe)
        game = subprocess.Popen([exe], cwd=folder, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        seen_title = False
        covered = 0
        deadline = time.monotonic() + 20
        # The title's five buttons are 280 by 44 points each (their fill a little less).
        least, most = 5 * 270 * 40 * scale * scale, 5 * 280 * 44 * scale * scale
        while time.monotonic() < deadline and not seen_title:
            if game.poll() is not None:
                raise Failure(f"the game ended: status {game.poll()}, stderr {game.stderr.read()!r}")
            shot = take_wayland_screenshot(env, shots)
            covered = button_pixels(shot) if shot is not None else 0
            seen_title = covered >= least
            if seen_title and args.screens:
                os.makedirs(args.screens, exist_ok=True)
                shutil.copy(shot, os.path.join(args.screens, f"wayland-title-{scale}.png"))
            time.sleep(0.3)
        check(seen_title, f"the title never showed under Wayland at a scale of {scale}: {covered} button pixels")
        check(covered <= most, f"the buttons at a scale of {scale} cover {covered} pixels, more than {most}")
        game.send_signal(signal.SIGTERM)
        out, err = game.communicate(timeout=15)
        check(game.returncode == 0, f"exit status {game.returncode}")
        check(err == "", f"nothing on stderr: {err!r}")
        with open(os.path.join(folder, "saves", "save.dat")) as f:
            check(f.read() == FRESH_SAVE, "a fresh save on the way out")
    finally:
        weston.terminate()
        weston.wait(timeout=10)


SCENARIOS = {f.__name__: f for f in (first_run, language_from_system, hire_kid, damaged_saves, trusted_saves, splash_ignores_input,
                                     close_during_splash, save_slots, kill_while_saving, two_copies, failed_flush,
                                     closed_output, release, wayland_title, sound_in_play, sound_of_a_point,
                                     sound_settings, sound_late_game, quiet_without_audio, seen_on_screen,
                                     folder_moved, unlisted_folder, leftover_temporaries, huge_files,
                                     dense_display, wayland_dense, quit_while_starting, linked_saves,
                                     full_disk, fullscreen_start, keys_only, title_lines_in_order,
                                     closed_streams, frozen_sound_server, restarted_sound_server, hang_up,
                                     record_kept, ui_fit)}


# What a scenario needs beyond Xvfb, xdotool and ImageMagick; tests/CMakeLists.txt registers
# each scenario of SCENARIOS once (e2e.py --list), where its tools are found.
NEEDS = {"wayland_title": ("weston", "weston-screenshooter"), "wayland_dense": ("weston", "weston-screenshooter"),
         "frozen_sound_server": ("pulseaudio", "pactl", "parec"),
         "restarted_sound_server": ("pulseaudio", "pactl", "parec")}
RUN_ELSEWHERE = {"release": "scripts/check-linux-release.sh"}


def listed():
    """One line a scenario CTest runs: its name, then the programs it needs."""
    return [" ".join([name, *NEEDS.get(name, ())]) for name in sorted(SCENARIOS) if name not in RUN_ELSEWHERE]


def check_registered(registered):
    """Fails, naming them, when scenarios would not run: not registered (their tools missing)."""
    missing = [line for line in listed() if line.split()[0] not in registered]
    for line in missing:
        name, *tools = line.split()
        print(f"the scenario {name} is not registered: it needs {', '.join(tools) or 'nothing more'}")
    return 1 if missing else 0


def main():
    if sys.argv[1:2] == ["--list"]:
        print("\n".join(listed()))
        return 0
    if sys.argv[1:2] == ["--check-registered"]:
        return check_registered(set(sys.argv[2].split(";")) if len(sys.argv) > 2 else set())
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    parser.add_argument("--exe", required=True)
    parser.add_argument("--close-window")
    parser.add_argument("--flush-fault", help="tests/tools/folder_flush_fault.c, built")
    parser.add_argument("--timed-click", help="tests/e2e/timed_click.c, built")
    parser.add_argument("--hold-display", help="tests/e2e/hold_display.c, built")
    parser.add_argument("--preview-fault", help="tests/tools/preview_fault.c, built")
    parser.add_argument("--screens")
    parser.add_argument("--reference", help="the developer build, for the release's pixel comparison")
    args = parser.parse_args()
    # Room for a window at 200 % within the 90 % of the desktop the game allows itself.
    xserver = XServer({"dense_display": "2560x1440", "fullscreen_start": "1920x1080",
                       "ui_fit": "1920x1080"}.get(args.scenario, "960x540"))
    folder = tempfile.mkdtemp(prefix="pulpsling-e2e-")
    try:
        SCENARIOS[args.scenario](args, xserver, folder)
    except Failure as failure:
        print(f"FAILED {args.scenario}: {failure}")
        return 1
    finally:
        xserver.stop()
        shutil.rmtree(folder, ignore_errors=True)
    print(f"passed {args.scenario}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
