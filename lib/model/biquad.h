#pragma once

namespace vyk {

/// One second-order section; a0 = 1 is implied:
/// H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2).
/// The one coefficient record of the program: the filter design stores it, the
/// sample routines run it, and each device family formats it for its upload.
struct biquad_t {
    double b0 = 1.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;

    bool operator==(const biquad_t&) const = default;
};

}  // namespace vyk
