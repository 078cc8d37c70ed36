"""How each of the game's sounds is made.

A recipe takes the number of frames it must fill, the sample rate and a
random.Random, and returns one list of floats per channel. A sound may run
short or long; the caller fits it to its frame count.
"""

from sound_dsp import (Resonator, apply_envelope, bell, breakpoints, buzz,
                       crackle, decay_envelope, echo, filtered, mix_at, mix_into,
                       noise, normalise, oscillator, pan, reverb, seconds_to_samples,
                       silence, soft_clip, swept, wander)


def reset_chime(n, rate, rng):
    """Two bell strokes, a fifth apart, from left to right: the flies go home."""
    left, right = silence(n), silence(n)
    for start, freq, place in ((0.0, 783.99, -0.45), (0.075, 1174.66, 0.45)):
        l, r = pan(bell(freq, 0.3, rate, 0.09), place)
        mix_at(left, l, start, rate)
        mix_at(right, r, start, rate)
    return [left, right]


def bite(rate, rng, pitch):
    """One snap of the jaws: a falling thump under a crunch."""
    n = seconds_to_samples(0.14, rate)
    thump = oscillator(breakpoints(n, rate, [(0.0, pitch), (0.09, pitch / 3)]), rate, "sine")
    thump = apply_envelope(thump, decay_envelope(n, rate, 0.045, 0.002))
    crunch = filtered(noise(n, rng), "bandpass", 1700, rate, 1.1)
    grains = crackle(n, rate, rng, 400)
    crunch = apply_envelope(crunch, [g * e for g, e in zip(grains, decay_envelope(n, rate, 0.04, 0.001))])
    return mix_into(thump, crunch, gain=1.6)


def squelch(rate):
    """A wet, falling slurp through a resonant filter that closes."""
    seconds = 0.2
    n = seconds_to_samples(seconds, rate)
    tone = oscillator(breakpoints(n, rate, [(0.0, 260), (seconds, 70)]), rate, "saw")
    tone = swept(tone, "lowpass", breakpoints(n, rate, [(0.0, 2200), (seconds, 250)]), rate, q=4)
    return apply_envelope(tone, decay_envelope(n, rate, 0.06, 0.015))


def spider_kill(n, rate, rng):
    out = silence(n)
    mix_at(out, bite(rate, rng, 220), 0.0, rate)
    mix_at(out, bite(rate, rng, 180), 0.15, rate)
    mix_at(out, squelch(rate), 0.29, rate, 0.7)
    return [out]


# A deep "ah": (frequency, bandwidth) of each formant of the demon's voice.
DEMON_FORMANTS = ((600, 90), (1000, 110), (2400, 160), (3300, 250))


def laugh_syllables():
    """(start, length, first pitch, last pitch, loudness) of each "ha"."""
    syllables = [(0.10, 0.75, 150, 105, 1.0)]  # the opening "HAAH"
    for k in range(10):  # ever slower and lower
        syllables.append((1.0 + 0.25 * k + 0.006 * k * k, 0.16, 150 - 6 * k, 135 - 6 * k, 0.95 - 0.03 * k))
    syllables.append((4.0, 1.4, 125, 68, 0.9))  # the long last "haaaah"
    return syllables


def laugh_curves(n, rate):
    """The voice's pitch, voicing and breath curves over the whole laugh."""
    pitch, voice, breath = [100.0] * n, silence(n), silence(n)
    for start, length, first, last, loud in laugh_syllables():
        begin, m = seconds_to_samples(start, rate), seconds_to_samples(length, rate)
        # the breath of the "h" comes first, the vowel a moment later
        voicing = breakpoints(m, rate, [(0.0, 0.0), (0.03, 0.0), (0.07, 1.0), (length - 0.07, 0.85), (length, 0.0)])
        aspiration = breakpoints(m, rate, [(0.0, 0.0), (0.012, 0.9), (0.05, 0.3), (length, 0.05)])
        for j in range(min(m, n - begin)):
            pitch[begin + j] = first + (last - first) * j / m
            voice[begin + j] = loud * voicing[j]
            breath[begin + j] = loud * aspiration[j]
    return pitch, voice, breath


def demon_laugh(n, rate, rng):
    """A formant-synthesised laugh an octave-growl deep, in a cavern."""
    pitch, voice, breath = laugh_curves(n, rate)
    vibrato = oscillator([5.5] * n, rate, "sine")
    jitter = wander(n, rate, rng, 30.0, 0.015)
    freqs = [p * (1 + 0.025 * v + j) for p, v, j in zip(pitch, vibrato, jitter)]
    growl = oscillator([f / 2 for f in freqs], rate, "saw")  # phase-locked octave below
    glottis = filtered([s + 0.45 * g for s, g in zip(oscillator(freqs, rate, "saw"), growl)],
                       "lowpass", 1500, rate)
    hiss = noise(n, rng)
    tract = [Resonator(f, bw, rate) for f, bw in DEMON_FORMANTS]
    out = []
    for g, v, h, b in zip(glottis, voice, hiss, breath):
        x = g * v + 0.5 * h * b
        for formant in tract:
            x = formant.step(x)
        out.append(x)
    out = soft_clip(normalise(out), 1.3)
    return [reverb(echo(out, rate, 0.21, 0.3, 1400, 0.0), rate, 1.8, 0.3)]


