/*
 * Implements the shared parts of a device target profile. It holds the brand, model code and name,
 * and optional firmware and pairing managers. Name lookups for speaker profiles, positions,
 * sampling frequencies, combinations and speakers go straight to the static lookup of the matching
 * basic_* type. The brand's display name is fixed once, at construction, from brand_text.
 */
#include "device/commands/command_generators.h"
#include "device/target_profile.h"
#include "model/measurement_position.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"

namespace vyk {

// Delegates to the full constructor with null firmware and pairing managers.
base_target_profile::base_target_profile(int brand, std::string model_code, std::string model_name)
    : base_target_profile(nullptr, nullptr, brand, std::move(model_code), std::move(model_name)) {}

base_target_profile::base_target_profile(std::unique_ptr<firmware_manager> firmware,
                                         std::unique_ptr<pairing_manager> pairing, int brand, std::string model_code,
                                         std::string model_name)
    : firmware_(std::move(firmware)),
      pairing_(std::move(pairing)),
      brand_(brand),
      model_code_(std::move(model_code)),
      model_name_(std::move(model_name)),
      brand_name_(brand_text(brand)) {}

base_target_profile::~base_target_profile() = default;

// Brand 0 stands for all brands and 1 to 3 have names of their own; any other number, negative
// ones included, gives "unknown".
std::string base_target_profile::brand_text(int brand) {
    switch (brand) {
        case 0:
            return "All";
        case 1:
            return "Pellorwinde";
        case 2:
            return "Strandel";
        case 3:
            return "Velqor";
        default:
            return "unknown";
    }
}

const speaker_profile* base_target_profile::lookup_speaker_profile(std::string_view name) const {
    return basic_speaker_profile::lookup(name);
}
const measurement_position* base_target_profile::lookup_measurement_position(std::string_view name) const {
    return basic_measurement_position::lookup(name);
}
const sampling_frequency* base_target_profile::lookup_sampling_frequency(std::string_view name) const {
    return basic_sampling_frequency::lookup(name);
}
const speaker_combination* base_target_profile::lookup_speaker_combination(std::string_view name) const {
    return basic_speaker_combination::lookup(name);
}
const speaker* base_target_profile::lookup_speaker(std::string_view name) const {
    return basic_speaker::lookup(name);
}

// Each call makes a new default basic_command_generator, owned by the caller.
std::unique_ptr<command_generator> base_target_profile::poke_commands() const {
    return std::make_unique<basic_command_generator>();
}

}  // namespace vyk
