#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "device/crossover_option_set.h"
#include "device/measurement_context.h"
#include "model/distance_units.h"
#include "profiles/q4/q4_selections.h"

namespace vyk::q4_priv {

/// The speaker layout of one speaker profile of a q4 device.
struct q4_profile_configuration {
    const speaker_profile* profile = nullptr;
    bool enabled = false;
    /// Front-left (channel 1) distance in display units: inches when the units
    /// are imperial, centimetres when metric.
    double front_left_distance = 0.0;
    std::size_t num_pos = 5;
    bool fronts = true;  ///< always true; neither queried nor stored
    bool wides = false;
    bool centers = false;
    bool surrounds = false;
    bool backs = false;
    bool heights_1 = false;
    bool heights_2 = false;
    bool heights_3 = false;
    SubwoofersCount subwoofers_count = SubwoofersCount::one;
    bool ch2 = false;  ///< the two-channel unit's channel 2 is present
    ChannelType ch1_type = ChannelType::not_applicable;
    ChannelType ch2_type = ChannelType::not_applicable;
    std::string name;
};

/// What a q4 device reports about its set-up; the "values" of the file form.
struct q4_configuration {
    double chirp_level_offset = 0.0;
    distance_units units = distance_units::metric;
    FrontAmpSelection_c7 front_amp_c7 = unset_value<FrontAmpSelection_c7>();
    SurroundAmpSelection_c7 surround_amp_c7 = unset_value<SurroundAmpSelection_c7>();
    BackAmpSelection_c7 back_amp_c7 = unset_value<BackAmpSelection_c7>();
    FrontAmpSelection_c11 front_amp_c11 = unset_value<FrontAmpSelection_c11>();
    SurroundAmpSelection_c11 surround_amp_c11 = unset_value<SurroundAmpSelection_c11>();
    BackAmpSelection_c11 back_amp_c11 = unset_value<BackAmpSelection_c11>();
    Height1AmpSelection_c11 height1_amp_c11 = unset_value<Height1AmpSelection_c11>();
    Height2AmpSelection_c11 height2_amp_c11 = unset_value<Height2AmpSelection_c11>();
    Sound3DHeightSelection_1H height_1h = unset_value<Sound3DHeightSelection_1H>();
    Sound3DHeightSelection_1H_MNI height_1h_mni = unset_value<Sound3DHeightSelection_1H_MNI>();
    Sound3DHeight1Selection height1 = unset_value<Sound3DHeight1Selection>();
    Sound3DHeight2Selection height2 = unset_value<Sound3DHeight2Selection>();
    Sound3DHeight3Selection height3 = unset_value<Sound3DHeight3Selection>();
    /// One entry per speaker profile at most, in the model type's profile order.
    std::vector<q4_profile_configuration> profiles;

    /// The thirteen selections, in the order of their file keys.
    auto selections() {
        return std::tie(front_amp_c7, surround_amp_c7, back_amp_c7, front_amp_c11, surround_amp_c11, back_amp_c11,
                        height1_amp_c11, height2_amp_c11, height_1h, height_1h_mni, height1, height2, height3);
    }
    auto selections() const {
        return std::tie(front_amp_c7, surround_amp_c7, back_amp_c7, front_amp_c11, surround_amp_c11, back_amp_c11,
                        height1_amp_c11, height2_amp_c11, height_1h, height_1h_mni, height1, height2, height3);
    }
};

/// "Measurement A" to "Measurement D" for profile numbers 1 to 4, "ERR" otherwise.
std::string q4_profile_display_name(int profile_number);

/// The measurement configuration of a q4 receiver or processor: per speaker
/// profile which groups are present, how many subwoofers and positions, how
/// far the front-left speaker is; for the device the chirp level offset, the
/// distance units and the amplifier and height selections.
///
/// Query parsers and configuration rows keep pointers to its members, so a
/// context neither moves nor dies while they are alive. One thread at a time.
class kvr_q4_measurement_context final : public measurement_context {
public:
    /// A fresh context: defaults, and one entry per profile of the model type,
    /// only the first enabled.
    explicit kvr_q4_measurement_context(int model_type);
    /// The file form. Throws std::runtime_error "Invalid kvr q4 model type" when
    /// the file's type differs, the JSON library's errors for a missing key or a
    /// value of the wrong type, lookup_error for an unknown profile name and
    /// std::out_of_range or std::invalid_argument for a number the context
    /// cannot hold. What the rest of the family relies on is checked here too
    /// (q4_context_json.cpp): every profile the model type offers has its entry
    /// (a file without any, of a version before the first, is refused), every
    /// entry measures 1 to 20 positions and has a name of at most longest_name
    /// bytes.
    kvr_q4_measurement_context(int model_type, const nlohmann::json& j);
    kvr_q4_measurement_context(const kvr_q4_measurement_context&) = default;
    kvr_q4_measurement_context& operator=(const kvr_q4_measurement_context&) = delete;

