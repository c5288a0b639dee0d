#!/usr/bin/env python3
"""Makes the game's sound effects from a few parameters each, as render-art.py makes its pictures.

Writes assets/files/sounds/<name>.wav: 16-bit mono at 22050 Hz, each peaking at half of full
scale, so that a few playing together stay far from clipping. The output depends only on this
file (the noise comes from a fixed seed): running it again rewrites the same bytes.

    python3 scripts/synth-sounds.py [OUTPUT_FOLDER]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 0.5


def seconds(n):
    return int(n * RATE)


def envelope(i, length, attack, decay_power):
    """A quick rise over `attack` seconds, then a fall to nothing at the end."""
    t = i / RATE
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    fall = (1.0 - i / length) ** decay_power
    return rise * fall


def one_pole_lowpass(samples, cutoff):
    a = math.exp(-2.0 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for x in samples:
        y = (1 - a) * x + a * y
        out.append(y)
    return out


def noise(length, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(length)]


def tone(freq_at, length, shape=math.sin):
    """A tone whose frequency follows freq_at(t), by integrating the phase."""
    out, phase = [], 0.0
    for i in range(length):
        phase += 2.0 * math.pi * freq_at(i / RATE) / RATE
        out.append(shape(phase))
    return out


def soft_square(phase):
    return math.tanh(2.5 * math.sin(phase)) / math.tanh(2.5)


def mix(*layers):
    length = max(len(layer) for layer, _ in layers)
    out = [0.0] * length
    for layer, gain in layers:
        for i, x in enumerate(layer):
            out[i] += gain * x
    return out


def shaped(samples, attack, decay_power):
    n = len(samples)
    return [x * envelope(i, n, attack, decay_power) for i, x in enumerate(samples)]


def notes(freqs, each, gap, shape=math.sin):
    """Notes one after another, each ringing down, as a small chime."""
    out = []
    for k, f in enumerate(freqs):
        start = seconds(k * (each + gap))
        n = seconds(each * 1.8)
        note = shaped(tone(lambda t, f=f: f, n, shape), 0.004, 2.2)
        out.extend([0.0] * max(0, start + n - len(out)))
        for i, x in enumerate(note):
            out[start + i] += x
    return out


def throw():
    # A short rising whoosh: filtered noise under a quick upward glide.
    n = seconds(0.16)
    whoosh = one_pole_lowpass(noise(n, 1), 2400)
    glide = tone(lambda t: 320 + 2600 * t, n)
    return shaped(mix((whoosh, 1.0), (glide, 0.25)), 0.03, 1.6)


def stick():
    # A wet splat on Yorl: a falling thump and a burst of darker noise.
    n = seconds(0.22)
    thump = shaped(tone(lambda t: 190 * math.exp(-9 * t) + 70, n), 0.002, 2.5)
    squelch = shaped(one_pole_lowpass(noise(n, 2), 1500), 0.004, 3.0)
    return mix((thump, 0.9), (squelch, 0.8))


def ground():
    # A softer, duller landing on the grass.
    n = seconds(0.18)
    thud = shaped(tone(lambda t: 110 * math.exp(-6 * t) + 50, n), 0.003, 2.8)
    dust = shaped(one_pole_lowpass(noise(n, 3), 700), 0.006, 3.5)
    return mix((thud, 1.0), (dust, 0.6))


def munch():
    # Two quick chomps, the second a little lower.
    out = []
    for k, (freq, seed) in enumerate(((260, 4), (210, 5))):
        start = seconds(0.11 * k)
        n = seconds(0.09)
        body = tone(lambda t, f=freq: f * (1 - 1.5 * t), n, soft_square)
        crunch = one_pole_lowpass(noise(n, seed), 3000)
        chomp = shaped(mix((body, 0.6), (crunch, 0.7)), 0.004, 2.0)
        out.extend([0.0] * max(0, start + n - len(out)))
        for i, x in enumerate(chomp):
            out[start + i] += x
    return out


def purchase():
    # A bright two-note coin.
    return notes([988, 1319], 0.07, 0.0, soft_square)


def press():
    # A short, soft click.
    n = seconds(0.045)
    return shaped(tone(lambda t: 1400 - 6000 * t, n), 0.001, 3.0)


def new_save():
    # A rising three-note chime: C, E, G.
    return notes([523, 659, 784], 0.09, 0.01)


def milestone():
    # A bright fanfare, quicker and higher than the new save's chime: G, C, E, then a high G.
    return notes([784, 1047, 1319, 1568], 0.06, 0.0, soft_square)


EFFECTS = {
    "throw": throw,
    "stick": stick,
    "ground": ground,
    "munch": munch,
    "purchase": purchase,
    "press": press,
    "new-save": new_save,
    "milestone": milestone,
}


def normalised(samples):
    top = max(abs(x) for x in samples) or 1.0
    out = [x * PEAK / top for x in samples]
    # A few samples of fade at the very end, so a sound never stops on a click.
    tail = min(64, len(out))
    for i in range(tail):
        out[len(out) - tail + i] *= 1.0 - (i + 1) / tail
    return out


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, x)) * 32767))) for x in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "assets", "files", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in EFFECTS.items():
        write_wav(os.path.join(folder, name + ".wav"), normalised(make()))


if __name__ == "__main__":
    main()
