#pragma once

// What an opened or calculated project must hold, whatever input it came
// from: the checks the whole-program targets share.

#include <cmath>
#include <string>
#include <string_view>

#include "device/commands/command_generator.h"
#include "file_management/project_record.h"
#include "fuzz_support.h"
#include "model/curve.h"

namespace vyk::fuzz {

/// A curve the screens and the next calculation step can use: as many values
/// as points, ascending points, no number that is none.
inline void check_curve(const vyk::CCurve& c) {
    VYK_FUZZ_CHECK(c.m_cvData.RealVect.size() == c.size());
    VYK_FUZZ_CHECK(c.m_cvData.ImagVect.size() == c.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
        VYK_FUZZ_CHECK(std::isfinite(c.m_ivIndex.values[i]));
        VYK_FUZZ_CHECK(i == 0 || c.m_ivIndex.values[i - 1] < c.m_ivIndex.values[i]);
        VYK_FUZZ_CHECK(std::isfinite(c.m_cvData.RealVect[i]));
        VYK_FUZZ_CHECK(std::isfinite(c.m_cvData.ImagVect[i]));
    }
}

inline void check_curves(const vyk::profile_curves_t& table) {
    for (const auto& [profile, curves] : table) {
        for (const auto& [spkr, curve] : curves) check_curve(curve);
    }
}

/// No calculation step let a number that is none out: every derived curve is
/// usable and every filter the device would receive is finite. Where the
/// wizard stands is consistent too.
inline void check_calculated(const vyk::file& f) {
    if (!f.profile_progress.empty()) VYK_FUZZ_CHECK(f.profile_progress.contains(f.current_profile));
    for (const auto* table : {&f.combined_curves, &f.profile_curves, &f.balanced_curves, &f.bass_managed_curves,
                              &f.target_curves, &f.filter_response_curves, &f.result_curves}) {
        check_curves(*table);
    }
    for (const auto* table : {&f.profile_delays, &f.speaker_distances}) {
        for (const auto& [profile, values] : *table) {
            for (const auto& [spkr, value] : values) VYK_FUZZ_CHECK(std::isfinite(value));
        }
    }
    for (const auto& [profile, speakers] : f.filter_sets) {
        for (const auto& [spkr, rates] : speakers) {
            for (const auto& [rate, set] : rates) {
                VYK_FUZZ_CHECK(std::isfinite(set.gain));
                for (const auto& b : set.sections) {
                    VYK_FUZZ_CHECK(std::isfinite(b.b0) && std::isfinite(b.b1) && std::isfinite(b.b2) &&
                                   std::isfinite(b.a1) && std::isfinite(b.a2));
                }
            }
        }
    }
}

/// What a device receives never carries a number that is none (as the
/// formatting writes one). The targets name their profiles themselves, so
/// that no name holds these letters.
inline void check_device_text(std::string_view text) {
    for (const std::string_view bad : {"nan", "inf"}) {
        VYK_FUZZ_CHECK(text.find(bad) == std::string_view::npos);
    }
}

/// Every text of the generator's commands; the generator is left rewound.
inline void check_device_texts(vyk::command_generator* generator) {
    if (generator == nullptr) return;
    generator->rewind();
    while (generator->has_next()) {
        vyk::command& c = generator->next();
        check_device_text(c.setter().text);
        check_device_text(c.getter().text);
    }
    generator->rewind();
}

}  // namespace vyk::fuzz
