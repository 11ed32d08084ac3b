#include "dsp/natural_spline.h"

#include <algorithm>

namespace vyk {

int natural_spline_fit(const double* x, const double* y, double* b, double* c, double* d, int n) {
    if (n < 2) {
        return -1;
    }
    if (n == 2) {
        const double slope = (y[1] - y[0]) / (x[1] - x[0]);
        b[0] = b[1] = slope;
        c[0] = c[1] = 0.0;
        d[0] = d[1] = 0.0;
        return 0;
    }
    // Work space: h in d, the diagonal in b, the right-hand side (later sigma) in c.
    double* const h = d;
    double* const diagonal = b;
    double* const rhs = c;
    const int last = n - 1;
    for (int i = 0; i < last; ++i) {
        h[i] = x[i + 1] - x[i];
    }
    // rhs[i] = s[i] - s[i-1] with the slopes s[i] = (y[i+1] - y[i]) / h[i].
    double previous_slope = (y[1] - y[0]) / h[0];
    for (int i = 1; i < last; ++i) {
        const double slope = (y[i + 1] - y[i]) / h[i];
        diagonal[i] = 2.0 * (h[i - 1] + h[i]);
        rhs[i] = slope - previous_slope;
        previous_slope = slope;
    }
    for (int i = 2; i < last; ++i) {
        const double factor = h[i - 1] / diagonal[i - 1];
        diagonal[i] -= h[i - 1] * factor;
        rhs[i] -= factor * rhs[i - 1];
    }
    // sigma, one third of the quadratic coefficient, overwrites rhs; natural ends.
    double* const sigma = c;
    sigma[last - 1] = rhs[last - 1] / diagonal[last - 1];
    for (int i = last - 2; i >= 1; --i) {
        sigma[i] = (rhs[i] - h[i] * sigma[i + 1]) / diagonal[i];
    }
    sigma[0] = 0.0;
    sigma[last] = 0.0;

    b[last] = (y[last] - y[last - 1]) / h[last - 1] + h[last - 1] * sigma[last - 1];
    for (int i = 0; i < last; ++i) {
        const double slope = (y[i + 1] - y[i]) / h[i];
        const double width = h[i];
        b[i] = slope - width * (2.0 * sigma[i] + sigma[i + 1]);
        d[i] = (sigma[i + 1] - sigma[i]) / width;
        c[i] = 3.0 * sigma[i];
    }
    c[last] = 0.0;
    d[last] = d[last - 1];
    return 0;
}

double natural_spline_eval(double t, const double* x, const double* a, const double* b, const double* c,
                           const double* d, int n) {
    // Number of knots strictly below t (the knots ascend).
    int i = static_cast<int>(std::lower_bound(x, x + n, t) - x);
    if (i > 0) {
        --i;
    }
    const double u = t - x[i];
    return ((d[i] * u + c[i]) * u + b[i]) * u + a[i];
}

}  // namespace vyk
