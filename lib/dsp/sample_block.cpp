/*
 * Helpers for sample blocks: mean removal, unwrapping phase by its second differences, and
 * zero-filled vectors.
 */
#include "dsp/sample_block.h"

#include "runtime/math_constants.h"

namespace vyk {

double remove_mean(int n, double* samples) {
    if (n < 1) {
        return 0.0;
    }
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        sum += samples[i];
    }
    const double mean = sum / n;
    for (int i = 0; i < n; ++i) {
        samples[i] -= mean;
    }
    return mean;
}

void unwrap_phase(int n, double* phase) {
    if (n < 2) {
        return;
    }
    // Running correction subtracted from the input.
    double c = 0.0;
    const double first_step = phase[1] - phase[0];
    if (first_step > pi) {
        c = two_pi;
    } else if (first_step < -pi) {
        c = -two_pi;
    }
    // g is the step into i minus the step out of it, and a drop beyond pi adds a turn to
    // everything after i. For example, 0, 3, -3.1 gives g = 9.1, so c becomes -2 pi and the last
    // value becomes 3.18.
    for (int i = 1; i <= n - 2; ++i) {
        const double q = phase[i] - c;
        const double g = (q - phase[i - 1]) - ((phase[i + 1] - c) - q);
        phase[i] = q;
        if (g > pi) {
            c -= two_pi;
        } else if (g < -pi) {
            c += two_pi;
        }
    }
    phase[n - 1] -= c;
}

std::vector<double> zero_vector(std::size_t n) { return std::vector<double>(n, 0.0); }

}  // namespace vyk
