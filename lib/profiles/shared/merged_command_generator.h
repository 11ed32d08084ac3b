#pragma once

#include <cstddef>
#include <memory>

#include "device/commands/command_generator.h"

namespace vyk {

/// Two firmware streams run as one list, so that the device the program talks
/// to is finished last: all of `first` but its last command, then all of
/// `second`, then the last command of `first`. The speakers that relay
/// commands to a second unit restart only on their own final command, which
/// would cut the relay if it came earlier.
///
/// An empty `first` gives the commands of `second` and nothing else. Owns
/// both generators. Commands that move a stream's position (a resume) are
/// honoured, since the order is decided from the positions on every call.
class merged_command_generator final : public command_generator {
public:
    /// Both must be non-null (std::invalid_argument otherwise).
    merged_command_generator(std::unique_ptr<command_generator> first, std::unique_ptr<command_generator> second);

    std::size_t size() const override;
    std::size_t position() const override;
    bool has_next() const override;
    /// Throws std::out_of_range when both streams are used up.
    command& next() override;
    void rewind() override;

    const command_generator& first() const noexcept { return *first_; }
    const command_generator& second() const noexcept { return *second_; }

private:
    std::unique_ptr<command_generator> first_;
    std::unique_ptr<command_generator> second_;
};

}  // namespace vyk
