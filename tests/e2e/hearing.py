"""Listening to the game: SDL's disk audio driver writes what the game plays to a file, and
these helpers read it back as samples, find where each sound starts, tell which effect it is,
and say when each sample reached the (disk) audio device.

The device opens in SDL's default shape for the disk driver, 44.1 kHz stereo, in the float
format the game's stream asks for, in the game's 512-frame device buffers. The driver writes
through C's buffered I/O, which hands the file a few device buffers at a time; the timing below
takes that back out.
"""
import array
import os
import threading
import time
import wave

RATE = 44100
CHANNELS = 2
FRAME_BYTES = 4 * CHANNELS
DEVICE_FRAMES = 512
SILENT = 1e-5        # below this a sample counts as silence
GAP_FRAMES = 441     # 10 ms of silence separates two sounds
LIMITER_KNEE = 0.6   # the mixer's limiter passes what is below this unchanged (sound/mixer.h)

SOUND_FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "files", "sounds")
# The game's own gains (sound/effect.h), by the file each effect plays.
GAINS = {"throw": 0.9, "kid-throw": 0.2, "stick": 0.7, "ground": 0.5, "munch": 0.8, "purchase": 0.9,
         "press": 0.8, "new-save": 0.9, "milestone": 0.9}


def disk_audio_env(path):
    return {"SDL_AUDIO_DRIVER": "disk", "SDL_AUDIO_DISK_OUTPUT_FILE": path}


def is_disk_driver_notice(line):
    """SDL's disk driver announces itself on standard error; the game itself says nothing."""
    return line.startswith("ERROR: You are using the SDL disk i/o audio driver!") or \
        line.startswith("ERROR:  Writing to file [")


def templates():
    """Each effect's samples as the game has them (22050 Hz mono, -1..1)."""
    result = {}
    for name in ("throw", "stick", "ground", "munch", "purchase", "press", "new-save", "milestone"):
        with wave.open(os.path.join(SOUND_FOLDER, name + ".wav")) as w:
            data = array.array("h")
            data.frombytes(w.readframes(w.getnframes()))
            result[name] = [v / 32768.0 for v in data]
    return result


