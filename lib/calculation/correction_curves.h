#pragma once

#include "calculation/calculation_tables.h"
#include "calculation/calculator_base.h"
#include "model/optimization_result.h"

namespace vyk::calculations {

/// The response of every speaker's designed correction filter (gain times the
/// sections' magnitudes), in the optimisation's speaker order: dB form, phases
/// 0, on the engine's 2048-point response axis at the device's highest rate,
/// unnamed.
speaker_curves eq_curves(const calculator_base_args& args, const optimization_result& optimisation);

/// Every speaker's bass-managed curve with its correction filter applied, in
/// the optimisation's speaker order: the bass-managed curve's points and name,
/// dB form. Throws std::out_of_range for a speaker without a bass-managed
/// curve.
speaker_curves corrected_curves(const calculator_base_args& args, const speaker_curves& bass_managed,
                                const optimization_result& optimisation);

}  // namespace vyk::calculations
