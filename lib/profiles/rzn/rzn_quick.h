#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "device/auto_level_manager.h"
#include "device/auto_phase_manager.h"
#include "device/commands/command_generators.h"
#include "device/quick_measurement_context.h"
#include "profiles/rzn/rzn_zones.h"

namespace vyk::rzn_internal {

class measurement_context_implementation;

/// The quick measurement of a multi-zone amplifier: after the zone queries
/// and their validation every remaining zone is offered as one speaker
/// profile named after it, and every operation addresses the zone of the
/// profile it is given. The queries write into the context, so it neither
/// moves nor dies while they run. One thread at a time.
class quick_measurement_context_implementation final : public quick_measurement_context {
public:
    explicit quick_measurement_context_implementation(bool z8);
    quick_measurement_context_implementation(const quick_measurement_context_implementation&) = delete;
    quick_measurement_context_implementation& operator=(const quick_measurement_context_implementation&) = delete;

    /// The zone queries of every zone, then "Validating zones".
    std::unique_ptr<basic_pcommand_generator> zone_checks();

    /// Folds bridged neighbours away and names one zone profile per remaining
    /// zone. A repeated run (a retried list) renames the profiles already
    /// handed out in place and only adds missing ones: a profile lives as
    /// long as the context, so a pointer the caller holds stays valid.
    void validate_zones();

    /// The zone a profile stands for; the first zone for a profile that is
    /// not one of the offered zone profiles.
    const quick_zone_t& zone_of(const speaker_profile* profile) const;

    std::vector<const speaker_profile*> speaker_profiles() const override;
    /// Whether the profile's zone holds a correction.
    bool has_level_offset(const speaker_profile* profile) const override { return zone_of(profile).vyk_valid; }
    /// The chirp level offset of the profile's zone.
    double level_offset(bool /*with_correction*/, const speaker_profile* profile,
                        const speaker* /*spkr*/) const override {
        return zone_of(profile).chirp_level_offset;
    }
    /// [Speaker] for a zone bridged in mono, else [Left, Right]; then Subwoofer
    /// when the zone has one.
    std::vector<const speaker*> speakers(const speaker_profile* profile) const override;
    /// The sweep of `spkr` in the profile's zone ("None" or null stops it).
    /// std::invalid_argument "invalid T specified" for a speaker without a
    /// sweep code.
    std::unique_ptr<command_generator> sweep_commands(bool with_correction, const speaker_profile* profile,
                                                      const speaker* spkr) const override;
    /// Powers the profile's zone, takes control and switches correction and
    /// processing on or off.
    std::unique_ptr<command_generator> prepare_commands(bool correction,
                                                        const speaker_profile* profile) const override;
    /// Stops the sweep in the profile's zone and releases control; the flag
    /// is not read.
    std::unique_ptr<command_generator> cleanup_commands(bool with_correction,
                                                        const speaker_profile* profile) const override;

    bool z8 = false;
    /// The zones offered: before validation every zone of the model at its
    /// default, afterwards the zones that remain.
    std::vector<quick_zone_t> zones;

private:
    // The records the zone queries write into. They never move, so a retried
    // list writes where the first run did; validation works on a copy.
    std::vector<quick_zone_t> read_zones_;
    std::vector<std::unique_ptr<rzn_zone_prentending_to_be_a_speaker_profile>> zone_profiles_;
    std::size_t offered_ = 0;
};

/// The phase search between a main channel and the subwoofer of the measured
/// zone. Stateless; one object serves every profile of the family.
class rzn_auto_phase_manager final : public auto_phase_manager {
public:
    /// Nothing when the measured zone has no subwoofer; else one step in
    /// "Profile 1" at the Fronts crossover. std::out_of_range when "Profile 1"
    /// has no customization.
    std::vector<auto_phase::alignment_step> measurements(
        const measurement_context& context,
        const dictionary<const speaker_profile*, customization_info>& customizations) const override;
    std::unique_ptr<command_generator> measurement_commands(const auto_phase::measurement& trial) const override;
    std::unique_ptr<command_generator> check_uploaded_commands(const measurement_context& context,
                                                               bool& uploaded) const override;
};

/// Sets and reads back the chirp level of the measured zone of a context,
/// which must outlive the manager.
class rzn_auto_level_manager final : public auto_level_manager {
public:
    explicit rzn_auto_level_manager(const measurement_context_implementation& context) : context_(&context) {}
    std::unique_ptr<command_generator> set_chirp_level_commands(double& offset_db) const override;
    std::unique_ptr<command_generator> update_chirp_level_offset(double& offset_db) const override;

private:
    const measurement_context_implementation* context_;
};

}  // namespace vyk::rzn_internal
