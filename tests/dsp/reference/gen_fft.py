#!/usr/bin/python3
"""Reference spectra from numpy.fft for the FFT tests.

Run from this folder: ./gen_fft.py > fft_reference.h
"""
import numpy as np

from gen_common import cpp_array, header

rng = np.random.default_rng(20240603)
n = 32
x = rng.uniform(-1.0, 1.0, n) + 1j * rng.uniform(-1.0, 1.0, n)
fwd = np.fft.fft(x)
bwd = np.fft.ifft(x)

body = f"inline constexpr int fft_n = {n};\n"
body += cpp_array("fft_in_re", x.real)
body += cpp_array("fft_in_im", x.imag)
body += cpp_array("fft_forward_re", fwd.real)
body += cpp_array("fft_forward_im", fwd.imag)
body += cpp_array("fft_backward_re", bwd.real)
body += cpp_array("fft_backward_im", bwd.imag)
print(header("gen_fft.py", body), end="")
