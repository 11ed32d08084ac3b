#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "profiles/rzn/rzn_zones.h"
#include "profiles/shared/single_profile_context.h"

namespace vyk::rzn_internal {

/// The measurement configuration of a multi-zone amplifier: every zone as the
/// device reported it, which of them is measured, the positions, and the
/// channels measured in a mono zone. One thread at a time.
class measurement_context_implementation final : public single_profile_measurement_context {
public:
    explicit measurement_context_implementation(bool z8);

    /// The stored form. Throws std::invalid_argument "invalid version",
    /// "invalid value" (a mode outside 0 to 3, a measured mode outside 0 to 2,
    /// a zone index at or past the model's zone count, or one that repeats),
    /// "z8 variant selector did not match", "too many zones",
    /// "measured_zone_index is out of range" (so at least the measured zone is
    /// listed), "number_of_positions was out of range" (1 to 10), a zone name
    /// longer than longest_name bytes (std::length_error); the JSON library's
    /// errors for a missing key or a wrong type.
    static std::unique_ptr<measurement_context_implementation> read(const nlohmann::json& j, bool profile_z8);
    nlohmann::json to_json() const;

    /// The measured zone; std::out_of_range "invalid vector subscript" when
    /// the index is past the list.
    const zone_t& measured_zone() const;
    zone_t& measured_zone();
    /// The measured zone's number in commands.
    std::uint64_t measured_zone_number() const { return measured_zone().zone_index + 1; }
    std::vector<const speaker*> measured_speakers() const;

    std::unique_ptr<measurement_context> clone() const override;
    region_of_room region_of(const speaker_profile* profile, const speaker* spkr) const override;
    double chirp_level_offset() const override { return measured_zone().chirp_level_offset; }
    void set_chirp_level_offset(double db) override { measured_zone().chirp_level_offset = db; }
    const crossover_option_set& crossover_options(const speaker_profile* profile,
                                                  const speaker_combination* combination) const override;
    dictionary<const speaker_profile*, std::vector<const speaker*>> speakers() const override;
    std::vector<measurement_info> measurements() const override;
    SPEAKER_ID speaker_id(const speaker* spkr, const speaker_profile* profile) const override;
    /// A context of another family is never equal.
    bool equals(const measurement_context& other) const override;
    /// Folds bridged neighbours away and builds the rows "Zone", the number of
    /// positions and "Measure". The measured zone stays the zone with the
    /// same `zone_index`; when that one was folded away, the first zone.
    customize_results customize() override;
    std::string profile_name(const speaker_profile* profile) const override;

    bool z8 = false;
    std::vector<zone_t> zones;
    std::uint64_t measured_zone_index = 0;
    user_measured_mode_t user_measured_mode = user_measured_mode_t::left_and_right;
};

/// The family's own context behind `context`; throws std::bad_cast for another.
inline const measurement_context_implementation& rzn_context(const measurement_context& context) {
    return dynamic_cast<const measurement_context_implementation&>(context);
}

}  // namespace vyk::rzn_internal
