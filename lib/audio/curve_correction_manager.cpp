#include "audio/curve_correction_manager.h"

#include <cstddef>

#include "dsp/curve_arithmetic.h"
#include "dsp/curve_interpolation.h"

namespace vyk {

void divide_by_correction(CCurve& measured, const CCurve& correction) {
    if (same_grid(measured, correction) || correction.size() == 0) {
        CCurve own = correction;
        divide(measured, own);
        return;
    }
    CCurve on_grid = held_on_grid(correction, measured);
    divide(measured, on_grid);
}

CCurve held_on_grid(const CCurve& correction, const CCurve& target) {
    // The interpolation would carry the slope of the correction's first or
    // last two points on outside its range; a response that rises toward its
    // end would reach nothing a few octaves further, and the take there would
    // be lifted by hundreds of dB.
    // Only the magnitude is held; the phase stays as resampled (zero at 0 Hz).
    CCurve own = correction;
    CCurve on_grid = resample(own, target);  // `own` now polar, phases as resampled
    const auto& x = own.m_ivIndex.values;
    const auto& magnitude = own.m_cvData.RealVect;
    const auto hold = [&](std::size_t k, std::size_t i) { on_grid.m_cvData.RealVect[k] = magnitude[i]; };
    const auto& points = on_grid.m_ivIndex.values;
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (points[k] < x.front()) {
            hold(k, 0);
        } else if (points[k] > x.back()) {
            hold(k, x.size() - 1);
        }
    }
    return on_grid;
}

}  // namespace vyk
