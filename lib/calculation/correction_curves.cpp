/*
 * Turns each speaker's filter set from the optimisation into a response curve. One engine, at the
 * highest sampling frequency of the DSP parameters, loads each filter in turn and samples its
 * magnitude response. That response is taken either alone or multiplied into the speaker's
 * bass-managed curve, and every result is converted to dB form.
 */
#include "calculation/correction_curves.h"

#include "calculation/cdsp_engine.h"
#include "dsp/curve_arithmetic.h"
#include "model/sampling_frequency.h"

namespace vyk::calculations {

speaker_curves eq_curves(const calculator_base_args& args, const optimization_result& optimisation) {
    CDSPEngine engine(highest_sampling_frequency(*args.dsp_parameters)->rate());
    speaker_curves out;
    for (const auto& [spkr, filter] : optimisation.filter_sets) {
        // LoadFilter resets the section count, every coefficient and the gain, so reusing one
        // engine carries nothing over from the previous speaker.
        engine.LoadFilter(filter);
        CCurve& curve = out.insert_or_assign(spkr, engine.GetResponseCurve()).first->second;
        curve.m_cvData.to_polar_db();
    }
    return out;
}

speaker_curves corrected_curves(const calculator_base_args& args, const speaker_curves& bass_managed,
                                const optimization_result& optimisation) {
    CDSPEngine engine(highest_sampling_frequency(*args.dsp_parameters)->rate());
    speaker_curves out;
    for (const auto& [spkr, filter] : optimisation.filter_sets) {
        const CCurve& measured = bass_managed.at(spkr);
        engine.LoadFilter(filter);
        CCurve& curve = out.find_or_insert(spkr);
        curve = measured;
        CCurve response = engine.GetResponseCurve();
        multiply(curve, response);
        curve.m_cvData.to_polar_db();
    }
    return out;
}

}  // namespace vyk::calculations
