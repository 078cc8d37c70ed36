"""Small signal building blocks for the game's sound generator.

Signals are plain lists of floats in -1..1 at a given sample rate. Everything
random takes a random.Random so that every run makes the same sounds.
"""

import math


def silence(n):
    return [0.0] * n


def seconds_to_samples(seconds, rate):
    return int(round(seconds * rate))


def mix_into(target, signal, start=0, gain=1.0):
    """Adds signal into target from sample start on, cut at target's end."""
    end = min(len(target), start + len(signal))
    for i in range(max(0, start), end):
        target[i] += gain * signal[i - start]
    return target


def mix_at(target, signal, seconds, rate, gain=1.0):
    """Adds signal into target from the given time on."""
    return mix_into(target, signal, seconds_to_samples(seconds, rate), gain)


def scale(signal, gain):
    return [gain * s for s in signal]


def normalise(signal, peak=0.9):
    top = max((abs(s) for s in signal), default=0.0)
    return scale(signal, peak / top) if top > 0 else list(signal)


def fade(signal, fade_in, fade_out):
    """Raised-cosine fades at both ends, lengths in samples."""
    out = list(signal)
    n = len(out)
    for i in range(min(fade_in, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_in)
    for i in range(min(fade_out, n)):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_out)
    return out


def soft_clip(signal, drive=1.0):
    return [math.tanh(drive * s) for s in signal]


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def decay_envelope(n, rate, tau, attack=0.0):
    """Linear attack (seconds) into an exponential decay with time constant tau."""
    attack_n = max(1, seconds_to_samples(attack, rate))
    env = []
    for i in range(n):
        if i < attack_n:
            env.append(i / attack_n)
        else:
            env.append(math.exp(-(i - attack_n) / (tau * rate)))
    return env


def apply_envelope(signal, envelope):
    return [s * e for s, e in zip(signal, envelope)]


def breakpoints(n, rate, points):
    """A curve through (seconds, value) points, linear between them."""
    out = []
    k = 0
    for i in range(n):
        t = i / rate
        while k + 1 < len(points) - 1 and t > points[k + 1][0]:
            k += 1
        (t0, v0), (t1, v1) = points[k], points[min(k + 1, len(points) - 1)]
        if t <= t0 or t1 <= t0:
            out.append(v0)
        elif t >= t1:
            out.append(v1)
        else:
            out.append(v0 + (v1 - v0) * (t - t0) / (t1 - t0))
    return out


class Biquad:
    """Second-order filter with the usual audio-cookbook designs."""

    def __init__(self, kind, freq, rate, q=0.707):
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0
        self.kind = kind
        self.rate = rate
        self.q = q
        self.tune(freq)

    def tune(self, freq):
        w = 2 * math.pi * min(freq, 0.49 * self.rate) / self.rate
        cw, alpha = math.cos(w), math.sin(w) / (2 * self.q)
        if self.kind == "lowpass":
            b = [(1 - cw) / 2, 1 - cw, (1 - cw) / 2]
        elif self.kind == "highpass":
            b = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2]
        elif self.kind == "bandpass":
            b = [alpha, 0.0, -alpha]
        else:
            raise ValueError(self.kind)
        a0 = 1 + alpha
        self.b0, self.b1, self.b2 = (c / a0 for c in b)
        self.a1, self.a2 = -2 * cw / a0, (1 - alpha) / a0

    def step(self, x):
        y = (self.b0 * x + self.b1 * self.x1 + self.b2 * self.x2
             - self.a1 * self.y1 - self.a2 * self.y2)
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y

    def run(self, signal):
        return [self.step(s) for s in signal]


def filtered(signal, kind, freq, rate, q=0.707):
    return Biquad(kind, freq, rate, q).run(signal)


def swept(signal, kind, freqs, rate, q=0.707):
    """A filter whose corner follows freqs, one value per sample."""
    f = Biquad(kind, freqs[0], rate, q)
    out = []
    for s, fr in zip(signal, freqs):
        f.tune(fr)
        out.append(f.step(s))
    return out


class Resonator:
    """A formant resonator (unity gain at DC), as in cascade speech synthesis."""

    def __init__(self, freq, bandwidth, rate):
        t = 1.0 / rate
        self.c = -math.exp(-2 * math.pi * bandwidth * t)
        self.b = 2 * math.exp(-math.pi * bandwidth * t) * math.cos(2 * math.pi * freq * t)
        self.a = 1 - self.b - self.c
        self.y1 = self.y2 = 0.0

    def step(self, x):
        y = self.a * x + self.b * self.y1 + self.c * self.y2
        self.y2, self.y1 = self.y1, y
        return y


