"""Spectral noise. It wraps by construction, so whatever is made of it tiles without a seam."""
import numpy as np
from scipy import fft
from scipy.ndimage import map_coordinates


def noise(seed, power, shape):
    """A field of mean 0 and deviation 1; the higher the power, the smoother."""
    frequency = np.hypot(fft.fftfreq(shape[0])[:, None], fft.rfftfreq(shape[1]))
    white = np.random.default_rng(seed).standard_normal(shape, np.float32)
    field = fft.irfft2(fft.rfft2(white) / (frequency + .003).astype(np.float32) ** power, shape)
    return (field - field.mean()) / field.std()


def warp(field, seed, reach):
    """Stirs a field by about `reach` pixels."""
    y, x = np.indices(field.shape)
    stirred = [y + reach * noise(seed, 3, field.shape), x + reach * noise(seed + 1, 3, field.shape)]
    return map_coordinates(field, stirred, order=1, mode="grid-wrap")