class Recorder:
    """Watches the output file grow, noting when each byte arrived; a file cut short (the device
    opened anew) starts the notes over."""

    def __init__(self, path):
        self.path = path
        self.notes = []  # (time, size), sizes increasing
        self.running = True
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()

    def _watch(self):
        last = -1
        while self.running:
            try:
                size = os.stat(self.path).st_size
            except FileNotFoundError:
                size = -1
            if size != last:
                now = time.monotonic()
                if size < last:
                    self.notes = []
                if size > 0:
                    self.notes.append((now, size))
                last = size
            time.sleep(0.0003)

    def stop(self):
        self.running = False
        self.thread.join()

    def left_channel(self):
        data = array.array("f")
        with open(self.path, "rb") as f:
            raw = f.read()
        data.frombytes(raw[: len(raw) - len(raw) % FRAME_BYTES])
        return data[0::CHANNELS]

    def device_time(self, frame):
        """When the device took the buffer holding `frame` (monotonic seconds), or None.

        C's I/O hands the file several device buffers at once, when its own buffer fills: the
        last of them was taken as the file grew, and each before it one device period earlier.
        The period is measured from the file's growth, as the driver's sleeps set it."""
        buffer_bytes = DEVICE_FRAMES * FRAME_BYTES
        end = (frame // DEVICE_FRAMES + 1) * buffer_bytes
        if len(self.notes) < 2:
            return None
        (t0, s0), (t1, s1) = self.notes[0], self.notes[-1]
        period = (t1 - t0) / (s1 - s0) * buffer_bytes if s1 > s0 else DEVICE_FRAMES / RATE
        for stamp, size in self.notes:
            if size >= end:
                return stamp - (size - end) // buffer_bytes * period
        return None


    def frame_at(self, moment):
        """The frame the device took at `moment` (monotonic seconds), or None: the inverse of
        device_time, from the file's growth."""
        buffer_bytes = DEVICE_FRAMES * FRAME_BYTES
        for stamp, size in self.notes:
            if stamp >= moment:
                return max(0, size - buffer_bytes) // FRAME_BYTES
        return None


def find_effect(samples, template, near, radius):
    """Where `template` best matches the samples within `radius` frames of `near`, even under
    other sounds playing at once: (frame, likeness, scale). The device plays at twice the
    effects' rate, so every other sample is compared. The match is sharp (two frames off lose
    much of it), so every other frame is tried, then the frames beside the best."""
    n = min(len(template), 1000)
    head = template[:n]
    energy_t = sum(t * t for t in head)

    def score(begin):
        heard = samples[begin: begin + 2 * n: 2]
        if begin < 0 or len(heard) < n:
            return (-1.0, 0.0)
        dot = sum(h * t for h, t in zip(heard, head))
        energy_h = sum(h * h for h in heard)
        return (dot / (energy_t * energy_h) ** 0.5 if energy_h > 0 else 0.0, dot / energy_t)

    best = max(range(near - radius, near + radius, 2), key=lambda b: score(b)[0])
    best = max(range(best - 1, best + 2), key=lambda b: score(b)[0])
    likeness, scale = score(best)
    return best, likeness, scale


def scale_among(samples, template, at, others):
    """The scale `template` plays at from frame `at` (as find_effect found it), with one of the
    effects in `others` that may play over it at once taken into account: of each other effect,
    at each shift that overlaps the compared stretch, the one that with the template best
    explains the samples (least squares of the two). The template's own scale where none
    explains more. Every other sample is compared, as in find_effect, and only those the
    mixer's limiter passed unchanged: where two sounds add up past its knee, it bends them."""
    n = min(len(template), 1000)
    heard = samples[at: at + 2 * n: 2]
    if len(heard) < n:
        return find_effect(samples, template, at, 1)[2]
    head = template[:n]
    kept = [k for k in range(n) if abs(heard[k]) < LIMITER_KNEE]
    mm = sum(head[k] ** 2 for k in kept)
    hm = sum(heard[k] * head[k] for k in kept)
    hh = sum(heard[k] ** 2 for k in kept)
    if mm == 0:
        return 0.0
    best_scale, best_left = hm / mm, hh - hm * hm / mm

    def fit(other, shift):  # the other effect starting `shift` compared samples after `at`
        part = [k for k in kept if shift <= k < shift + len(other)]
        if len(part) < 50:
            return None
        oo = sum(other[k - shift] ** 2 for k in part)
        mo = sum(head[k] * other[k - shift] for k in part)
        ho = sum(heard[k] * other[k - shift] for k in part)
        det = mm * oo - mo * mo
        if oo == 0 or det <= 1e-9 * mm * oo:
            return None
        a, b = (hm * oo - ho * mo) / det, (ho * mm - hm * mo) / det
        return (hh - a * hm - b * ho, a) if b > 0 else None

    for other in others:
        shifts = range(-len(other) + 50, n - 50, 4)
        fits = [(f, shift) for shift in shifts if (f := fit(other, shift)) is not None]
        if not fits:
            continue
        (left, scale), shift = min(fits)
        for fine in range(shift - 3, shift + 4):
            f = fit(other, fine)
            if f is not None and f[0] < left:
                left, scale = f
        if left < best_left:
            best_left, best_scale = left, scale
    return best_scale


class Sound:
    def __init__(self, start, end, peak):
        self.start, self.end, self.peak = start, end, peak
        self.name, self.scale, self.likeness = None, 0.0, 0.0

    def __repr__(self):
        return f"{self.name}@{self.start / RATE:.3f}s(x{self.scale:.3f}, {self.likeness:.2f})"


def find_sounds(samples):
    """Runs of sound separated by at least GAP_FRAMES of silence."""
    sounds, start, last, peak = [], None, None, 0.0
    for i, x in enumerate(samples):
        if abs(x) > SILENT:
            if start is None or i - last > GAP_FRAMES:
                if start is not None:
                    sounds.append(Sound(start, last, peak))
                start, peak = i, 0.0
            last = i
            peak = max(peak, abs(x))
    if start is not None:
        sounds.append(Sound(start, last, peak))
    return sounds


def name_sounds(samples, sounds, effects):
    """Names each sound after the effect whose start it matches best, with the scale it plays
    at (the effect's gain times the volume). The device plays at twice the effects' rate, so
    every other sample is compared."""
    for sound in sounds:
        best = (0.0, None, 0.0)
        for name, template in effects.items():
            # The first 90 ms or so, or as much as was heard before the game ended.
            n = min(len(template), 2000, (len(samples) - sound.start) // 2 - 4)
            for shift in range(-3, 4):
                begin = sound.start + shift
                if begin < 0 or n < 100:
                    continue
                heard = samples[begin: begin + 2 * n: 2]
                dot = sum(h * t for h, t in zip(heard, template))
                energy_t = sum(t * t for t in template[:n])
                energy_h = sum(h * h for h in heard)
                if energy_t == 0 or energy_h == 0:
                    continue
                likeness = dot / (energy_t * energy_h) ** 0.5
                if likeness > best[0]:
                    best = (likeness, name, dot / energy_t)
        sound.likeness, sound.name, sound.scale = best
        if sound.name == "throw" and sound.scale < 0.5:
            sound.name = "kid-throw"
    return sounds


def listen(recorder):
    samples = recorder.left_channel()
    return samples, name_sounds(samples, find_sounds(samples), templates())
