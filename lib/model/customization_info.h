#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "model/dictionary.h"
#include "model/freq.h"
#include "model/speaker_combination.h"
#include "runtime/value_descriptor.h"

namespace vyk {

/// Crossover settings of one speaker combination.
struct speaker_info_t {
    /// Order of the high-pass filter: 0 flat, 1 first order, and so on.
    enum class order_t : std::int32_t {};

    freq_t fx = 0;
    order_t high_pass_order_ordinal{};
    double low_pass_q = 30.0;
    /// Zero for a new entry: the binder of the maximum-correction-frequency
    /// row moves it up to the first frequency it allows. (Files that lack
    /// "max_eq_fs" read as 5000 instead, see read_speaker_info.)
    freq_t max_eq_fs = 0;

    bool operator==(const speaker_info_t&) const = default;
};

/// Settings of one subwoofer combination.
struct subwoofer_info_t {
    /// Order of the high-pass filter: 0 flat, 1 first order, and so on.
    enum class order_t : std::int32_t {};

    freq_t fx = 0;
    order_t high_pass_order_ordinal{};
    freq_t high_pass_freq = 0;
    freq_t min_eq_freq = 0;

    bool operator==(const subwoofer_info_t&) const = default;
};

/// The room curve of a customization on its own (its "room_curve" object):
/// the shelves and the tilt that the target shapes and the room-gain
/// detection take and give.
struct room_curve_t {
    freq_t deep_bass_boost_fmid = 50;
    double deep_bass_boost_level = 0.0;
    freq_t room_gain_f_mid = 200;
    double room_gain_level = 0.0;
    freq_t high_freq_tilt_freq = 100;
    double high_freq_tilt_level = 0.0;

    bool operator==(const room_curve_t&) const = default;
};

/// Target customization of one speaker profile: the room curve and the
/// per-combination settings.
struct customization_info {
    room_curve_t room_curve;
    dictionary<const speaker_combination*, speaker_info_t> speaker_combination_infos;
    dictionary<const speaker_combination*, subwoofer_info_t> subwoofer_combination_infos;

    bool operator==(const customization_info&) const = default;
};

/// The customization that applies to one speaker.
struct full_speaker_customization_info {
    room_curve_t room;
    speaker_info_t info;
    const speaker_combination* combination = nullptr;
};

/// The customization that applies to one subwoofer.
struct full_subwoofer_customization_info {
    room_curve_t room;
    subwoofer_info_t info;
    const speaker_combination* combination = nullptr;
};

/// The room curve and the entry of `combination` in `customization`, copied
/// now. Throws std::out_of_range when the combination has no entry.
full_speaker_customization_info speaker_customization(const customization_info& customization,
                                                      const speaker_combination* combination);
full_subwoofer_customization_info subwoofer_customization(const customization_info& customization,
                                                          const speaker_combination* combination);

/// The same, read only when the returned function is called: work on a worker
/// hands it to the thread that owns `customization` and gets back the settings
/// as they are there at that moment. `customization` must outlive the
/// function.
std::function<full_speaker_customization_info()> speaker_customization_lookup(
    const customization_info& customization, const speaker_combination* combination);
std::function<full_subwoofer_customization_info()> subwoofer_customization_lookup(
    const customization_info& customization, const speaker_combination* combination);

/// Limits of the room-curve frequencies (also the bounds of their settings rows).
inline constexpr value_descriptor_t<freq_t> deep_bass_boost_fmid_limits{20, 80, 5};
inline constexpr value_descriptor_t<freq_t> room_gain_f_mid_limits{150, 300, 10};
inline constexpr value_descriptor_t<freq_t> high_freq_tilt_freq_limits{0, 10000, 50};
/// Limits of the room-curve levels in dB; levels lie on a grid of 1/8 dB.
inline constexpr value_descriptor_t<double> deep_bass_boost_level_limits{0.0, 6.0, 0.125};
inline constexpr value_descriptor_t<double> room_gain_level_limits{0.0, 6.0, 0.125};
inline constexpr value_descriptor_t<double> high_freq_tilt_level_limits{-12.0, 6.0, 0.125};

/// The low-pass Q values a speaker combination may take, descending, each
/// about 1.1 times the next: the targets step offers exactly these, and a
/// project read from a file is snapped back onto them.
inline constexpr std::array<double, 45> low_pass_q_table{
    32.5, 30.0, 27.27, 24.79, 22.54, 20.49, 18.63, 16.93, 15.39, 14.0, 12.72, 11.57, 10.51, 9.56, 8.69,
    7.9,  7.18, 6.53,  5.94,  5.4,   4.91,  4.46,  4.05,  3.69,  3.35, 3.05,  2.77,  2.52,  2.29, 2.08,
    1.89, 1.72, 1.56,  1.42,  1.29,  1.17,  1.07,  0.97,  0.88,  0.8,  0.73,  0.66,  0.6,   0.55, 0.5};

/// Clamps the six room-curve values into their limits and snaps them down
/// onto their grids.
void clamp_room_curve(customization_info& info);

}  // namespace vyk
