#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "calculation/grid_kernels.h"
#include "model/curve.h"
#include "model/filter_set.h"

namespace vyk {

/// A row-major matrix of doubles: element (i, j) at i * columns + j.
struct dense_matrix {
    std::uint64_t rows = 0;
    std::uint64_t columns = 0;
    std::vector<double> values;

    /// r x c zeros.
    void resize(std::uint64_t r, std::uint64_t c) {
        rows = r;
        columns = c;
        values.assign(r * c, 0.0);
    }
    double& operator()(std::uint64_t i, std::uint64_t j) { return values[i * columns + j]; }
    double operator()(std::uint64_t i, std::uint64_t j) const { return values[i * columns + j]; }
    double* row(std::uint64_t i) { return values.data() + i * columns; }
    const double* row(std::uint64_t i) const { return values.data() + i * columns; }
};

/// |H(e^(j omega))| of one section (omega in radians per sample).
double BiquadMagnitude(double b0, double b1, double b2, double a0, double a1, double a2, double omega);

/// cos omega, sin omega, cos 2 omega and sin 2 omega.
struct angle_trig {
    double c1, s1, c2, s2;
};
angle_trig AngleTrig(double omega);
/// `BiquadMagnitude` at the angle whose trigonometry is given.
double BiquadMagnitude(double b0, double b1, double b2, double a0, double a1, double a2, const angle_trig& at);

/// Mirrors the roots of c + y z^-1 + z z^-2 that lie outside the unit circle
/// into it (the magnitude shape changes only by a constant). Returns false and
/// leaves the triple alone when the polynomial already has its roots inside.
bool ReflectRootsInside(double& c, double& y, double& z);

/// Moves the roots of c0 + c1 z^-1 + c2 z^-2 from rate fs_old to fs_new (Hz):
/// a complex pair keeps its resonance frequency in Hz and its Q, a real root
/// its prewarped frequency fs tan(pi f / fs); c0 is kept. Returns the
/// polynomial's value at z = 1 before over after, so that multiplying by it
/// keeps the 0 Hz gain. A real root at 0, 1 or -1 stays where it is. When
/// the value at z = 1 before or after is at most 1e-12 times |c0| + |c1| +
/// |c2| of the same coefficients (a root at z = 1 up to rounding: no 0 Hz gain
/// to keep), the roots are moved all the same and the result is 1. With
/// c0 = 0 nothing is moved and the result is 1.
double RemapQuadratic(double& c0, double& c1, double& c2, double fs_old, double fs_new);

/// Householder QR of the leading n x n block of a matrix held by columns
/// (element (i, j) of the matrix in a(j, i); a symmetric matrix reads the same
/// either way), in place, each column scaled by its largest magnitude before
/// its reflection; c and d (n each) receive the reflections' side values.
/// False on a zero pivot.
bool QrDecompose(dense_matrix& a, std::uint64_t n, double* c, double* d);
/// Solves a x = b with the decomposition above; b (n) is replaced by x.
void QrSolve(const dense_matrix& a, std::uint64_t n, const double* c, const double* d, double* b);

/// Signal-processing engine of the calculation: one correction filter (a
/// linear gain followed by a cascade of second-order sections at a design
/// rate), its design against a measured response and a target, and its
/// evaluation. An engine belongs to the one job that made it.
///
/// The design fits monic sections (1 + z1 z^-1 + z2 z^-2) / (1 + p1 z^-1 +
/// p2 z^-2), one row (z1, z2, p1, p2) each, to a grid of angular frequencies
/// (radians per sample). Its storage is sized once per design, so that the
/// solvers allocate nothing and the grid's trigonometry is computed once.
class CDSPEngine {
public:
    /// Sample positions of two consecutive sweeps.
    using chirp_pair = std::pair<std::uint64_t, std::uint64_t>;

    /// How the correction target is shaped outside the band and limited.
    struct design_options {
        /// Below the band hold the correction's own level at fl / sqrt 2 when
        /// that is a cut; otherwise 1.
        bool level_below_from_curve = false;
        /// Above the band hold the correction's level at fu when that is a cut.
        bool level_above_from_curve = false;
        /// The low taper ends at fl; otherwise at fl sqrt 2.
        bool low_taper_ends_at_fl = false;
        /// Largest section Q 12.8; otherwise 16.
        bool reduced_max_q = false;
        /// Boosts limited to +2.56 dB; otherwise +5.58 dB.
        bool reduced_boost_ceiling = false;

        /// Every option alike; designs are told apart by this, so a new
        /// option is part of the comparison by itself.
        bool operator==(const design_options&) const = default;
    };

    /// An empty engine designing at fs Hz.
    explicit CDSPEngine(double fs);