    /// The file form: {"type", "values", "version": 1}.
    nlohmann::json to_json() const;

    int model_type() const noexcept { return model_type_; }
    q4_configuration& configuration() noexcept { return config_; }
    const q4_configuration& configuration() const noexcept { return config_; }

    /// The entry of `profile`, or null.
    q4_profile_configuration* find_entry(const speaker_profile* profile);
    const q4_profile_configuration* find_entry(const speaker_profile* profile) const;
    /// The entry of `profile`; std::out_of_range when there is none.
    const q4_profile_configuration& entry_at(const speaker_profile* profile) const;

    std::unique_ptr<measurement_context> clone() const override;
    const speaker_profile* default_speaker_profile() const override;
    std::vector<const speaker_profile*> speaker_profiles(
        const std::vector<const speaker_profile*>& measured) const override;
    region_of_room region_of(const speaker_profile* profile, const speaker* spkr) const override;
    double chirp_level_offset() const override { return config_.chirp_level_offset; }
    void set_chirp_level_offset(double db) override { config_.chirp_level_offset = db; }
    std::size_t number_of_positions(const speaker_profile* profile) const override;
    const crossover_option_set& crossover_options(const speaker_profile* profile,
                                                  const speaker_combination* combination) const override;
    int available_filter_count(const speaker_profile* profile, const speaker* spkr, const measurement_context& context,
                               int default_count) const override;
    dictionary<const speaker_profile*, std::vector<const speaker*>> speakers() const override;
    std::vector<measurement_info> measurements() const override;
    SPEAKER_ID speaker_id(const speaker* spkr, const speaker_profile* profile) const override;
    /// Compares this context's entries with their counterparts in `other` (an
    /// entry only `other` has is not looked at), then the device-wide values.
    /// A context of another family is never equal.
    bool equals(const measurement_context& other) const override;
    bool has_own_target(const speaker_combination* combination) const override;
    /// The rows of the configuration step: the device's units and selections,
    /// then per speaker profile its layout, wired so that choices constrain
    /// each other, with the speaker lists the room view shows. The rows, their
    /// observers and the lists point into this context.
    customize_results customize() override;
    std::string profile_name(const speaker_profile* profile) const override;
    distance_units get_distance_units() const override { return config_.units; }
    std::tuple<double, distance_units, const speaker*> reference_distance(
        const speaker_profile* profile) const override;

    /// The speakers to measure for `profile`; a null profile means the device
    /// as a whole (the groups of every enabled entry merged into the default
    /// profile's entry, whose `enabled` decides). std::out_of_range without an
    /// entry.
    std::vector<const speaker*> enabled_speakers(const speaker_profile* profile) const;
    /// The speakers whose data the upload sends, in the device's channel order.
    std::vector<const speaker*> upload_channel_order(const speaker_profile* profile, bool surrounds_measured) const;
    /// Removes, keeping order, the entries of profiles the model type does not offer.
    void drop_foreign_profiles();

    /// Appends the queries that read the device's configuration into this
    /// context, in the order the device answers them best: selections, then
    /// per profile its distance and groups, and last the distance units, whose
    /// reply turns every distance from device steps into display units. Sets
    /// the chirp level offset to -6 dB first. The queries' parsers write into
    /// this context, which must outlive them. std::invalid_argument "invalid T
    /// specified" for an entry of a profile without a number.
    void build_queries(std::vector<std::shared_ptr<command>>& list);
    /// The reply to the units query: the units (0 or 1), then every distance
    /// from the device's steps onto the grid of the display unit. A reply that
    /// is not 0 or 1 fails and changes nothing.
    bool on_units_reply(std::string_view text);
    /// Appends the setters that write the model type's selections back. A
    /// selection that holds no option is left out.
    void append_configuration_setters(basic_command_generator& generator) const;

private:
    int model_type_;
    q4_configuration config_;
    crossover_option_set general_options_;
    crossover_option_set front_options_;  ///< the same lists, marked for full range
};

/// Whether the speaker's height location is one of the Dolby (ceiling-aimed)
/// options, for which the upload adds the two elevation sections after the
/// correction: such a channel has two correction sections fewer.
bool channel_reassigned(const kvr_q4_measurement_context& context, const speaker* spkr);

}  // namespace vyk::q4_priv
