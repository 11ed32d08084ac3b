#pragma once

#include <vector>

#include "device/crossover_option_set.h"
#include "profiles/shared/single_profile_context.h"

namespace vyk {

/// The speakers of a family that measures one speaker or a pair: the one
/// measured alone, and the left and the right one of a pair.
struct pair_speakers {
    const speaker* single;
    const speaker* left;
    const speaker* right;
};

/// The measurement of one speaker, or of a pair of speakers, in the one
/// profile at a number of positions: the single speaker alone, or the left
/// and then the right one of a pair. The single and the left speaker stand at
/// the front left, the right one at the front right; every speaker is the
/// device itself and takes the family's crossover choices.
class speaker_pair_measurement_context : public single_profile_measurement_context {
public:
    region_of_room region_of(const speaker_profile* profile, const speaker* spkr) const override;
    const crossover_option_set& crossover_options(const speaker_profile* profile,
                                                  const speaker_combination* combination) const override;
    dictionary<const speaker_profile*, std::vector<const speaker*>> speakers() const override;
    std::vector<measurement_info> measurements() const override;
    /// FRONT_LEFT for the single speaker and the left one, FRONT_RIGHT for the
    /// right one, NONE otherwise.
    SPEAKER_ID speaker_id(const speaker* spkr, const speaker_profile* profile) const override;
    /// Same type, positions and pair flag.
    bool equals(const measurement_context& other) const override;
    customize_results customize() override;

    /// The speakers measured, in their order.
    std::vector<const speaker*> measured_speakers() const;

    /// Whether a pair is measured.
    bool pair = false;

protected:
    speaker_pair_measurement_context(const pair_speakers& speakers, const crossover_option_set& options)
        : speakers_(speakers), options_(&options) {}

private:
    pair_speakers speakers_;
    const crossover_option_set* options_;
};

}  // namespace vyk