    /// n identity sections (and an n-row best set of identities).
    void SetBiquadCount(std::uint64_t n);
    /// Takes over the sections and gain of a filter; the rate is not touched.
    void LoadFilter(filter_set_t filter);
    /// The sections (b0, b1, b2, a1, a2) in cascade order and the gain.
    void GetFilter(filter_set_t& out) const;
    /// Gain times the cascade's magnitude on 2048 points from 0 Hz (then 5 Hz,
    /// logarithmic up to just below fs / 2), polar form, phases 0.
    CCurve GetResponseCurve() const;

    /// Turns the best set of the last design into the cascade for the
    /// device, keeping gain times the cascade's response: zero pairs are
    /// paired with the pole pairs they spread least with, the sections are
    /// ordered and scaled so that the running level stays at most 1 on the
    /// arrangement grid and every numerator coefficient at most 2 in
    /// magnitude; what is left over becomes the gain.
    void ArrangeBiquads();

    // The steps of `ArrangeBiquads`: they work on the sections as it has
    // prepared them, on its grid and with their roots' radii and angles.

    /// The arrangement grid at `m_dFs`: 1024 angular frequencies, 0, then 5 Hz
    /// rising logarithmically to pi at point 1022, and pi again at 1023.
    void MakeTrigGrid();
    /// sqrt(max / min) of |B_z / A_p| over the arrangement grid and at the
    /// pole angle of section p: how far the zeros of z and the poles of p
    /// stand apart.
    double PairSpread(std::uint64_t z, std::uint64_t p) const;
    /// The sum of every section's own spread.
    double TotalSpread() const;
    /// Scales each numerator to a largest coefficient of 2 (into the gain);
    /// peaks (n) receive each section's largest magnitude. Keeps every
    /// section's magnitudes on the grid for `OrderBiquads`.
    void NormaliseNumerators(std::span<double> peaks);
    /// Orders the sections so that the running level rises as little as it
    /// can; buffer (1024) is working storage, peaks and the sections'
    /// magnitudes come from `NormaliseNumerators` (just before, with no
    /// change to the sections since) and travel with their sections.
    /// Throws std::logic_error when no magnitudes of the current section
    /// count were kept.
    void OrderBiquads(std::span<double> buffer, std::span<double> peaks);
    /// Moves the gain into the sections so that the running level after each
    /// peaks at most at 1 and its numerator stays within 2; returns what is
    /// left for the gain. peaks (n) receive the running level's peaks.
    double ScaleCascade(std::span<double> buffer, std::span<double> peaks);
    /// One pairing pass: each section takes the zero pair, among the sections
    /// before it (direction true) or after it (false), that spreads least with
    /// its poles. Returns the total spread.
    double PairZerosWithPoles(bool direction);
    /// Moves the filter to rate fs_new (Hz) section by section, keeping each
    /// resonance's frequency and Q and each section's 0 Hz gain; every
    /// numerator then has 2 as its largest coefficient, the factors carried
    /// on down the cascade and into the gain.
    void ChangeSampleRate(double fs_new);

    /// Designs the correction of `measured` toward `m_Target` between fl and fu
    /// Hz with `m_nBiquads` sections. errors[0] is the fit error of the gain
    /// alone, errors[1] that of the best section set, which is kept with its
    /// gain; `m_Correction` becomes the shaped correction target in dB form.
    /// The fitting grid is the target's axis: a target with fewer than two
    /// points at or below half the rate, or whose frequencies (or those of
    /// `measured`) are not finite and strictly ascending, throws
    /// std::invalid_argument before anything is read from them.
    void DesignCorrection(std::array<double, 2>& errors, const CCurve& measured, double fl, double fu,
                          design_options options);

    /// Sizes the design storage for the grid (omega in radians per sample,
    /// linear target magnitudes) and `m_nBiquads` sections, computes the grid
    /// trigonometry once and clears the working set.
    void SetFittingGrid(std::span<const double> omega, std::span<const double> target);

    /// Squared linear-magnitude error of the first k rows of `set` after the
    /// optimal gain; leaves the model magnitudes, the gain and the residuals.
    /// Called again with the same k and coefficients (bit for bit) it only
    /// gives back what it left.
    double FitError(const dense_matrix& set, std::uint64_t k);

