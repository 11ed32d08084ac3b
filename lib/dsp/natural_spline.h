#pragma once

namespace vyk {

/// Fits a natural cubic spline through (x[i], y[i]), i = 0 .. n-1, x strictly
/// increasing. On segment i the spline is y[i] + b[i] u + c[i] u^2 + d[i] u^3
/// with u = t - x[i]; the last entries continue the last segment's cubic.
/// b, c and d hold n doubles each and double as work space (no allocation).
/// Returns 0, or -1 when n < 2 (nothing written).
int natural_spline_fit(const double* x, const double* y, double* b, double* c, double* d, int n);

/// Evaluates the fitted spline at t (a = the fitted y values). Below x[0] the
/// first cubic and above x[n-1] the last cubic are extrapolated; at a knot
/// x[k], k >= 1, segment k-1 is used. Requires n >= 1.
double natural_spline_eval(double t, const double* x, const double* a, const double* b, const double* c,
                           const double* d, int n);

}  // namespace vyk
