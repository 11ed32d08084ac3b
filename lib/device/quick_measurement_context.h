#pragma once

#include <memory>
#include <vector>

#include "device/commands/command_generator.h"

namespace vyk {

class speaker;
class speaker_profile;

/// What the quick-measure tool needs of a device. Every operation about a
/// measurement is given what the user chose: the speaker profile, whether the
/// device's stored correction plays (`with_correction`) and, where it
/// matters, the speaker. A family that addresses one part of the device per
/// profile answers for that part, whatever it prepared before.
class quick_measurement_context {
public:
    virtual ~quick_measurement_context() = default;
    virtual std::vector<const speaker_profile*> speaker_profiles() const = 0;
    /// Whether measuring `profile` with the device's stored correction can be
    /// offered.
    virtual bool has_level_offset(const speaker_profile* profile) const = 0;
    /// The level in dB taken off every response of `spkr`.
    virtual double level_offset(bool with_correction, const speaker_profile* profile, const speaker* spkr) const = 0;
    virtual std::vector<const speaker*> speakers(const speaker_profile* profile) const = 0;
    /// Starts the sweep through `spkr`; the "None" speaker stops it.
    virtual std::unique_ptr<command_generator> sweep_commands(bool with_correction, const speaker_profile* profile,
                                                              const speaker* spkr) const = 0;
    virtual std::unique_ptr<command_generator> prepare_commands(bool with_correction,
                                                                const speaker_profile* profile) const = 0;
    /// The clean-up after `prepare_commands` for the same choice.
    virtual std::unique_ptr<command_generator> cleanup_commands(bool with_correction,
                                                                const speaker_profile* profile) const = 0;
};

}  // namespace vyk