    /// Places row j - 1 of the working set as a peaking section where the
    /// fit of the first j - 1 rows (the residuals of the last `FitError`)
    /// misses most among grid points [start, end); the band edge may reach
    /// point end, which must exist. Reads the correction curve's frequency at
    /// the chosen grid index for its Q limit.
    void PlaceBiquad(std::uint64_t j, std::span<const double> omega, std::uint64_t start, std::uint64_t end,
                     double qmax);
    /// Lowers the pole Q of any of the first k rows above Qmax / Y(f0).
    /// Returns true when it changed one.
    static bool LimitPoleQ(std::uint64_t k, dense_matrix& set, double fs, double qmax);
    /// Removes the rows among the first k whose complex poles lie outside
    /// [lo, hi] (radians per sample), each leaving with the zero pair nearest
    /// to its poles; returns the number kept. Rows kept .. k - 1 then hold
    /// stale copies, to be placed again.
    static std::uint64_t DropOutOfBandBiquads(std::uint64_t k, dense_matrix& set, double lo, double hi);

    /// Levenberg-Marquardt refinement of the first k rows; at most 50
    /// iterations. cost becomes the final fit error. Returns the iterations
    /// (50 also when the damped system is singular; the set then stays).
    std::uint64_t RefineLevenbergMarquardt(std::uint64_t k, dense_matrix& set, double& cost, double tol);
    /// BFGS refinement of the first k rows with a line search; returns the
    /// iterations used. cost becomes the final fit error. Afterwards the grid
    /// model, residuals and gain may be those of the line search's last tried
    /// point rather than of `set`, until the next `FitError`.
    std::uint64_t RefineQuasiNewton(std::uint64_t k, dense_matrix& set, double tol, double& cost,
                                    std::uint64_t max_iterations);
    /// Fit error of the candidate with its own optimal gain; leaves the
    /// negated residuals and the Jacobian of the model magnitudes.
    double ModelJacobian(const dense_matrix& candidate, std::uint64_t k);
    /// Gradient of the fit error over the 4k parameters of the first k rows.
    void FitGradient(const dense_matrix& set, std::uint64_t k, double* gradient);

    /// Fit error at the line-search base set plus x times the direction.
    double FitErrorAlongStep(double x);
    /// Derivative of that error along the direction at x.
    double FitSlopeAlongStep(double x);
    /// Brackets a minimum along the direction, starting from ax and bx.
    void BracketStep(double& ax, double& bx, double& cx, double& fa, double& fb, double& fc);
    /// Minimises along the direction inside the bracket; x receives the
    /// minimum's position and the result is its fit error. The gradient at
    /// that point is kept for the step that follows.
    double BrentStep(double ax, double bx, double cx, double& x);

    /// Locates two consecutive logarithmic sweeps (each `length` samples from
    /// f1 to f2 Hz) in a recording already band-limited to [fa, fb]: the
    /// energy in a moving window as long as the time a sweep spends inside the
    /// band peaks at each sweep. Returns (first, second) with first <= second,
    /// or nothing (logged to "CURVE") when the peaks are more than two sweeps
    /// apart or their midpoint lies less than one sweep from either end.
    /// The samples are not changed.
    static std::optional<chirp_pair> FindConsecutiveWindowedLogChirps(const double* samples, std::uint64_t count,
                                                                      std::uint64_t length, double f1, double f2,
                                                                      double fa, double fb);

    std::uint64_t BiquadCount() const { return m_nBiquads; }
    /// How many fit errors were computed (not given back again) so far.
    std::uint64_t FitEvaluations() const { return m_nFitEvaluations; }
    double Gain() const { return m_dGain; }
    dense_matrix& WorkingSet() { return m_WorkingSet; }
    const dense_matrix& BestSet() const { return m_BestSet; }
    /// The best set, for a caller that brings its own sections to arrange.
    dense_matrix& BestSet() { return m_BestSet; }
    std::span<const double> ArrangementGridOmega() const { return m_vArrangeOmega; }
    std::span<const double> GridOmega() const { return m_vOmega; }
    std::span<const double> GridTarget() const { return m_vTarget; }
    std::span<const double> GridModel() const { return m_vModel; }
    std::span<const double> GridResidual() const { return m_vResidual; }
    /// dM/dtheta of the last `ModelJacobian` at grid point i, parameter p.
    double JacobianEntry(std::uint64_t i, std::uint64_t p) const { return m_Jacobian(p, i); }

    /// Design rate, Hz.
    double m_dFs = 0.0;
    /// Target magnitude curve of the design.
    CCurve m_Target;
    /// After a design: the shaped correction target, dB form.
    CCurve m_Correction;

private:
    /// Target over measurement, tapered outside the band and boost-limited,
    /// sampled onto the fitting grid; the grid indices of the band edges.
    std::pair<std::uint64_t, std::uint64_t> ShapeCorrectionTarget(const CCurve& measured, double fl, double fu,
                                                                  design_options options);
    /// Places and fits the sections; keeps the best clean set.
    void FitSections(std::uint64_t idx_lo, std::uint64_t idx_hi, double qmax);
    /// Reflects the zero and pole pairs of the first k rows; true when any moved.
    static bool ReflectRows(dense_matrix& set, std::uint64_t k);
    /// The fitting grid's trigonometry, for the kernels.
    grid_kernels::trig_grid FittingGrid() const;
    /// The fit error and, from its residuals, the gradient (4k) of the set.
    double ErrorAndGradient(const dense_matrix& set, std::uint64_t k, double* gradient);
    /// The negated residuals and the Jacobian of the last `FitError`, which
    /// was taken of the first k rows of `set`.
    void JacobianOfLastFit(const dense_matrix& set, std::uint64_t k);

