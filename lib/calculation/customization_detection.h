#pragma once

#include <vector>

#include "calculation/calculation_tables.h"
#include "calculation/calculator_base.h"
#include "model/customization_info.h"

namespace vyk {

/// One info-level line describing a combination's detected settings, as
/// "<profile>:<combination> ...".
void log_cust_info(logger_handle& log, const speaker_profile* profile, const speaker_combination* combination,
                   const subwoofer_info_t& info);
void log_cust_info(logger_handle& log, const speaker_profile* profile, const speaker_combination* combination,
                   const speaker_info_t& info);
/// Six info-level lines, one per value of the customization's room curve.
void log_room_curve(logger_handle& log, const speaker_profile* profile, const customization_info& customization);

}  // namespace vyk

namespace vyk::calculations {

/// Customizations per profile.
using profile_customizations_t = dictionary<const speaker_profile*, customization_info>;

/// The curves of the speakers of `combination`, in the order of `curves`.
/// The pointers refer into `curves`.
std::vector<const CCurve*> curves_of_combination(const speaker_curves& curves,
                                                 const speaker_combination* combination);

/// Proposes a profile's customization from its balanced curves: each
/// subwoofer combination's crossover and roll-off, each speaker
/// combination's crossover or full-range roll-off (full range only where no
/// subwoofer plays and the combination allows it), and the room gain. With
/// subwoofers, no speaker is crossed over below the lower of its combination's
/// default crossover and the highest subwoofer crossover. Every decision is
/// logged to the step's logger.
class auto_detect : public calculator_base {
public:
    using calculator_base::calculator_base;
    customization_info operator()(const speaker_curves& balanced, const level_t& reference,
                                  const speaker_profile* profile);
};

/// `auto_detect` merged with the customization the user already has: the
/// room curve and the infos of every combination still present are kept,
/// except that a speaker combination the user had crossed over to subwoofers
/// that are no longer measured is detected afresh when it may run full range.
/// Combinations that are gone are dropped.
customization_info auto_detect_with_existing(const calculator_base_args& args, const customization_info* existing,
                                             const speaker_curves& balanced, const level_t& reference,
                                             const speaker_profile* profile);

/// `auto_detect_with_existing` for every profile of `balanced`, in order.
/// Throws std::out_of_range for a profile without levels.
profile_customizations_t auto_detect_after_reconfiguration(const calculator_base_args& args,
                                                           const profile_customizations_t& existing,
                                                           const profile_curves_t& balanced,
                                                           const profile_levels_t& levels);

/// The detection of one speaker combination on its own, against the given
/// room curve. With subwoofers, a crossover is raised to at least the lower
/// of the combination's default and the lowest subwoofer crossover.
speaker_info_t auto_detect_speaker(const calculator_base_args& args, const speaker_curves& balanced,
                                   const dictionary<const speaker_combination*, subwoofer_info_t>& subwoofers,
                                   const level_t& reference, const room_curve_t& room, const speaker_profile* profile,
                                   const speaker_combination* combination);

/// The room curve that best fits the speakers (not the subwoofers) with their
/// combinations' infos; the other room-curve values take their defaults.
/// Throws std::out_of_range for a speaker whose combination has no info.
room_curve_t auto_detect_system_wide(const calculator_base_args& args, const speaker_curves& balanced,
                                     const level_t& reference,
                                     const dictionary<const speaker_combination*, speaker_info_t>& infos);

}  // namespace vyk::calculations
