#pragma once

#include <memory>
#include <vector>

#include "device/commands/command_generator.h"
#include "model/customization_info.h"
#include "model/dictionary.h"

namespace vyk {

class measurement_context;
class speaker;
class speaker_profile;

namespace auto_phase {

/// One subwoofer to align with its reference speakers.
struct alignment_step {
    const speaker_profile* profile = nullptr;
    std::vector<const speaker*> reference_speakers;
    const speaker* subwoofer = nullptr;
    double finest_phase_step = 1.0;  ///< degrees
    double crossover = 0.0;          ///< Hz
};

/// One trial of an alignment.
struct measurement {
    const speaker_profile* profile = nullptr;
    std::vector<const speaker*> speakers;
    const speaker* subwoofer = nullptr;
    double phase = 0.0;  ///< degrees
    const measurement_context* context = nullptr;
    const dictionary<const speaker_profile*, customization_info>* customizations = nullptr;
};

}  // namespace auto_phase

/// Automatic phase alignment of subwoofers with the front speakers.
class auto_phase_manager {
public:
    virtual ~auto_phase_manager() = default;
    virtual std::vector<auto_phase::alignment_step> measurements(
        const measurement_context& context,
        const dictionary<const speaker_profile*, customization_info>& customizations) const = 0;
    virtual std::unique_ptr<command_generator> measurement_commands(const auto_phase::measurement& trial) const = 0;
    /// Checks that a correction has been uploaded; sets `uploaded`, which must
    /// outlive the run.
    virtual std::unique_ptr<command_generator> check_uploaded_commands(const measurement_context& context,
                                                                       bool& uploaded) const = 0;
};

}  // namespace vyk
