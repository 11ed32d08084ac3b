/*
 * Assembles the per-model-type description of a q4 device: its speaker profiles, speakers, speaker
 * groupings and DSP parameter block. Every model difference comes from comparisons on the fixed
 * integer index of q4_model_types, including range tests that depend on that numbering.
 * q4_height_group_count, has_wides and the processor_e9 check decide which optional speakers and
 * groupings are added. q4_make_parameters is the entry point that gathers the helpers' results
 * into one profile_dsp_parameters.
 */
#include "profiles/q4/q4_model.h"

#include "device/commands/device_text.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"

namespace vyk::q4_priv {
namespace {

namespace types = q4_model_types;

// A range test on the fixed index: types 2 to 4 (receiver_c11, processor_e7, processor_e9) have
// wides. Reordering the model type constants would change this.
bool has_wides(int model_type) { return model_type >= types::receiver_c11 && model_type <= types::processor_e9; }

// Speakers in channel order: fronts, optional wides, surrounds, backs, height pairs, subwoofers.
// For example receiver_c7 (2 height groups, no wides) gives FL, C, FR, SL, SR, BL, BR, H1L, H1R,
// H2L, H2R, SUB1, which is 12 entries.
std::vector<const speaker*> q4_speakers(int model_type) {
    namespace s = speakers;
    if (model_type == types::two_channel) {
        return {s::channel_1_speaker(), s::channel_2_speaker(), s::channel_1_sub(), s::channel_2_sub()};
    }
    const int heights = q4_height_group_count(model_type);
    std::vector<const speaker*> list{s::front_left(), s::center(), s::front_right()};
    if (has_wides(model_type)) {
        list.insert(list.end(), {s::left_wide(), s::right_wide()});
    }
    // The first height pair is added for every type except the two-channel unit, whatever
    // q4_height_group_count returns.
    list.insert(list.end(), {s::surround_left(), s::surround_right(), s::back_left(), s::back_right(),
                             s::height_1_left(), s::height_1_right()});
    if (heights >= 2) {
        list.insert(list.end(), {s::height_2_left(), s::height_2_right()});
    }
    if (heights >= 3) {
        list.insert(list.end(), {s::height_3_left(), s::height_3_right()});
    }
    list.push_back(s::subwoofer_1());
    if (has_wides(model_type)) {
        list.push_back(s::subwoofer_2());
    }
    if (model_type == types::processor_e9) {
        list.insert(list.end(), {s::subwoofer_3(), s::subwoofer_4()});
    }
    return list;
}

// Follows the same rules as q4_speakers but in a different order: wides come after surrounds here.
// For processor_e9 that gives fronts, centers, surrounds, wides, backs, heights 1 to 3 and
// subwoofers 1 to 4, which is 12 groupings.
std::vector<const speaker_combination*> q4_combinations(int model_type) {
    namespace c = speaker_combinations;
    if (model_type == types::two_channel) {
        return {c::channel_1_speaker(), c::channel_2_speaker(), c::channel_1_sub(), c::channel_2_sub()};
    }
    const int heights = q4_height_group_count(model_type);
    std::vector<const speaker_combination*> list{c::fronts(), c::centers(), c::surrounds()};
    if (has_wides(model_type)) {
        list.push_back(c::wides());
    }
    list.insert(list.end(), {c::backs(), c::heights_1()});
    if (heights >= 2) {
        list.push_back(c::heights_2());
    }
    if (heights >= 3) {
        list.push_back(c::heights_3());
    }
    list.push_back(c::subwoofer_1());
    if (has_wides(model_type)) {
        list.push_back(c::subwoofer_2());
    }
    if (model_type == types::processor_e9) {
        list.insert(list.end(), {c::subwoofer_3(), c::subwoofer_4()});
    }
    return list;
}

}  // namespace

const unit_format_table& q4_distance_unit_table() {
    // Distances the device takes (2-inch and 5-cm steps) and the two display
    // units, in that order; the factors are units per millisecond of sound travel.
    static const unit_format_table units = [] {
        unit_format_table t;
        t.append(2, 0.0, 180.0, 1.0, 6.75195, "{}", 1.0);
        t.append(3, 0.0, 180.0, 1.0, 34.3 / 5.0, "{}", 1.0);
        t.append(0, 0.0, 360.0, 2.0, 13.5, "{}' {}\"", 12.0);
        t.append(1, 0.0, 900.0, 5.0, 34.3, "{}.{:02} m", 100.0);
        return t;
    }();
    return units;
}

int q4_height_group_count(int model_type) {
    switch (model_type) {
        case types::receiver_c5:
        case types::compact_mni:
            return 1;
        case types::receiver_c7:
            return 2;
        case types::receiver_c11:
        case types::processor_e7:
        case types::processor_e9:
            return 3;
        default:
            return 0;
    }
}

int q4_zone_count(int model_type) {
    switch (model_type) {
        case types::receiver_c5:
        case types::compact_mni:
        case types::two_channel:
            return 1;
        default:
            return 2;
    }
}

bool q4_is_compact(int model_type) {
    return model_type == types::compact_mni || model_type == types::two_channel;
}

version_t q4_setup_minimum(int model_type) {
    // The compact test comes first. Types 5 and 6 lie outside the 0 to 4 range, so without it they
    // would fall through to the unreachable version.
    if (q4_is_compact(model_type)) {
        return make_version_from_literal("1.3.1000091");
    }
    if (model_type >= types::receiver_c5 && model_type <= types::processor_e9) {
        return make_version_from_literal("2.4.0");
    }
    return make_version_from_literal("999.999.9999999");
}

std::vector<const speaker_profile*> q4_profiles_for(int model_type) {
    namespace p = speaker_profiles;
    if (model_type == types::two_channel) {
        return {p::profile_1()};
    }
    return {p::profile_1(), p::profile_2(), p::profile_3(), p::profile_4()};
}

profile_dsp_parameters q4_make_parameters(int model_type) {
    namespace f = sampling_frequencies;
    profile_dsp_parameters p;
    p.sweep_length = 65536;
    p.sweep_rate = 48000;
    // Bins 17 and 31569 of a 65536-point transform at 48 kHz.
    p.sweep_start_hz = 12.451171875;
    p.sweep_end_hz = 23121.826171875;
    p.level_mode = 1;
    p.level_range = 24.0;
    p.level_reserve = 6.0;
    p.nominal_reference_level = 75.0;
    p.level_steps_per_db = 2.0;
    p.min_eq_hz = 15.0;
    p.max_eq_hz = 20000.0;
    p.distance_units = q4_distance_unit_table();
    p.filter_count = 15;
    p.reserved_flag = false;
    // Both phase-filter fields are false only for the two-channel unit.
    p.supports_phase_filter = model_type != types::two_channel;
    p.phase_filter_frequency = model_type != types::two_channel;
    p.measures_distances = true;
    p.sampling_frequencies = {f::khz_32(), f::khz_44_1(), f::khz_48(), f::khz_88_2(),
                              f::khz_96(), f::khz_176_4(), f::khz_192()};
    // The profile, speaker and grouping lists all come from the same model type, so they stay
    // consistent with each other.
    p.speaker_profiles = q4_profiles_for(model_type);
    p.speakers = q4_speakers(model_type);
    p.speaker_combinations = q4_combinations(model_type);
    return p;
}

}  // namespace vyk::q4_priv
