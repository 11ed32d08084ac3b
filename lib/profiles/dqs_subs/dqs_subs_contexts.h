#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "device/auto_level_manager.h"
#include "device/quick_measurement_context.h"
#include "profiles/shared/subwoofer_contexts.h"

// The powered subwoofers' own per-use objects: the measurement context of
// either DSP generation, the quick measurement and the sweep level manager of
// the extended DSP.
namespace vyk::dqs_subs_detail {

/// The powered subwoofers' context. The chirp level offset is kept whatever
/// the DSP generation, but only a device with the extended DSP sets its sweep
/// level from it, so the older ones report 0.
class measurement_context_implementation final : public subwoofer_measurement_context {
public:
    measurement_context_implementation(std::size_t positions, bool extended_dsp, double offset_db);
    /// The stored form: "num_pos" (5 when missing) and "level" (0 when
    /// missing). A "num_pos" that is not a whole number from 1 to 20 throws
    /// std::out_of_range or std::invalid_argument (position_count_from_json),
    /// a "level" that is not a finite number the JSON error or
    /// std::out_of_range.
    static std::unique_ptr<measurement_context_implementation> from_json(const nlohmann::json& j, bool extended_dsp);
    /// {"version": 1, "num_pos", "level"}; the stored offset even when it is
    /// not reported.
    nlohmann::json to_json() const;

    std::unique_ptr<measurement_context> clone() const override;
    double chirp_level_offset() const override { return extended_dsp_ ? offset_db_ : 0.0; }
    void set_chirp_level_offset(double db) override { offset_db_ = db; }
    /// Same positions and generation, offsets closer than the double epsilon;
    /// a context of another type is never equal.
    bool equals(const measurement_context& other) const override;

    bool extended_dsp() const noexcept { return extended_dsp_; }
    /// The offset as stored, reported or not.
    double stored_offset() const noexcept { return offset_db_; }

private:
    bool extended_dsp_;
    double offset_db_;
};

/// The quick measurement of one subwoofer. With the extended DSP the sweep
/// plays 6 dB down, and the level offset counts only once the device said
/// that a correction is stored ("VYKVAL").
class quick_measurement_context_implementation final : public quick_measurement_context {
public:
    explicit quick_measurement_context_implementation(bool extended_dsp) : extended_dsp_(extended_dsp) {}

    std::vector<const speaker_profile*> speaker_profiles() const override;
    bool has_level_offset(const speaker_profile* /*profile*/) const override { return correction_valid; }
    double level_offset(bool /*with_correction*/, const speaker_profile* /*profile*/,
                        const speaker* /*spkr*/) const override {
        return sweep_level_db();
    }
    std::vector<const speaker*> speakers(const speaker_profile* profile) const override;
    /// "VYKCLS" with the sweep level, then "VYKCRP" ("1" for "Subwoofer", "0"
    /// for "None" or null); null for any other speaker. Only the speaker is
    /// read.
    std::unique_ptr<command_generator> sweep_commands(bool with_correction, const speaker_profile* profile,
                                                      const speaker* spkr) const override;
    /// Exclusive control, then the device's own correction and processing on
    /// (with `correction`) or off.
    std::unique_ptr<command_generator> prepare_commands(bool correction,
                                                        const speaker_profile* profile) const override;
    /// Stops the sweep and releases exclusive control.
    std::unique_ptr<command_generator> cleanup_commands(bool with_correction,
                                                        const speaker_profile* profile) const override;

    /// -6 dB with the extended DSP, else 0.
    double sweep_level_db() const noexcept { return extended_dsp_ ? -6.0 : 0.0; }
    bool extended_dsp() const noexcept { return extended_dsp_; }

    /// Written by the correction check while the preparation list runs.
    bool correction_valid = false;

private:
    bool extended_dsp_;
};

/// Sets the sweep level of a subwoofer with the extended DSP ("VYKCLS" in its
/// shortest decimal form) and reads it back.
class dvl_subs_auto_level_manager final : public auto_level_manager {
public:
    std::unique_ptr<command_generator> set_chirp_level_commands(double& offset_db) const override;
    std::unique_ptr<command_generator> update_chirp_level_offset(double& offset_db) const override;
};

}  // namespace vyk::dqs_subs_detail
