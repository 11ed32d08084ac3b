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
