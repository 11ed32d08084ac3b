#pragma once

#include "calculation/calculation_tables.h"
#include "calculation/calculator_base.h"
#include "model/distance_units.h"
#include "runtime/unit_format_table.h"

#include <tuple>

namespace vyk::calculations {

/// The speakers' distances in the unit `unit` (a key of the parameter block's
/// distance table) from their measured delays in milliseconds, anchored at
/// the reference distance the measurement context gives for `source` (the
/// profile whose measurements the delays are). Distances are rounded to the
/// unit's step; when they do not fit the unit's limits they are shifted so
/// the nearest speaker is at 0 and held to the largest distance. An unknown
/// unit gives zeros. Throws std::out_of_range when the reference speaker has
/// no delay.
speaker_delays delays_to_distances(const calculator_base_args& args, const speaker_delays& delays, int unit,
                                   const speaker_profile* source);

/// The same from a copy of what it reads of the device: the distance table
/// and the context's reference distance for the source. Safe on any thread
/// while the device itself may go away.
speaker_delays delays_to_distances(const unit_format_table& table,
                                   const std::tuple<double, distance_units, const speaker*>& reference,
                                   const speaker_delays& delays, int unit);

/// `delays_to_distances` for every profile of `delays`, in order, each with
/// its source profile from `sources` (std::out_of_range when it has none).
/// Callers pass the measurement context's distance unit.
delays_t distances_for_profiles(const calculator_base_args& args, int unit,
                                const dictionary<const speaker_profile*, const speaker_profile*>& sources,
                                const delays_t& delays);

}  // namespace vyk::calculations
