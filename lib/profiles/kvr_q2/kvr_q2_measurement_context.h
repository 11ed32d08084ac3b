#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "device/commands/command.h"
#include "device/crossover_option_set.h"
#include "device/measurement_context.h"
#include "model/version.h"
#include "profiles/kvr_q2/kvr_q2_model.h"

namespace vyk::kvr_q2 {

/// One speaker profile of a q2 receiver: whether it is measured, at how many
/// positions, which speaker groups it has and the name the user gave it.
struct kvr_profile_entry {
    bool enabled = false;
    std::size_t num_pos = 5;
    bool fronts = true;  ///< always present; kept for the rows
    bool centers = false;
    bool surrounds = false;
    bool backs = false;
    bool heights_1 = false;
    bool heights_2 = false;
    bool subwoofers = false;
    std::string name;

    bool operator==(const kvr_profile_entry&) const = default;
};

using profile_entries = std::vector<std::pair<const speaker_profile*, kvr_profile_entry>>;

/// What a q2 context stores in files, with its defaults: the values of a model
/// without assignments (back amp 3, height 2 amp 2).
struct kvr_context_values {
    version_t mcu_version{};
    double chirp_level_offset = 0.0;
    Q2BackAmpSelection back_amp_selection = 3;
    Q2Height2AmpSelection height2_amp_selection = 2;
    Q2Height1Selection height1_selection = 0;
    Q2Height2Selection height2_selection = 3;
    profile_entries profiles;
};

/// The "values" object of the file form. Reading works on a record of its
/// own, so a failure leaves no half-read context: the JSON library's errors
/// for a missing or mistyped key, std::invalid_argument for a malformed
/// "mcu_version", lookup_error for an unknown profile name. A profile named
/// twice keeps its first entry; a missing "name" reads as empty.
kvr_context_values read_context_values(const nlohmann::json& j);
nlohmann::json write_context_values(const kvr_context_values& values);

/// Whether the device takes a chirp level offset: never on the compact
/// products, always on the first series, otherwise from microcontroller
/// firmware 1.5 on (the patch number does not count).
bool chirp_offset_supported(int model_type, const version_t& mcu_version) noexcept;

/// The measurement configuration of a q2 receiver: per speaker profile the
/// groups and positions, for the device its firmware, chirp level offset and
/// amplifier and height assignments.
///
/// Query parsers and configuration rows keep pointers into it, so a context
/// neither moves nor changes its entry list while they are alive. One thread
/// at a time.
class kvr_measurement_context final : public measurement_context {
public:
    /// Defaults and one entry per offered profile, only the first enabled.
    /// std::invalid_argument "invalid T specified" cannot happen for the
    /// family's own profiles.
    explicit kvr_measurement_context(int model_type);
    /// Copies the stored values; the crossover sets are rebuilt for the type.
    kvr_measurement_context(const kvr_measurement_context& other);
    kvr_measurement_context& operator=(const kvr_measurement_context&) = delete;

    int model_type() const noexcept { return model_type_; }
    kvr_context_values& values() noexcept { return values_; }
    const kvr_context_values& values() const noexcept { return values_; }

    /// The entry of `profile`, or null.
    kvr_profile_entry* find_entry(const speaker_profile* profile);
    const kvr_profile_entry* find_entry(const speaker_profile* profile) const;
    /// std::out_of_range "container does not have an element with the specified key" without one.
    const kvr_profile_entry& entry_at(const speaker_profile* profile) const;

    /// Makes the stored values consistent with each other and with the model
    /// type. Only the file reader runs it on a live context; the plan and the
    /// speaker lists run it on a copy, so the screen's choices stay as made.
    void normalise();

    /// The speakers of one profile in measuring order; a null profile merges
    /// the groups of every enabled entry into Profile 1's, whose `enabled`
    /// decides. std::out_of_range without an entry.
    std::vector<const speaker*> profile_speakers(const speaker_profile* profile) const;

    /// Appends the queries that fill this context from the device. Their
    /// parsers write into this context, which must outlive them. Entries of
    /// the compact products get their center flag set on the way.
    void make_checks(std::vector<std::shared_ptr<command>>& list);

    std::unique_ptr<measurement_context> clone() const override;
    const speaker_profile* default_speaker_profile() const override;
    /// The offered profiles, whatever was measured.
    std::vector<const speaker_profile*> speaker_profiles(
        const std::vector<const speaker_profile*>& measured) const override;
    region_of_room region_of(const speaker_profile* profile, const speaker* spkr) const override;
    double chirp_level_offset() const override;
    void set_chirp_level_offset(double db) override;
    std::size_t number_of_positions(const speaker_profile* profile) const override;
    const crossover_option_set& crossover_options(const speaker_profile* profile,
                                                  const speaker_combination* combination) const override;
    /// `context` (a q2 context) decides; the first argument is not used.
    int available_filter_count(const speaker_profile* profile, const speaker* spkr, const measurement_context& context,
                               int default_count) const override;
    dictionary<const speaker_profile*, std::vector<const speaker*>> speakers() const override;
    std::vector<measurement_info> measurements() const override;
    SPEAKER_ID speaker_id(const speaker* spkr, const speaker_profile* profile) const override;
    /// Each entry of this context against its counterpart in `other` (one that
    /// only `other` has is not looked at), then the type, the assignments and
    /// the chirp offsets; the firmware version is not compared. A context of
    /// another family is never equal.
    bool equals(const measurement_context& other) const override;
    bool has_own_target(const speaker_combination* combination) const override;
    /// The rows of the configuration step; they, their observers and the
    /// speaker lists point into this context.
    customize_results customize() override;
    std::string profile_name(const speaker_profile* profile) const override;

private:
    /// A copy with the values of this one, normalised.
    kvr_measurement_context normalised_copy() const;

    int model_type_;
    kvr_context_values values_;
    crossover_option_set general_options_;
    crossover_option_set front_options_;
};

}  // namespace vyk::kvr_q2
