/*
 * Copies a combination's settings together with the room curve, either at once or through a
 * deferred function. It also clamps room-curve values into their limits and onto their grids. The
 * deferred lookups capture the customization by reference, so they read whatever state it has when
 * they are called.
 */
#include "model/customization_info.h"

namespace vyk {
namespace {

freq_t clamp_frequency(freq_t value, const value_descriptor_t<freq_t>& d) {
    if (value > d.max) return d.max;
    if (value < d.min) return d.min;
    // Integer division snaps the value down onto the step grid. With limits 20 to 80 in steps of
    // 5, 63 becomes 20 + 5 x 8 = 60.
    return d.min + d.step * ((value - d.min) / d.step);
}

double clamp_level(double value, const value_descriptor_t<double>& d) {
    if (value > d.max) return d.max;
    if (value < d.min) return d.min;
    // The grid here is a fixed 1/8 dB, taken from the factor 8 and not from d.step. With min -12,
    // -3.3 gives 8.7 x 8 = 69.6, truncated to 69, so the result is -12 + 8.625 = -3.375.
    return d.min + static_cast<double>(static_cast<long long>((value - d.min) * 8.0)) * 0.125;
}

}  // namespace

full_speaker_customization_info speaker_customization(const customization_info& customization,
                                                      const speaker_combination* combination) {
    // The room curve and the entry are copied into the result, so later edits to `customization`
    // do not reach it.
    return {customization.room_curve, customization.speaker_combination_infos.at(combination), combination};
}

full_subwoofer_customization_info subwoofer_customization(const customization_info& customization,
                                                          const speaker_combination* combination) {
    return {customization.room_curve, customization.subwoofer_combination_infos.at(combination), combination};
}

std::function<full_speaker_customization_info()> speaker_customization_lookup(
    const customization_info& customization, const speaker_combination* combination) {
    // Only a reference to `customization` and the pointer are captured; the entry is looked up,
    // and may throw, when the function runs.
    return [&customization, combination] { return speaker_customization(customization, combination); };
}

std::function<full_subwoofer_customization_info()> subwoofer_customization_lookup(
    const customization_info& customization, const speaker_combination* combination) {
    return [&customization, combination] { return subwoofer_customization(customization, combination); };
}

void clamp_room_curve(customization_info& info) {
    room_curve_t& room = info.room_curve;
    room.deep_bass_boost_fmid = clamp_frequency(room.deep_bass_boost_fmid, deep_bass_boost_fmid_limits);
    room.deep_bass_boost_level = clamp_level(room.deep_bass_boost_level, deep_bass_boost_level_limits);
    room.room_gain_f_mid = clamp_frequency(room.room_gain_f_mid, room_gain_f_mid_limits);
    room.room_gain_level = clamp_level(room.room_gain_level, room_gain_level_limits);
    room.high_freq_tilt_freq = clamp_frequency(room.high_freq_tilt_freq, high_freq_tilt_freq_limits);
    room.high_freq_tilt_level = clamp_level(room.high_freq_tilt_level, high_freq_tilt_level_limits);
}

}  // namespace vyk
