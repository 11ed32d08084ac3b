#pragma once

#include <memory>

#include "device/commands/command_generator.h"

namespace vyk {

/// Sets and reads back a device's sweep level. Made per use; the referenced
/// offset must outlive the run of the generator, whose parsers write into it.
class auto_level_manager {
public:
    virtual ~auto_level_manager() = default;
    /// May clamp the offset and write the clamped value back.
    virtual std::unique_ptr<command_generator> set_chirp_level_commands(double& offset_db) const = 0;
    /// Reads the level back and stores the resulting offset in `offset_db`.
    virtual std::unique_ptr<command_generator> update_chirp_level_offset(double& offset_db) const = 0;
};

}  // namespace vyk
