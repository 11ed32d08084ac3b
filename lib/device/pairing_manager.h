#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/commands/command_generator.h"

namespace vyk {

class speaker;

/// The family's view of a speaker pair's state: pairing flag, channel ('L'
/// or 'R'), name and type.
class pairing_manager_context {
public:
    virtual ~pairing_manager_context() = default;
};

/// Pairing of a powered speaker pair. Owned by its profile.
class pairing_manager {
public:
    virtual ~pairing_manager() = default;
    /// A generator that reads pairing state, side and name into the new context.
    virtual std::pair<std::unique_ptr<command_generator>, std::unique_ptr<pairing_manager_context>> query_commands()
        const = 0;
    virtual std::vector<std::string> type_options(int position) const = 0;
    virtual const pairing_manager_context* get_state() const = 0;
    virtual bool is_right(const pairing_manager_context& context) const = 0;
    /// The speaker's name without leading blanks.
    virtual std::string display_name(const pairing_manager_context& context) const = 0;
    virtual std::string speaker_type(const pairing_manager_context& context) const = 0;
    virtual bool is_paired(const pairing_manager_context& context) const = 0;
    virtual std::unique_ptr<command_generator> play_id_tone_commands(const pairing_manager_context& context,
                                                                     const speaker* spkr) const = 0;
    virtual std::unique_ptr<command_generator> set_name_and_type_commands(const pairing_manager_context& context,
                                                                          bool right, const std::string& name,
                                                                          const std::string& type) const = 0;
};

}  // namespace vyk
