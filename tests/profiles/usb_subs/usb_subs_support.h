#pragma once

// What the tests of the older USB subwoofers share: a model of each layout,
// filter tables and the upload call.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/harness/golden_list.h"
#include "profiles/usb_subs/usb_subs.h"

namespace vyk::test {

inline const usb_subs& usb_sub(std::string_view code) {
    for (const auto* p : usb_subs_profiles()) {
        if (p->model_code() == code) return dynamic_cast<const usb_subs&>(*p);
    }
    throw std::invalid_argument(std::string(code));
}

/// A model on the 512-byte layout and one on the 224-byte layout.
inline const usb_subs& layout_a_sub() { return usb_sub("USB12"); }
inline const usb_subs& layout_b_sub() { return usb_sub("USB8"); }

inline profile_filter_sets subwoofer_filters(const filter_set_t& filter,
                                             const sampling_frequency* rate = sampling_frequencies::khz_3()) {
    profile_filter_sets filters;
    filters.find_or_insert(speaker_profiles::profile_1()).find_or_insert(speakers::subwoofer()).find_or_insert(rate) =
        filter;
    return filters;
}

inline filter_set_t pass_through_filter(std::size_t sections, double gain = 1.0) {
    filter_set_t f;
    f.gain = gain;
    f.sections.assign(sections, biquad_t{});
    return f;
}

inline std::unique_ptr<command_generator> upload(const usb_subs& profile, const profile_filter_sets& filters) {
    const auto context = profile.pre_measurement_commands().second;
    return profile.upload_commands(*context, {"", {}, 1, {}, {}, {}, filters, {}, {}});
}

/// The golden form of the family's commands.
inline golden_command helper(std::string setter, std::string getter, std::string name) {
    return {std::move(setter), std::move(getter), std::move(name), 0, 5000};
}
inline const golden_command connection_check{"", "V2;", "Checking connection", 0, 5000};

}  // namespace vyk::test