    /// The arrangement grid's trigonometry, for the kernels.
    grid_kernels::trig_grid ArrangementGrid() const;
    /// b0, b1, b2 of section z and a0, a1, a2 of section p.
    void PairCoefficients(std::uint64_t z, std::uint64_t p, double out[6]) const;
    /// |B_z / A_p| at the pole angle of section p.
    double MagnitudeAtPoleAngle(std::uint64_t z, std::uint64_t p) const;
    /// Searches pairings from the current arrangement, keeping the best one
    /// (total spread below `best_spread`, which it lowers), and ends on it.
    void SearchPairings(double& best_spread);
    /// Sorts the pole pairs alone (whole sections when `whole`) by pole
    /// radius, ascending or descending.
    void SortByPoleRadius(bool ascending, bool whole);
    void SwapZeros(std::uint64_t i, std::uint64_t j);
    void SwapPoles(std::uint64_t i, std::uint64_t j);
    void SwapSections(std::uint64_t i, std::uint64_t j);
    void SaveArrangement();
    void RestoreArrangement();

    std::uint64_t m_nBiquads = 0;
    double m_dGain = 1.0;
    std::vector<double> m_vB0, m_vB1, m_vB2, m_vA0, m_vA1, m_vA2;

    // The fitting grid.
    std::vector<double> m_vOmega, m_vCos1, m_vCos2, m_vNegSin1, m_vNegSin2;
    std::vector<double> m_vTarget, m_vModel, m_vResidual;
    // What the last `FitError` was taken of (its rows and k), its result and
    // gain; the model magnitudes and residuals above are still its own.
    std::vector<double> m_vFitRows;
    std::uint64_t m_nFitRows = 0;
    bool m_bFitValid = false;
    double m_dFitError = 0.0;
    double m_dFitGain = 1.0;
    std::uint64_t m_nFitEvaluations = 0;

    dense_matrix m_WorkingSet;
    dense_matrix m_BestSet;

    // Levenberg-Marquardt: the Jacobian is kept parameter by parameter (4n rows
    // of m), which makes the normal matrix a set of contiguous dot products.
    dense_matrix m_Jacobian;
    dense_matrix m_Normal;
    dense_matrix m_Damped;
    dense_matrix m_Candidate;
    std::vector<double> m_vRhs, m_vStep, m_vQrC, m_vQrD, m_vNegResidual;

    // BFGS and its line search.
    dense_matrix m_InverseHessian;
    dense_matrix m_LineSet;
    std::vector<double> m_vGradient, m_vGradientNext, m_vGradientChange, m_vHy, m_vUpdate, m_vDirection,
        m_vLineGradient;
    // The gradient at the best point of the last `BrentStep`.
    std::vector<double> m_vLineBestGradient;
    const dense_matrix* m_pLineBase = nullptr;
    std::uint64_t m_nLineRows = 0;

    // The arrangement: its grid, the roots' radii and angles per section, the
    // peaks and running level, and the best arrangement found with its gain.
    std::vector<double> m_vArrangeOmega, m_vArrangeCos1, m_vArrangeCos2, m_vArrangeNegSin1, m_vArrangeNegSin2;
    std::vector<double> m_vZeroRadius, m_vZeroAngle, m_vPoleRadius, m_vPoleAngle;
    // The pole angles' trigonometry, taken once and moved with the angles.
    std::vector<angle_trig> m_vPoleTrig;
    std::vector<double> m_vPeak, m_vRunning, m_vScratch;
    // Each section's magnitudes on the grid as `NormaliseNumerators` left
    // them: section s in the row m_vMagnitudeRow[s] of 1024 doubles.
    std::vector<double> m_vSectionMagnitudes;
    std::vector<std::uint64_t> m_vMagnitudeRow;
    struct arrangement {
        std::vector<double> b0, b1, b2, a0, a1, a2, zero_radius, zero_angle, pole_radius, pole_angle;
        std::vector<angle_trig> pole_trig;
        double gain = 1.0;
    } m_BestArrangement;
};

}  // namespace vyk
