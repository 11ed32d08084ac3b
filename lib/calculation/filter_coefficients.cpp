/*
 * Converts each speaker's designed filter set into one coefficient set per device sampling rate.
 * One engine does all of it: the set is loaded at the highest rate, then resampled to each target
 * rate.
 */
#include "calculation/filter_coefficients.h"

#include "calculation/cdsp_engine.h"

namespace vyk::calculations {

correction_filter_set make_filter_coefficients(const calculator_base_args& args,
                                               const optimization_result& optimisation) {
    const profile_dsp_parameters& parameters = *args.dsp_parameters;
    const double design_rate = highest_sampling_frequency(parameters)->rate();
    CDSPEngine engine(design_rate);
    correction_filter_set out;
    for (const auto& [spkr, designed] : optimisation.filter_sets) {
        for (const sampling_frequency* rate : parameters.sampling_frequencies) {
            // Every entry starts again from the designed set at the design rate.
            engine.m_dFs = design_rate;
            engine.LoadFilter(designed);
            engine.ChangeSampleRate(rate->rate());
            // find_or_insert creates the speaker's and the rate's entries on first use. A rate
            // listed twice is overwritten by the later conversion.
            engine.GetFilter(out.find_or_insert(spkr).find_or_insert(rate));
        }
    }
    return out;
}

}  // namespace vyk::calculations
