#pragma once

#include <cstddef>

#include "device/commands/command.h"

namespace vyk {

/// A forward-only list of commands that the command engine runs as one operation.
class command_generator {
public:
    virtual ~command_generator() = default;
    /// Number of commands (the progress total).
    virtual std::size_t size() const = 0;
    /// Index of the next command, i.e. commands handed out since the last rewind.
    virtual std::size_t position() const = 0;
    virtual bool has_next() const = 0;
    /// The command at position; advances. Callers ask has_next first.
    virtual command& next() = 0;
    virtual void rewind() = 0;
};

}  // namespace vyk
