"""Sound synthesis: oscillators, envelopes, filters and space.

A sound is an array of samples at RATE: one-dimensional if mono, 2 x samples if stereo. Wherever a
frequency is asked for, it may be a number or an array with a value for each sample.
"""
import numpy as np
from scipy import fft, signal

RATE = 44100
HIGHEST_PARTIAL = 16000  # Hz; waves are built from the partials below it, so nothing aliases
TABLE_SIZE = 4096


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def hz(note):
    """The frequency of a MIDI note number."""
    return 440 * 2 ** ((note - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def cycles(t, frequency):
    return np.cumsum(np.broadcast_to(frequency, t.shape)) / RATE


def sine(t, frequency, phase=0):
    return np.sin(2 * np.pi * cycles(t, frequency) + phase)


def saw(t, frequency, start=0, step=1):
    """A sawtooth of every step-th partial, from the share `start` of its cycle."""
    partials = np.arange(1, min(HIGHEST_PARTIAL / np.max(frequency), TABLE_SIZE / 16), step).astype(int)
    spectrum = np.zeros(TABLE_SIZE // 2 + 1, complex)
    spectrum[partials] = -1j * TABLE_SIZE / np.pi / partials
    table = fft.irfft(spectrum)
    index, share = np.divmod((cycles(t, frequency) + start) * TABLE_SIZE, 1)
    index = index.astype(int)
    return table[index % TABLE_SIZE] * (1 - share) + table[(index + 1) % TABLE_SIZE] * share


def square(t, frequency):
    return saw(t, frequency, step=2) * 1.5


def saw_stack(t, frequency, voices=5, cents=14):
    """Detuned sawtooths fanned out across the stereo field."""
    starts = np.random.default_rng(int(np.max(frequency))).random(voices)
    spread = zip(np.linspace(-1, 1, voices), starts)
    return sum(pan(saw(t, frequency * 2 ** (side * cents / 1200), start), side * .8) for side, start in spread) / voices


def fm(t, frequency, ratio, depth):
    return sine(t, frequency, depth * sine(t, frequency * ratio))


def struck(t, frequency, ratios, seconds):
    """Ringing metal or glass: partials at the given ratios, the higher ones dying sooner."""
    return sum(sine(t, frequency * ratio) * decay(t, seconds / ratio ** .7) / ratio ** .8
               for ratio in ratios if frequency * ratio < HIGHEST_PARTIAL)


def noise(t, seed):
    return np.random.default_rng(seed).standard_normal(len(t)) * .4


def wide_noise(t, seed):
    """Stereo noise, alike enough on both sides to survive a mono speaker."""
    return np.stack([noise(t, (seed, side)) for side in (1, 2)]) * .6 + noise(t, seed) * .8


def decay(t, seconds):
    return np.exp(-t / seconds)


def fall(t, start, end, seconds):
    """From `start` toward `end`, fast at first."""
    return end + (start - end) * decay(t, seconds)


def glide(t, start, end):
    """From one frequency to another over the whole sound, evenly in pitch."""
    return start * (end / start) ** (t / t[-1])


def faded(sound, attack=.001, release=.01):
    t = np.arange(sound.shape[-1]) / RATE
    return sound * np.minimum(t / attack, 1) * np.minimum((t[-1] - t) / release, 1) ** 2


def butterworth(sound, kind, edges):
    return signal.sosfilt(signal.butter(2, edges, kind, fs=RATE, output="sos"), sound)


def lowpass(sound, cutoff):
    """A moving cutoff is followed by blending fixed filters that lie half an octave apart."""
    if np.isscalar(cutoff):
        return butterworth(sound, "lowpass", cutoff)
    rung = 2 * np.log2(np.clip(cutoff, 30, HIGHEST_PARTIAL))
    return sum(butterworth(sound, "lowpass", 2 ** (i / 2)) * np.maximum(1 - abs(rung - i), 0)
               for i in range(int(rung.min()), int(rung.max()) + 2))


def highpass(sound, cutoff):
    return butterworth(sound, "highpass", cutoff)


def bandpass(sound, low, high):
    return butterworth(sound, "bandpass", (low, high))


def drive(sound, amount):
    """Saturation, worked out at four times the rate so that its new partials do not fold back."""
    dense = signal.resample_poly(sound, 4, 1, axis=-1)
    return signal.resample_poly(np.tanh(dense * amount), 1, 4, axis=-1) / np.tanh(amount)


def pan(sound, side=0):
    """Stereo, placed from -1 (left) to 1."""
    angle = (side + 1) * np.pi / 4
    return sound * np.array([[np.cos(angle)], [np.sin(angle)]]) * 2 ** .5


def add(track, sound, seconds):
    """Mixes a sound into a stereo track. What overhangs the end comes round to the start."""
    start = samples(seconds) % track.shape[-1]
    fits = min(sound.shape[-1], track.shape[-1] - start)
    track[:, start:start + fits] += sound[..., :fits]
    track[:, :sound.shape[-1] - fits] += sound[..., fits:]


def layered(*layers):
    """Mixes sounds, or (start time, sound) pairs, into one stereo sound; each is faded at its ends."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    track = np.zeros((2, max(samples(start) + sound.shape[-1] for start, sound in timed)))
    for start, sound in timed:
        add(track, faded(sound), start)
    return track


def reverberation(sound, seconds):
    """What a hall that takes so long to fall by 60 dB returns: longer than the sound, and as strong."""
    t = clock(seconds)
    wash = np.stack([noise(t, seed) for seed in (71, 72)])
    hall = lowpass(highpass(wash, 220), glide(t, 8000, 1500)) * decay(t, seconds / 6.9) * np.clip(t / .02 - .6, 0, 1)
    hall /= np.sqrt((hall ** 2).sum() / 2) * 2
    return signal.fftconvolve(sound, hall, axes=-1)


def in_hall(sound, seconds, share):
    return layered(sound, reverberation(layered(sound), seconds) * share)


def echoes(loop, seconds, feedback=.42):
    """The repeats of a stereo loop, from alternate sides."""
    source = bandpass(loop.mean(0), 300, 3500)
    return sum(pan(np.roll(source, samples(seconds * i)), .8 * (-1) ** i) * feedback ** (i - 1) for i in range(1, 5))
