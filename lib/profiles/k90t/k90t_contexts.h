#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "device/commands/command_generators.h"
#include "device/crossover_option_set.h"
#include "device/quick_measurement_context.h"
#include "profiles/shared/pair_contexts.h"

namespace vyk::keelsons_90t_detail {

/// The crossover choices of the pair: 120 to 300 Hz in steps of 5.
const crossover_option_set& crossover_options();

/// The speakers measured: both of the pair (left, then right) when paired,
/// else the connected one alone.
std::vector<const speaker*> measured_speakers(bool paired);

/// The measurement of the speaker pair. Whether the speakers are paired comes
/// only from the device (the pairing check of the preparation list writes
/// `pair`) or from a file, never from the user.
class k90t_measurement_context_implementation final : public speaker_pair_measurement_context {
public:
    k90t_measurement_context_implementation();
    /// "num_pos" (5 when missing) and "pair" (false when missing); a value of
    /// the wrong type throws the JSON error, a count outside 1 to 20
    /// std::out_of_range or std::invalid_argument (position_count_from_json).
    explicit k90t_measurement_context_implementation(const nlohmann::json& j);
    /// {"version": 1, "num_pos", "pair"}.
    nlohmann::json to_json() const;

    std::unique_ptr<measurement_context> clone() const override;
};

/// The quick measurement of the speaker pair.
class quick_measurement_context_implementation final : public quick_measurement_context {
public:
    std::vector<const speaker_profile*> speaker_profiles() const override;
    bool has_level_offset(const speaker_profile* /*profile*/) const override { return correction_valid; }
    double level_offset(bool /*with_correction*/, const speaker_profile* /*profile*/,
                        const speaker* /*spkr*/) const override {
        return 0.0;
    }
    std::vector<const speaker*> speakers(const speaker_profile* profile) const override;
    /// The sweep list for `spkr` ("None" stops every sweep); only the speaker
    /// is read.
    std::unique_ptr<command_generator> sweep_commands(bool with_correction, const speaker_profile* profile,
                                                      const speaker* spkr) const override;
    /// "VYKMEN" and then "VYKPRC" for each speaker, "1" with `correction`.
    std::unique_ptr<command_generator> prepare_commands(bool correction,
                                                        const speaker_profile* profile) const override;
    /// Stops every sweep.
    std::unique_ptr<command_generator> cleanup_commands(bool with_correction,
                                                        const speaker_profile* profile) const override;

    /// Both written while the preparation list runs.
    bool correction_valid = false;
    bool pair = false;
};

/// One speaker's sweep with mnemonic prefix `prefix`: a stop ("VYKCRP" "0")
/// when not `start`, the level "VYKCLS" "0" always, a start ("VYKCRP" "1")
/// when `start`.
basic_command_generator& add_speaker_sweep(basic_command_generator& generator, const char* prefix, bool start);

/// The sweep of `spkr` (a null speaker counts as "None"). Paired: both
/// speakers stop first, then the left or right one starts; any other speaker
/// only stops them. Not paired: the connected speaker starts, or stops for
/// "None".
std::unique_ptr<basic_command_generator> sweep_commands(bool paired, const speaker* spkr);

}  // namespace vyk::keelsons_90t_detail
