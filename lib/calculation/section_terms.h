#pragma once

// The numerator and denominator of one section at one grid point, and the
// slopes of the model magnitude along the section's four coefficients. The
// model, the Jacobian and the gradient all walk the same grid with these, so
// they are written once; everything is inline and branch-light, since it is
// the innermost loop of every fit.

namespace vyk::section_terms {

/// B = 1 + z1 e^-jw + z2 e^-j2w and A likewise for the poles, with the grid's
/// cos w, cos 2w, -sin w, -sin 2w.
struct terms {
    double br, bi, ar, ai;
    double b2, a2;  // |B|^2, |A|^2
};

inline terms at(const double* row, double c1, double c2, double s1, double s2) {
    terms t;
    t.br = 1.0 + row[0] * c1 + row[1] * c2;
    t.bi = row[0] * s1 + row[1] * s2;
    t.ar = 1.0 + row[2] * c1 + row[3] * c2;
    t.ai = row[2] * s1 + row[3] * s2;
    t.b2 = t.br * t.br + t.bi * t.bi;
    t.a2 = t.ar * t.ar + t.ai * t.ai;
    return t;
}

/// Where |A|^2 is not above 0 (a pole pair on the unit circle at a grid
/// frequency), |B|^2 times this stands for |B/A|^2: the factor stays finite.
constexpr double vanishing_denominator_scale = 1e80;

/// |B/A|^2 from |B|^2 and |A|^2.
inline double squared_ratio(double b2, double a2) { return a2 > 0.0 ? b2 / a2 : b2 * vanishing_denominator_scale; }

/// |B/A|^2 at one grid point of the section b0 + b1 z^-1 + b2 z^-2 over
/// a0 + a1 z^-1 + a2 z^-2 (q holds the coefficients in that order).
inline double squared_ratio(const double q[6], double c1, double c2, double s1, double s2) {
    const double br = q[0] + q[1] * c1 + q[2] * c2;
    const double bi = q[1] * s1 + q[2] * s2;
    const double ar = q[3] + q[4] * c1 + q[5] * c2;
    const double ai = q[4] * s1 + q[5] * s2;
    return squared_ratio(br * br + bi * bi, ar * ar + ai * ai);
}

/// `scale` times the slopes of ln|B/A| along z1, z2, p1, p2. A root exactly on
/// a grid point has no slope there; 0 keeps NaN out.
struct slopes {
    double z1, z2, p1, p2;
};

inline slopes along(const terms& t, double c1, double c2, double s1, double s2, double scale) {
    const double zero_scale = t.b2 > 0.0 ? scale / t.b2 : 0.0;
    const double pole_scale = t.a2 > 0.0 ? -scale / t.a2 : 0.0;
    return {zero_scale * (t.br * c1 + t.bi * s1), zero_scale * (t.br * c2 + t.bi * s2),
            pole_scale * (t.ar * c1 + t.ai * s1), pole_scale * (t.ar * c2 + t.ai * s2)};
}

}  // namespace vyk::section_terms
