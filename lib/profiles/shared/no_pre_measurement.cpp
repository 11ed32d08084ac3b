/*
 * Serves families without a pre-measurement step: both functions return two null pointers, so
 * there are no commands and no context.
 */
#include "profiles/shared/no_pre_measurement.h"

namespace vyk {

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> no_pre_measurement_commands() {
    return {nullptr, nullptr};
}

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
no_pre_quick_measurement_commands() {
    return {nullptr, nullptr};
}

}  // namespace vyk
