#pragma once

#include <cstddef>
#include <memory>
#include <tuple>
#include <vector>

#include "device/crossover_option_set.h"
#include "device/measurement_info.h"
#include "device/room_places.h"
#include "model/dictionary.h"
#include "model/distance_units.h"
#include "runtime/basic_property.h"
#include "runtime/type_erased_binding.h"

namespace vyk {

class speaker;
class speaker_combination;
class speaker_profile;

/// The measurement configuration of one device: which speakers, how many
/// microphone positions, which crossovers. Each device family implements it;
/// the project owns one and copies it with `clone`. Never shared between
/// threads.
class measurement_context {
public:
    using binding_list = std::vector<std::unique_ptr<type_erased_binding>>;
    using speaker_list = stored_basic_property<std::vector<const speaker*>>;

    /// What the configuration screen shows. The rows point into the context,
    /// which must outlive the bundle.
    struct customize_results {
        binding_list general;
        dictionary<const speaker_profile*, binding_list> per_profile;
        std::unique_ptr<speaker_list> device_speakers;
        dictionary<const speaker_profile*, std::unique_ptr<speaker_list>> profile_speakers;
    };

    virtual ~measurement_context() = default;

    virtual std::unique_ptr<measurement_context> clone() const = 0;
    virtual const speaker_profile* default_speaker_profile() const = 0;
    /// The speaker profiles the device offers (some families return their
    /// whole list whatever was measured).
    virtual std::vector<const speaker_profile*> speaker_profiles(
        const std::vector<const speaker_profile*>& measured) const = 0;
    /// Throws std::invalid_argument for a profile the family does not know.
    virtual region_of_room region_of(const speaker_profile* profile, const speaker* spkr) const = 0;
    virtual double chirp_level_offset() const = 0;
    virtual void set_chirp_level_offset(double db) = 0;
    virtual std::size_t number_of_positions(const speaker_profile* profile) const = 0;
    virtual const crossover_option_set& crossover_options(const speaker_profile* profile,
                                                          const speaker_combination* combination) const = 0;
    virtual int available_filter_count(const speaker_profile* profile, const speaker* spkr,
                                       const measurement_context& context, int default_count) const = 0;
    virtual dictionary<const speaker_profile*, std::vector<const speaker*>> speakers() const = 0;
    /// The plan: position by position, and within a position speaker by speaker.
    virtual std::vector<measurement_info> measurements() const = 0;
    virtual SPEAKER_ID speaker_id(const speaker* spkr, const speaker_profile* profile) const = 0;
    /// `other` is a context of the same family.
    virtual bool equals(const measurement_context& other) const = 0;
    virtual bool has_own_target(const speaker_combination* /*combination*/) const { return true; }
    virtual customize_results customize() = 0;
    virtual std::string profile_name(const speaker_profile* profile) const = 0;
    virtual distance_units get_distance_units() const { return distance_units::metric; }
    /// (distance, its units, the reference speaker).
    virtual std::tuple<double, distance_units, const speaker*> reference_distance(
        const speaker_profile* profile) const;
};

}  // namespace vyk
