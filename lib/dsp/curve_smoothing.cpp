/*
 * Hands the rectangular parts to the complex smoother with the reciprocal of fraction, but only
 * for two or more points, then wraps phases.
 */
#include "dsp/curve_smoothing.h"

#include "dsp/smoothing.h"
#include "model/curve.h"

namespace vyk {

void smooth(CCurve& curve, double fraction, double points_per_octave) {
    curve.m_cvData.to_rectangular();
    if (curve.size() >= 2) {
        smooth_complex_response(curve.size(), curve.m_cvData.RealVect, curve.m_cvData.ImagVect,
                                curve.m_ivIndex.values, 1.0 / fraction, points_per_octave, 0, true, true);
    }
    curve.wrap_phase();
}

}  // namespace vyk
