/*
 * Chooses the room-gain shelf level, between 0 and 6 dB, that best matches a set of measured
 * speaker curves. For each candidate level, each usable curve gets a target built from a 200 Hz
 * shelf and the speaker's high-pass, scaled by their magnitudes at Nyquist and converted to dB.
 * The squared differences between target plus level and the measurement are summed up to 500 Hz,
 * wherever the target is not below −12 dB. The mean, weighted towards 3 dB, picks the level, and 0
 * is returned when every level is skipped.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "calculation/auto_detector.h"
#include "calculation/detection_support.h"

namespace vyk {
namespace {

// Steps 0 to 48 give b = 0, 0.125, …, 6.0.
constexpr int level_steps = 49;  // 0 to 6 dB in steps of 1/8 dB
constexpr double level_step = 0.125;
constexpr freq_t room_gain_centre = 200;
constexpr double band_top = 500.0;
constexpr double target_floor_db = -12.0;
// A mild preference for 3 dB of room gain, stronger below it than above.
constexpr double preferred_level = 3.0;
// The mean is multiplied by 1 + (3 − b)/9 below 3 dB and by 1 + (b − 3)/30 above it: 1.333 at b =
// 0 and 1.1 at b = 6.
constexpr double below_preference = 0.1111111111111111;
constexpr double above_preference = 0.03333333333333333;

}  // namespace

// The result is reset first. Mismatched or empty inputs return it with every field at its default.
// level is added to every target point.
room_curve_t& AutoDetector::OptRoomGain(room_curve_t& result, const std::vector<const CCurve*>& curves,
                                        const std::vector<speaker_info_t>& infos, double level) const {
    result = room_curve_t{};
    if (curves.empty() || curves.size() != infos.size()) {
        return result;
    }
    // Pairs of a usable curve (dB form) and its speaker's customization.
    std::vector<CCurve> measured;
    std::vector<speaker_info_t> speakers;
    for (std::size_t k = 0; k < curves.size(); ++k) {
        // Curves with no dB copy are dropped together with their info, so measured[k] and
        // speakers[k] stay paired.
        std::vector<CCurve> one = detection::db_copies({curves[k]});
        if (!one.empty()) {
            measured.push_back(std::move(one.front()));
            speakers.push_back(infos[k]);
        }
    }

    // Every level's sections are evaluated on the curves' points.
    std::vector<section_grid> grids;
    for (const CCurve& curve : measured) {
        grids.emplace_back(curve, m_dFs);
    }
    const double nyquist = m_dFs / 2.0;
    double best = std::numeric_limits<double>::infinity();
    double found = 0.0;
    for (int step = 0; step < level_steps; ++step) {
        const double b = step * level_step;
        const monic_section shelf = shelf_section(room_gain_centre, b);
        const double shelf_top = shelf.magnitude(nyquist);
        double sum = 0.0;
        std::size_t count = 0;
        for (std::size_t k = 0; k < measured.size(); ++k) {
            const CCurve& curve = measured[k];
            const speaker_info_t& info = speakers[k];
            const auto ordinal = static_cast<std::int32_t>(info.high_pass_order_ordinal);
            CCurve target = detection::unit_curve(curve);
            shelf.response_into(target, grids[k]);
            double normaliser = 1.0;
            // The band starts at half the speaker's fx but never below 15 Hz.
            double band_bottom = std::max(static_cast<double>(info.fx / 2), 15.0);
            // Ordinal 0 applies a high-pass section and includes its Nyquist magnitude in the
            // scaling. Ordinals of 2 or more apply a roll-off of order ordinal − 1. Ordinal 1
            // applies no high-pass, and its band starts at 15 Hz.
            if (ordinal == 0) {
                const monic_section highpass = highpass_section(info.fx);
                highpass.apply_magnitude(target, grids[k]);
                normaliser = highpass.magnitude(nyquist);
            } else if (ordinal >= 2) {
                highpass_rolloff{info.fx, static_cast<std::uint32_t>(ordinal - 1)}.apply_db(target);
            } else {
                band_bottom = 15.0;
            }
            // Divides by the product of the shelf's and the high-pass's magnitudes at Nyquist.
            target.scale(1.0 / (shelf_top * normaliser));
            target.m_cvData.to_polar_db();

            const auto& x = curve.m_ivIndex.values;
            const auto& t = target.m_cvData.RealVect;
            const auto& meas = curve.m_cvData.RealVect;
            for (std::size_t i = 0; i < x.size(); ++i) {
                if (x[i] >= band_bottom && x[i] <= band_top && t[i] >= target_floor_db) {
                    const double e = t[i] + level - meas[i];
                    sum += e * e;
                    ++count;
                }
            }
        }
        // A level with no points in band, or a sum of exactly 0, takes no part in the choice.
        if (count == 0 || sum == 0.0) {
            continue;
        }
        double mean = sum / static_cast<double>(count);
        mean *= b < preferred_level ? 1.0 + (preferred_level - b) * below_preference
                                    : 1.0 + (b - preferred_level) * above_preference;
        // Strict comparison, so a tie keeps the lower level.
        if (mean < best) {
            best = mean;
            found = b;
        }
    }
    result.room_gain_level = found;
    return result;
}

}  // namespace vyk
