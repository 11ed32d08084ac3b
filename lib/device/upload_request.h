#pragma once

#include <string>

#include "model/basic_phase_filter.h"
#include "model/customization_info.h"
#include "model/dictionary.h"
#include "model/filter_set.h"
#include "model/levels.h"

namespace vyk {

class sampling_frequency;
class speaker;
class speaker_combination;
class speaker_profile;

/// Tables an upload receives, keyed by the static model objects.
using profile_levels = dictionary<const speaker_profile*, levels_t>;
using profile_distances = dictionary<const speaker_profile*, dictionary<const speaker*, double>>;
using profile_phase_filters = dictionary<const speaker_profile*, dictionary<const speaker_combination*, basic_phase_filter>>;
using profile_customizations = dictionary<const speaker_profile*, customization_info>;
using profile_filter_sets =
    dictionary<const speaker_profile*, dictionary<const speaker*, dictionary<const sampling_frequency*, filter_set_t>>>;
using profile_flags = dictionary<const speaker_profile*, bool>;
using profile_texts = dictionary<const speaker_profile*, std::string>;

/// What one upload sends, built once from the open project and read by the
/// device family: each family takes the tables its format carries and leaves
/// the rest. Every member has a default (empty tables, feet and inches), so a
/// request may name only what it fills.
struct upload_request {
    /// The name the correction is stored under in the device.
    std::string correction_name{};
    profile_levels levels{};
    /// 0 feet and inches, 1 metres.
    int distance_unit_key = 0;
    profile_distances distances{};
    profile_phase_filters subwoofer_phase{};
    profile_customizations customizations{};
    profile_filter_sets filters{};
    profile_flags profile_enables{};
    profile_texts profile_names{};
};

}  // namespace vyk
