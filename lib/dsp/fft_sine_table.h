#pragma once

#include <cstddef>
#include <vector>

namespace vyk {

/// Quarter-wave sine table of the FFT for transforms up to `length` points,
/// with the per-stage twiddle rows derived from it. Immutable once built:
/// a larger transform publishes a new table and leaves the old ones alive, so
/// readers never lock and never see a table change under them.
class fft_sine_table {
public:
    /// Builds the table for size `length` (a power of two of at least 2).
    explicit fft_sine_table(int length);

    /// The table for transforms of at least `n` points, building and
    /// publishing a larger one when needed (only then is a lock taken).
    static const fft_sine_table& acquire(int n);

    int length() const noexcept { return length_; }
    int half() const noexcept { return half_; }
    int quarter() const noexcept { return quarter_; }

    /// sin(2 pi t / length) for t in [0, length), from the quarter wave.
    double sine_at(long t) const noexcept;
    /// cos(2 pi t / length) for t in [0, 3/4 length): the sine at t + length/4.
    double cosine_at(long t) const noexcept { return sine_at(t + quarter_); }

    /// Twiddles of a split-radix stage of block length L (8 <= L <= length):
    /// four rows of L/4 entries, cos a, sin a, cos 3a, sin 3a with a = 2 pi j / L.
    struct stage_twiddles {
        const double* cos1;
        const double* sin1;
        const double* cos3;
        const double* sin3;
    };
    stage_twiddles stage(int block_length) const noexcept;

    /// Quarter-wave entries sin(2 pi j / length), j = 0 .. length/4.
    const std::vector<double>& sines() const noexcept { return sines_; }

private:
    int length_;
    int half_;
    int quarter_;
    std::vector<double> sines_;
    // Rows of every stage, stage L at offset stage_offset(L): 4 x L/4 doubles.
    std::vector<double> stage_rows_;
};

}  // namespace vyk
