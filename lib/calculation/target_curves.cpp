#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "calculation/auto_detector.h"
#include "calculation/detection_support.h"

namespace vyk {
namespace {

constexpr double butterworth_q = 0.7071067811865475;
// The top-octave poles are those of a resonance at the Nyquist frequency of
// 48 kHz; taken on that basis they keep their place relative to the band's top.
constexpr double top_octave_basis = 48000.0;
constexpr double top_octave_f0 = 24000.0;
constexpr double least_q = 0.5;
constexpr double tilt_top = 20000.0;

monic_section resonance_section(double fs, double zf, double pf, double q) {
    monic_section s;
    s.fs = fs;
    double pair[2];
    resonance_pole_pair(s, zf, q, pair);
    s.z1 = pair[0];
    s.z2 = pair[1];
    resonance_pole_pair(s, pf, q, pair);
    s.p1 = pair[0];
    s.p2 = pair[1];
    return s;
}

monic_section section_with_zeros(double fs, double z1, double z2, double pole_f, double q) {
    monic_section s = resonance_section(fs, pole_f, pole_f, q);
    s.z1 = z1;
    s.z2 = z2;
    return s;
}

// Points of the axis up to the Nyquist frequency: the target covers no more.
std::size_t points_up_to(const CCurve& axis, double f) {
    const auto& x = axis.m_ivIndex.values;
    std::size_t n = 0;
    while (n < x.size() && x[n] <= f) {
        ++n;
    }
    return n;
}

}  // namespace

monic_section AutoDetector::shelf_section(double f, double g) const {
    return resonance_section(m_dFs, f * std::pow(10.0, g / 80.0), f * std::pow(10.0, -g / 80.0), butterworth_q);
}

monic_section AutoDetector::highpass_section(double f) const {
    return section_with_zeros(m_dFs, -2.0, 1.0, f, butterworth_q);
}

monic_section AutoDetector::lowpass_section(double f) const {
    return section_with_zeros(m_dFs, 2.0, 1.0, f, butterworth_q);
}

monic_section AutoDetector::top_octave_section(double q) const {
    // A project file may carry any Q; below 0.5 the resonance has no poles.
    const double usable_q = q >= least_q ? q : least_q;
    monic_section basis;
    basis.fs = top_octave_basis;
    double pair[2];
    resonance_pole_pair(basis, top_octave_f0, usable_q, pair);
    monic_section s;
    s.fs = m_dFs;
    s.z1 = 2.0;
    s.z2 = 1.0;
    s.p1 = pair[0];
    s.p2 = pair[1];
    return s;
}

void AutoDetector::ApplyTilt(double f_t, double g_t, CCurve& curve) {
    curve.m_cvData.to_polar_db();
    const auto& x = curve.m_ivIndex.values;
    double b = std::max(f_t, 1.0);
    if (!x.empty()) {
        b = std::max(b, x.front());
    }
    // With its start at or above 20 kHz the tilt has no span to grow over.
    if (!(b < tilt_top)) {
        return;
    }
    const double per_decade = g_t / std::log10(tilt_top / b);
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] >= b) {
            curve.m_cvData.RealVect[i] += std::log10(x[i] / b) * per_decade;
        }
    }
}

CCurve AutoDetector::SpeakerTarget(const CCurve& axis, const speaker_info_t& info, double level,
                                   const room_curve_t& room) const {
    const double nyquist = m_dFs / 2.0;
    CCurve target = detection::unit_curve(axis, points_up_to(axis, nyquist));
    const section_grid grid(target, m_dFs);

    const monic_section room_gain = shelf_section(room.room_gain_f_mid, room.room_gain_level);
    room_gain.apply_magnitude(target, grid);
    const double m1 = room_gain.magnitude(nyquist);
    const monic_section deep_bass = shelf_section(room.deep_bass_boost_fmid, room.deep_bass_boost_level);
    deep_bass.apply_magnitude(target, grid);
    const double m2 = deep_bass.magnitude(nyquist);
    ApplyTilt(room.high_freq_tilt_freq, room.high_freq_tilt_level, target);

    const auto ordinal = static_cast<std::int32_t>(info.high_pass_order_ordinal);
    double m3 = 1.0;
    if (ordinal >= 2) {
        highpass_rolloff{info.fx, static_cast<std::uint32_t>(ordinal - 1)}.apply_db(target);
    } else if (ordinal == 0) {
        // Crossed over: a fourth-order Linkwitz-Riley high-pass.
        const monic_section highpass = highpass_section(info.fx);
        highpass.apply_magnitude(target, grid);
        highpass.apply_magnitude(target, grid);
        const double h = highpass.magnitude(nyquist);
        m3 = h * h;
    }

    const monic_section top = top_octave_section(info.low_pass_q);
    top.apply_magnitude(target, grid);
    const double t0 = top.magnitude(0.0);

    target.scale(std::pow(10.0, level / 20.0) / (m1 * m2 * m3 * t0));
    target.m_cvData.to_polar_db();
    return target;
}

CCurve AutoDetector::SubwooferTarget(const CCurve& axis, const subwoofer_info_t& info, double level,
                                     const room_curve_t& room) const {
    const double nyquist = m_dFs / 2.0;
    CCurve target = detection::unit_curve(axis, points_up_to(axis, nyquist));
    const section_grid grid(target, m_dFs);

    const auto ordinal = static_cast<std::int32_t>(info.high_pass_order_ordinal);
    // A negative order (only a damaged file holds one) means no roll-off.
    if (ordinal > 0) {
        highpass_rolloff{info.high_pass_freq, static_cast<std::uint32_t>(ordinal)}.apply_db(target);
    }
    const monic_section lowpass = lowpass_section(info.fx);
    lowpass.apply_magnitude(target, grid);
    lowpass.apply_magnitude(target, grid);
    const double d0 = lowpass.magnitude(0.0);

    const monic_section deep_bass = shelf_section(room.deep_bass_boost_fmid, room.deep_bass_boost_level);
    deep_bass.apply_magnitude(target, grid);
    const double m2 = deep_bass.magnitude(nyquist);
    ApplyTilt(room.high_freq_tilt_freq, room.high_freq_tilt_level, target);

    // The room gain is no shelf for a subwoofer: it plays where the room adds it.
    target.scale(std::pow(10.0, (level + room.room_gain_level) / 20.0) / (d0 * d0 * m2));
    target.m_cvData.to_polar_db();
    return target;
}

}  // namespace vyk
