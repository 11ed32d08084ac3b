#pragma once

#include <cstddef>
#include <memory>

#include "device/commands/basic_command.h"
#include "device/commands/command_generators.h"
#include "device/crossover_option_set.h"
#include "profiles/shared/single_profile_context.h"

// What the subwoofers and speakers that speak the device text protocol share:
// the power-on wait, what one subwoofer's measurement covers, the correction
// check and the sweep level read back. Several subwoofer, speaker and
// amplifier families use them, so they live here; each family's own contexts
// live in its folder.
namespace vyk {

/// The power-on wait of the powered subwoofers and the speaker pair: "Z1POW"
/// "1", named "power on", reply mode 0, up to 30 s for the reply.
std::unique_ptr<basic_command> make_power_on_command();
/// A list holding only the power-on command.
std::unique_ptr<basic_command_generator> make_power_on_generator();

/// The crossover choices of one subwoofer: 120 to 300 Hz in steps of 5.
const crossover_option_set& subwoofer_crossover_options();

/// What every context of one subwoofer ("Subwoofer") measured at a number of
/// positions has in common. Each family derives its own context from it, so
/// that contexts of different families never compare equal.
class subwoofer_measurement_context : public single_profile_measurement_context {
public:
    region_of_room region_of(const speaker_profile* profile, const speaker* spkr) const override;
    const crossover_option_set& crossover_options(const speaker_profile* profile,
                                                  const speaker_combination* combination) const override;
    dictionary<const speaker_profile*, std::vector<const speaker*>> speakers() const override;
    std::vector<measurement_info> measurements() const override;
    SPEAKER_ID speaker_id(const speaker* spkr, const speaker_profile* profile) const override;
    customize_results customize() override;
};

/// Appends the correction check ("VYKVAL", "vyk valid check") whose
/// hexadecimal reply goes into `correction_valid`, which must outlive the run.
basic_pcommand_generator& add_correction_check(basic_pcommand_generator& generator, bool& correction_valid);

/// The sweep level read-back: the query "VYKCLS" whose whole decimal reply
/// goes into `offset_db` (a reply such as "-7.5dB" is refused and leaves it).
std::unique_ptr<command_generator> make_level_read_back(double& offset_db);

}  // namespace vyk
