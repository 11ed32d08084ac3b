#pragma once

namespace vyk {

/// In-place complex FFT of `n` points held as separate real and imaginary
/// arrays; `n` must be a power of two of at least 2.
///
/// direction -1: backward transform, x[m] = (1/n) sum X[k] e^(+2 pi i m k / n);
/// any other value: forward transform, X[k] = sum x[m] e^(-2 pi i m k / n),
/// unscaled. Output in natural order. Returns 0, or -1 (nothing changed) for
/// a bad size. Safe to call from several threads at once.
int fft_radix2(int direction, int n, double* re, double* im);

namespace detail {

/// The vector forms of the transform's core; fft_radix2 picks the widest one
/// the CPU runs. Every form gives the same result bit for bit.
enum class fft_form { sse2, avx };

/// Whether this CPU can run `form`.
bool fft_form_supported(fft_form form);

/// fft_radix2 with the core of `form`, which must be supported.
int fft_radix2_with(fft_form form, int direction, int n, double* re, double* im);

}  // namespace detail

}  // namespace vyk
