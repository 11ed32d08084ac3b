#pragma once

#include <memory>
#include <vector>

#include "device/commands/command.h"
#include "device/quick_measurement_context.h"
#include "model/dictionary.h"
#include "profiles/q4/q4_measurement_context.h"

namespace vyk::q4_priv {

/// What the quick-measure tool learns from a q4 device and how it drives it:
/// the device's configuration with every speaker profile offered, the
/// reference level of each profile, and whether a correction is active (the
/// sweep then plays at the configuration's chirp level offset).
///
/// The queries write into the context, so it neither moves nor dies while
/// they run. One thread at a time.
class kvr_q4_quick_measurement_context final : public quick_measurement_context {
public:
    explicit kvr_q4_quick_measurement_context(int model_type);
    kvr_q4_quick_measurement_context(const kvr_q4_quick_measurement_context&) = delete;
    kvr_q4_quick_measurement_context& operator=(const kvr_q4_quick_measurement_context&) = delete;

    /// Appends the configuration queries (which set the chirp level offset to
    /// -6 dB), one reference-level query per speaker profile of the model type
    /// ("LCSP<n>0") and the correction-validity query ("Z1VYKVAL"). A reply that
    /// is not wholly a number fails its query. std::invalid_argument "invalid
    /// T specified" for a profile without a number.
    void build_queries(std::vector<std::shared_ptr<command>>& list);

    int model_type() const noexcept { return context_.model_type(); }
    const kvr_q4_measurement_context& configuration_context() const noexcept { return context_; }
    /// The reference level the device reported for `profile` (dB), 0.0 before
    /// it did; std::out_of_range for a profile the model type does not offer.
    double reference_level(const speaker_profile* profile) const { return reference_levels_.at(profile); }

    std::vector<const speaker_profile*> speaker_profiles() const override;
    /// Whether the device reported an active correction.
    bool has_level_offset(const speaker_profile* /*profile*/) const override { return correction_active_; }
    double level_offset(bool /*with_correction*/, const speaker_profile* /*profile*/,
                        const speaker* /*spkr*/) const override {
        return context_.chirp_level_offset();
    }
    /// The speakers of `profile`; null means the device as a whole.
    /// std::out_of_range for a profile the model type does not offer.
    std::vector<const speaker*> speakers(const speaker_profile* profile) const override;
    /// The chirp on `spkr`; "None" (or null) stops it. Only the speaker is
    /// read. std::invalid_argument "invalid T specified" for a speaker the
    /// family has no chirp bit for.
    std::unique_ptr<command_generator> sweep_commands(bool with_correction, const speaker_profile* profile,
                                                      const speaker* spkr) const override;
    /// Correction and processing on for `profile`'s number, or both off (0).
    /// std::invalid_argument "invalid T specified" for a profile without a
    /// number, whether or not the flag is set.
    std::unique_ptr<command_generator> prepare_commands(bool correction,
                                                        const speaker_profile* profile) const override;
    /// Stops the chirp.
    std::unique_ptr<command_generator> cleanup_commands(bool with_correction,
                                                        const speaker_profile* profile) const override;

private:
    bool on_reference_level_reply(const speaker_profile* profile, std::string_view text);
    bool on_validity_reply(std::string_view text);

    kvr_q4_measurement_context context_;
    bool correction_active_ = false;
    dictionary<const speaker_profile*, double> reference_levels_;
};

}  // namespace vyk::q4_priv
