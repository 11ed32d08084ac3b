#pragma once

#include <memory>
#include <vector>

#include "device/commands/command_generator.h"

namespace vyk {

class speaker;
class speaker_profile;

/// What the quick-measure tool needs of a device.
class quick_measurement_context {
public:
    virtual ~quick_measurement_context() = default;
    virtual std::vector<const speaker_profile*> speaker_profiles() const = 0;
    virtual bool has_level_offset() const = 0;
    virtual double level_offset() const = 0;
    virtual std::vector<const speaker*> speakers(const speaker_profile* profile) const = 0;
    /// Starts (or, with `stop`, stops) the sweep through `spkr`.
    virtual std::unique_ptr<command_generator> sweep_commands(bool stop, const speaker* spkr) const = 0;
    virtual std::unique_ptr<command_generator> prepare_commands(bool correction,
                                                                const speaker_profile* profile) const = 0;
    virtual std::unique_ptr<command_generator> cleanup_commands(bool flag) const = 0;
    /// The clean-up after `prepare_commands` for the same profile; a family
    /// that addresses one part of the device per profile reads the profile
    /// rather than whichever one it prepared last.
    virtual std::unique_ptr<command_generator> cleanup_commands(bool flag, const speaker_profile* /*profile*/) const {
        return cleanup_commands(flag);
    }
};

}  // namespace vyk