def oscillator(freqs, rate, shape, phase=0.0):
    """Runs a waveform over a per-sample frequency curve."""
    out = []
    for f in freqs:
        phase = (phase + f / rate) % 1.0
        if shape == "sine":
            out.append(math.sin(2 * math.pi * phase))
        elif shape == "saw":
            out.append(2 * phase - 1)
        elif shape == "square":
            out.append(1.0 if phase < 0.5 else -1.0)
        else:
            raise ValueError(shape)
    return out


def wander(n, rate, rng, speed, depth):
    """A slow random curve around 0, within about +-depth, changing speed times a second."""
    out = []
    value, target = 0.0, rng.uniform(-depth, depth)
    step = speed / rate
    for _ in range(n):
        value += (target - value) * step * 4
        if rng.random() < step:
            target = rng.uniform(-depth, depth)
        out.append(value)
    return out


def buzz(n, rate, rng, pitches, wobble=0.06):
    """A fly's wings: a bright sawtooth whose pitch (a curve, one value a
    sample) and loudness wander."""
    drift = wander(n, rate, rng, 6.0, wobble)
    flutter = oscillator([23.0] * n, rate, "sine", rng.random())
    freqs = [p * (1 + d + 0.01 * fl) for p, d, fl in zip(pitches, drift, flutter)]
    wings = oscillator(freqs, rate, "saw", rng.random())
    wings = filtered(filtered(wings, "highpass", 150, rate), "lowpass", 2800, rate)
    loud = wander(n, rate, rng, 4.0, 0.3)
    return [w * (0.85 + l) for w, l in zip(wings, loud)]


# A struck bell: (frequency ratio, gain, share of the decay time) of each partial.
BELL_PARTIALS = ((1.0, 1.0, 1.0), (2.0, 0.3, 0.6), (2.76, 0.22, 0.45), (5.4, 0.1, 0.25))


def bell(freq, seconds, rate, tau):
    n = seconds_to_samples(seconds, rate)
    out = silence(n)
    for ratio, gain, share in BELL_PARTIALS:
        tone = oscillator([freq * ratio] * n, rate, "sine")
        mix_into(out, apply_envelope(tone, decay_envelope(n, rate, tau * share, 0.002)), gain=gain)
    return out


def crackle(n, rate, rng, grains_per_second):
    """Random loudness held for a few milliseconds at a time: crunching."""
    out, value = [], 0.0
    chance = grains_per_second / rate
    for _ in range(n):
        if rng.random() < chance:
            value = rng.random() ** 2
        out.append(value)
    return out


def echo(signal, rate, delay, feedback, damping_hz, tail):
    """A feedback delay whose repeats get darker; tail extends the signal (seconds)."""
    d = max(1, seconds_to_samples(delay, rate))
    out = list(signal) + [0.0] * seconds_to_samples(tail, rate)
    line = [0.0] * d
    damp = Biquad("lowpass", damping_hz, rate)
    for i in range(len(out)):
        delayed = line[i % d]
        wet = damp.step(delayed)
        line[i % d] = out[i] + feedback * wet
        out[i] += feedback * wet
    return out


def reverb(signal, rate, size=1.0, mix=0.25):
    """A small Schroeder reverb: four combs into two all-passes."""
    combs = [0.0297, 0.0371, 0.0411, 0.0437]
    wet = [0.0] * len(signal)
    for c in combs:
        d = max(1, seconds_to_samples(c * size, rate))
        line = [0.0] * d
        for i, s in enumerate(signal):
            y = line[i % d]
            line[i % d] = s + 0.78 * y
            wet[i] += y / len(combs)
    for delay, gain in ((0.005, 0.7), (0.0017, 0.7)):
        d = max(1, seconds_to_samples(delay * size, rate))
        line = [0.0] * d
        for i, s in enumerate(wet):
            y = line[i % d]
            line[i % d] = s + gain * y
            wet[i] = y - gain * line[i % d]
    return [(1 - mix) * s + mix * w for s, w in zip(signal, wet)]


def pan(signal, position):
    """Constant-power pan; position runs from -1 (left) to 1 (right)."""
    angle = (position + 1) * math.pi / 4
    return scale(signal, math.cos(angle)), scale(signal, math.sin(angle))
