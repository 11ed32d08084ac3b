#!/usr/bin/python3
"""Reference values for the curve algorithm tests, from numpy.

Interpolation is linear in ln f on magnitude or level and linear in f on
phase (np.interp); the power average is the mean of the squared magnitudes
with the power-weighted mean of the phases taken within half a turn of each
other; the band RMS is the root of the mean square over the band; the
spectra come from np.fft.rfft / irfft scaled by 2/N and M/2.

Run from this folder: ./gen_curve_algorithms.py > curve_algorithms_reference.h
"""
import numpy as np

from gen_common import cpp_array, header

rng = np.random.default_rng(20240611)
body = ""

# Interpolation on a log-spaced curve.
interp_x = np.array([20.0, 50.0, 100.0, 200.0, 500.0, 1000.0, 2000.0, 5000.0])
interp_level = rng.uniform(-12.0, 12.0, interp_x.size)
interp_mag = rng.uniform(0.1, 3.0, interp_x.size)
interp_phase = rng.uniform(-3.0, 3.0, interp_x.size)
interp_query = np.array([21.0, 35.5, 70.0, 141.42, 333.3, 777.0, 1500.0, 4999.0])
body += cpp_array("interp_x", interp_x)
body += cpp_array("interp_level", interp_level)
body += cpp_array("interp_mag", interp_mag)
body += cpp_array("interp_phase", interp_phase)
body += cpp_array("interp_query", interp_query)
body += cpp_array("interp_expected_level", np.interp(np.log(interp_query), np.log(interp_x), interp_level))
body += cpp_array("interp_expected_mag", np.interp(np.log(interp_query), np.log(interp_x), interp_mag))
body += cpp_array("interp_expected_phase", np.interp(interp_query, interp_x, interp_phase))

# Power average of three curves; phases clustered within a quarter turn
# around a centre that crosses 0 / 2 pi at some points.
power_x = np.array([100.0, 200.0, 400.0, 800.0, 1600.0, 3200.0])
centre = np.array([0.05, 6.2, 3.0, 1.0, 5.0, 0.0])
power_mag = rng.uniform(0.2, 2.0, (3, power_x.size))
power_phase = np.mod(centre + rng.uniform(-0.7, 0.7, (3, power_x.size)), 2 * np.pi)
weights = power_mag ** 2
aligned = power_phase[0] + np.angle(np.exp(1j * (power_phase - power_phase[0])))
body += cpp_array("power_x", power_x)
for k in range(3):
    body += cpp_array(f"power_mag_{k}", power_mag[k])
    body += cpp_array(f"power_phase_{k}", power_phase[k])
body += cpp_array("power_expected_mag", np.sqrt(weights.mean(axis=0)))
body += cpp_array("power_expected_phase", (weights * aligned).sum(axis=0) / weights.sum(axis=0))

# Band RMS.
band_x = np.geomspace(10.0, 20000.0, 30)
band_mag = rng.uniform(0.0, 2.0, band_x.size)
bands = [(100.0, 1000.0), (10.0, 20000.0), (band_x[3], band_x[7]), (5.0, 11.0)]
body += cpp_array("band_x", band_x)
body += cpp_array("band_mag", band_mag)
body += cpp_array("band_f1", [b[0] for b in bands])
body += cpp_array("band_f2", [b[1] for b in bands])
body += cpp_array("band_expected",
                  [np.sqrt(np.mean(band_mag[(band_x >= f1) & (band_x <= f2)] ** 2)) for f1, f2 in bands])

# Time to frequency: 100 samples at 48 kHz padded to 128, scaled by 2/N.
fwd_samples = rng.uniform(-1.0, 1.0, 100)
fwd_n = 128
fwd = 2.0 / fwd_n * np.fft.rfft(fwd_samples, fwd_n)
body += cpp_array("fwd_samples", fwd_samples)
body += cpp_array("fwd_expected_freq", np.fft.rfftfreq(fwd_n, 1.0 / 48000.0))
body += cpp_array("fwd_expected_re", fwd.real)
body += cpp_array("fwd_expected_im", fwd.imag)

# Frequency to time: 9 bins 0 .. 8000 Hz (M = 16), real at 0 Hz and at the top.
inv_m = 9
inv_M = 2 * inv_m - 2
spectrum = rng.uniform(-1.0, 1.0, inv_m) + 1j * rng.uniform(-1.0, 1.0, inv_m)
spectrum[0] = spectrum[0].real
spectrum[-1] = spectrum[-1].real
body += cpp_array("inv_spectrum_re", spectrum.real)
body += cpp_array("inv_spectrum_im", spectrum.imag)
body += cpp_array("inv_expected", inv_M / 2.0 * np.fft.irfft(spectrum, inv_M))
print(header("gen_curve_algorithms.py", body), end="")
