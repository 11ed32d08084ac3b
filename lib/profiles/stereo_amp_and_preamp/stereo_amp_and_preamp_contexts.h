#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "device/commands/basic_command.h"
#include "device/commands/command_generators.h"
#include "device/crossover_option_set.h"
#include "device/measurement_context.h"
#include "device/profile_dsp_parameters.h"
#include "device/quick_measurement_context.h"
#include "model/distance_units.h"

// The stereo amplifier and preamplifier: two fronts and two subwoofer outputs,
// four memories ("Profile 1" to "Profile 4"), each with its own subwoofer
// arrangement, names, levels, distances and filters. Memory and channel
// numbers travel as digits after the mnemonic ("VYKSLS{memory}{channel}").
namespace vyk::ven_amp_and_preamp {

/// How long the amplifier may take over taking or releasing exclusive control.
inline constexpr std::int64_t control_timeout_ms = 15000;

/// The subwoofer arrangement of one memory.
enum class sub_state : std::int32_t { none = 0, one_sub = 1, two_mono = 2, two_stereo = 3 };
inline constexpr std::int32_t largest_sub_state = 3;

/// Memory number of a speaker profile (0 to 3).
int profile_index(const speaker_profile* profile);
/// Device channel of a speaker: fronts 0 and 1, subwoofer outputs 2 and 3.
int speaker_channel(const speaker* spkr);
/// Sweep mask bit of a speaker ("None" 0).
int speaker_sweep_mask(const speaker* spkr);
/// Number of a combination in the crossover command.
int combination_index(const speaker_combination* combination);

/// The four memories in device order.
const std::vector<const speaker_profile*>& memory_profiles();
/// The seven speakers a memory can hold.
const std::vector<const speaker*>& family_speakers();
/// Crossover choices: 20 to 160 Hz in steps of 5, full range 15 to 160.
const crossover_option_set& family_crossover_options();

/// Fronts, then the subwoofers of the arrangement.
std::vector<const speaker*> speakers_of(sub_state state);

/// The configuration of one memory.
struct profile_entry {
    const speaker_profile* profile = nullptr;
    bool enabled = true;
    sub_state subs = sub_state::none;
    /// In the display unit of the context's units (raw device steps while the
    /// preparation list runs, until the units reply converts them).
    double front_left_distance = 0.0;
    std::size_t num_pos = 5;
    std::string name;

    /// The memory's speakers; empty when it is disabled.
    std::vector<const speaker*> speaker_list() const;
};

/// The entry object of a file. Throws std::invalid_argument "invalid value"
/// for a sub_state outside 0 to 3 (the device would be told it), what
/// position_count_from_json throws for a count outside 1 to 20,
/// std::length_error for a name longer than longest_name bytes; the JSON
/// library's errors for a missing required member or a wrong type.
profile_entry read_profile_entry(const nlohmann::json& value, const speaker_profile* profile);
nlohmann::json write_profile_entry(const profile_entry& entry);

/// The "profiles" array: entries in order of first appearance; a later entry
/// of a profile already read is dropped.
std::vector<profile_entry> read_profile_array(const nlohmann::json& array);
nlohmann::json write_profile_array(const std::vector<profile_entry>& entries);

/// The measurement configuration of all four memories. One thread at a time.
class measurement_context_implementation final : public measurement_context {
public:
    explicit measurement_context_implementation(const profile_dsp_parameters& parameters);

    std::unique_ptr<measurement_context> clone() const override;
    const speaker_profile* default_speaker_profile() const override;
    std::vector<const speaker_profile*> speaker_profiles(
        const std::vector<const speaker_profile*>& measured) const override;
    region_of_room region_of(const speaker_profile* profile, const speaker* spkr) const override;
    double chirp_level_offset() const override { return chirp_offset_db; }
    void set_chirp_level_offset(double db) override { chirp_offset_db = db; }
    /// Throws std::out_of_range for a profile without an entry.
    std::size_t number_of_positions(const speaker_profile* profile) const override;
    const crossover_option_set& crossover_options(const speaker_profile* profile,
                                                  const speaker_combination* combination) const override;
    int available_filter_count(const speaker_profile* profile, const speaker* spkr,
                               const measurement_context& context, int default_count) const override;
    dictionary<const speaker_profile*, std::vector<const speaker*>> speakers() const override;
    std::vector<measurement_info> measurements() const override;
    SPEAKER_ID speaker_id(const speaker* spkr, const speaker_profile* profile) const override;
    /// A context of another family is never equal.
    bool equals(const measurement_context& other) const override;
    bool has_own_target(const speaker_combination* combination) const override;
    customize_results customize() override;
    std::string profile_name(const speaker_profile* profile) const override;
    distance_units get_distance_units() const override { return units; }
    std::tuple<double, distance_units, const speaker*> reference_distance(
        const speaker_profile* profile) const override;

    /// Throws std::out_of_range "container does not have an element with the
    /// specified key" for a profile without an entry.
    const profile_entry& entry(const speaker_profile* profile) const;
    profile_entry& entry(const speaker_profile* profile);

    /// Turns the raw front-left distances, read in the device's steps, into
    /// the display unit of `units`.
    void convert_raw_distances();

    const profile_dsp_parameters& parameters() const noexcept { return *parameters_; }

    double chirp_offset_db = 0.0;
    distance_units units = distance_units::metric;
    std::vector<profile_entry> entries;

private:
    const profile_dsp_parameters* parameters_;
};

/// The quick measurement of one memory.
class quick_measurement_context_implementation final : public quick_measurement_context {
public:
    std::vector<const speaker_profile*> speaker_profiles() const override;
    bool has_level_offset(const speaker_profile* /*profile*/) const override { return true; }
    double level_offset(bool /*with_correction*/, const speaker_profile* /*profile*/,
                        const speaker* /*spkr*/) const override {
        return level_offset_db;
    }
    std::vector<const speaker*> speakers(const speaker_profile* profile) const override;
    /// The sweep of `spkr` ("None" stops it); null for a speaker the device
    /// cannot play. Only the speaker is read.
    std::unique_ptr<command_generator> sweep_commands(bool with_correction, const speaker_profile* profile,
                                                      const speaker* spkr) const override;
    /// Exclusive control, then correction and processing off, then on for the
    /// memory of `profile` when `correction`.
    std::unique_ptr<command_generator> prepare_commands(bool correction,
                                                        const speaker_profile* profile) const override;
    /// Stops the sweep and releases exclusive control; no argument is read.
    std::unique_ptr<command_generator> cleanup_commands(bool with_correction,
                                                        const speaker_profile* profile) const override;

    /// Written by the reference level check of the preparation list.
    double level_offset_db = 0.0;
};

/// The sweep of one speaker ("VYKCRP" with its mask); null for a speaker
/// without one.
std::unique_ptr<basic_command_generator> make_sweep_commands(const speaker* spkr);

/// "CTRL" "1": the device echoes "CTRL1" and then needs time before it takes
/// the next command, so every getter check waits 2 s whatever it decided.
class exclusive_control_command final : public basic_command {
public:
    exclusive_control_command();
    VGR verify_getter(std::string_view message) override;
};

}  // namespace vyk::ven_amp_and_preamp
