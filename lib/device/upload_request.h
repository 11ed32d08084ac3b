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

}  // namespace vyk