def pistol(rate, rng):
    """The starter's shot: a sharp crack over a short boom."""
    n = seconds_to_samples(0.5, rate)
    crack = apply_envelope(filtered(noise(n, rng), "highpass", 700, rate), decay_envelope(n, rate, 0.01, 0.0005))
    boom = apply_envelope(filtered(noise(n, rng), "lowpass", 300, rate), decay_envelope(n, rate, 0.07, 0.001))
    return soft_clip(mix_into(crack, boom, gain=2.5), 1.5)


def bugle_note(freq, seconds, rate):
    """A brassy note: brighter while it is loud."""
    n = seconds_to_samples(seconds, rate)
    env = breakpoints(n, rate, [(0.0, 0.0), (0.025, 1.0), (0.06, 0.8), (seconds - 0.06, 0.7), (seconds, 0.0)])
    vibrato = oscillator([5.5] * n, rate, "sine")
    tone = oscillator([freq * (1 + 0.004 * v) for v in vibrato], rate, "saw")
    tone = swept(tone, "lowpass", [500 + 3500 * e for e in env], rate)
    return apply_envelope(tone, env)


# (start, frequency, length) of the call to the race: G C E G.
BUGLE_CALL = ((0.30, 392.00, 0.16), (0.48, 523.25, 0.16), (0.66, 659.25, 0.16), (0.84, 783.99, 1.0))


def starter(n, rate, rng):
    mono = silence(n)
    mix_into(mono, pistol(rate, rng))
    for start, freq, length in BUGLE_CALL:
        mix_at(mono, bugle_note(freq, length, rate), start, rate, 0.55)
    # slightly different rooms left and right give the shot some width
    return [reverb(mono, rate, size, 0.22) for size in (1.0, 1.13)]


# Each fly has its own wing pitch and its own note of a pentatonic scale.
FLY_BUZZ_HZ = (165, 190, 215, 245, 280, 320)
FLY_NOTE_HZ = (523.25, 587.33, 659.25, 783.99, 880.00, 1046.50)


def fly_cue(number):
    """The winner's cue of fly number: it buzzes past, then rings its note twice."""
    def recipe(n, rate, rng):
        seconds = n / rate
        wings = FLY_BUZZ_HZ[number - 1]
        closest = rng.uniform(0.35, 0.55)  # when the fly passes nearest
        pitch = breakpoints(n, rate, [(0.0, 0.93 * wings), (closest, 1.07 * wings),
                                      (closest + 0.35, 0.9 * wings), (seconds, 0.86 * wings)])
        loudness = breakpoints(n, rate, [(0.0, 0.0), (0.12, 0.6), (closest, 1.0),
                                         (closest + 0.45, 0.3), (seconds, 0.0)])
        out = apply_envelope(buzz(n, rate, rng, pitch), loudness)
        note = FLY_NOTE_HZ[number - 1]
        for start, ratio in ((0.55, 1.0), (0.72, 2.0)):
            mix_at(out, bell(note * ratio, seconds - start, rate, 0.22), start, rate, 0.45)
        return [out]
    return recipe


def snare_stroke(rate, rng):
    n = seconds_to_samples(0.16, rate)
    body = mix_into(oscillator([185.0] * n, rate, "sine"), oscillator([330.0] * n, rate, "sine"), gain=0.5)
    body = apply_envelope(body, decay_envelope(n, rate, 0.022, 0.001))
    wires = filtered(filtered(noise(n, rng), "highpass", 1800, rate), "lowpass", 7000, rate)
    wires = apply_envelope(wires, decay_envelope(n, rate, 0.05, 0.001))
    return mix_into(body, wires, gain=0.8)


def bass_drum(rate):
    n = seconds_to_samples(0.6, rate)
    tone = oscillator(breakpoints(n, rate, [(0.0, 110), (0.15, 45)]), rate, "sine")
    return apply_envelope(tone, decay_envelope(n, rate, 0.2, 0.002))


def crash_cymbal(rate, rng):
    n = seconds_to_samples(1.15, rate)
    shimmer = filtered(noise(n, rng), "highpass", 4500, rate)
    return apply_envelope(shimmer, decay_envelope(n, rate, 0.8, 0.002))


ROLL_SECONDS = 2.4


def drum_roll(n, rate, rng):
    """A snare roll that swells and quickens, then a crash: a new high score."""
    out = silence(n)
    strokes = [snare_stroke(rate, rng) for _ in range(6)]
    t, k = 0.0, 0
    while t < ROLL_SECONDS:
        swell = t / ROLL_SECONDS
        hand = 1.0 if k % 2 == 0 else 0.82  # the leading hand hits harder
        mix_at(out, rng.choice(strokes), t + rng.uniform(0.0, 0.004), rate, (0.2 + 0.8 * swell ** 1.5) * hand * 0.6)
        t += 1 / (17 + 9 * swell)
        k += 1
    finale = ROLL_SECONDS + 0.05
    mix_at(out, snare_stroke(rate, rng), finale, rate)
    mix_at(out, bass_drum(rate), finale, rate)
    mix_at(out, crash_cymbal(rate, rng), finale, rate, 0.5)
    return [reverb(out, rate, 1.0, 0.15)]
