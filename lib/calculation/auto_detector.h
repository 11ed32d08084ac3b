#pragma once

#include <optional>
#include <vector>

#include "dsp/biquad.h"
#include "model/curve.h"
#include "model/customization_info.h"
#include "model/freq.h"

namespace vyk {

/// Target curves of speakers and subwoofers, and the detection of their
/// roll-offs, crossovers, top-octave Q and the system's room gain by comparing
/// those targets with measured curves. Every section is evaluated at m_dFs,
/// the device's highest sampling rate.
///
/// The detectors read measured curves in any form (they work on dB copies)
/// and report nothing: every path ends with a complete result. Null or empty
/// curves take no part.
class AutoDetector {
public:
    explicit AutoDetector(double fs) : m_dFs(fs) {}

    /// Second-order low shelf centred at f Hz: g dB well below f, 0 dB well above.
    monic_section shelf_section(double f, double g) const;
    /// Second-order Butterworth high-pass at f Hz.
    monic_section highpass_section(double f) const;
    /// Second-order Butterworth low-pass at f Hz.
    monic_section lowpass_section(double f) const;
    /// The top-octave low-pass: a double zero at m_dFs / 2 over the poles of a
    /// 24 kHz resonance of quality q taken at 48 kHz, whatever m_dFs is, so the
    /// shape sits at the top of the band. A q below 0.5 (the least the
    /// resonance allows) counts as 0.5.
    monic_section top_octave_section(double q) const;

    /// The target of a speaker on the points of `axis` up to m_dFs / 2, in dB
    /// form: the room-gain and deep-bass shelves, the tilt, the roll-off or
    /// crossover of `info`, the top-octave roll-off, at `level` dB.
    CCurve SpeakerTarget(const CCurve& axis, const speaker_info_t& info, double level,
                         const room_curve_t& room) const;
    /// The target of a subwoofer likewise: its infrasonic roll-off, the
    /// Linkwitz-Riley low-pass at its crossover, the deep-bass shelf and the
    /// tilt, at `level` plus the room-gain level.
    CCurve SubwooferTarget(const CCurve& axis, const subwoofer_info_t& info, double level,
                           const room_curve_t& room) const;
    /// Adds a tilt growing in log frequency from 0 dB at max(f_t, the first
    /// frequency, 1 Hz) to g_t dB at 20 kHz. Leaves the curve in dB form.
    static void ApplyTilt(double f_t, double g_t, CCurve& curve);

    /// Proposes a speaker's roll-off (full_range) or crossover to the
    /// subwoofers among `candidates`, and its top-octave Q from `q_table`.
    /// A partner (an earlier proposal of fx) pulls fx to the candidate nearest
    /// the geometric mean of the two. Returns `result`.
    speaker_info_t& OptSpkr(speaker_info_t& result, const std::vector<freq_t>& candidates,
                            const std::vector<double>& q_table, const std::vector<const CCurve*>& curves, double level,
                            bool full_range, const room_curve_t& room, freq_t max_eq_fs,
                            std::optional<freq_t> partner = std::nullopt) const;

    /// Proposes a subwoofer's crossover among `candidates` (120 Hz without
    /// any) and its infrasonic roll-off. Returns `result`.
    subwoofer_info_t& OptSub(subwoofer_info_t& result, const std::vector<freq_t>& candidates,
                             const std::vector<const CCurve*>& curves, double level) const;

    /// Chooses the room-gain level (0 to 6 dB in steps of 1/8 dB) that best
    /// fits the speakers' curves, given their customizations in the same
    /// order; the rest of the room curve takes its defaults. Returns `result`.
    room_curve_t& OptRoomGain(room_curve_t& result, const std::vector<const CCurve*>& curves,
                              const std::vector<speaker_info_t>& infos, double level) const;

    double m_dFs = 48000.0;
};

}  // namespace vyk
