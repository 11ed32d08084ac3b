#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/commands/command_generator.h"
#include "device/room_places.h"

namespace vyk {

/// The family's view of a speaker pair's state: pairing flag, channel ('L'
/// or 'R') and name, as the query commands read them.
class pairing_manager_context {
public:
    virtual ~pairing_manager_context() = default;
};

/// One step of writing a speaker's name and side: the steps run one by one.
struct pairing_step {
    std::unique_ptr<command_generator> commands;
    /// The speaker restarts its link after the step: wait briefly and reconnect.
    bool reconnect_after = false;
    /// Run without retry or reconnect, and go on even when it fails.
    bool may_fail = false;
};

/// Pairing of a powered speaker pair. Owned by its profile, immutable and
/// shared by every thread; all state read from the device lives in the context.
class pairing_manager {
public:
    virtual ~pairing_manager() = default;
    /// A generator that reads pairing state, side and name into the new context,
    /// which must outlive the generator's run.
    virtual std::pair<std::unique_ptr<command_generator>, std::unique_ptr<pairing_manager_context>> query_commands()
        const = 0;
    /// The room-picture place of the speaker for a side (0 left, 1 right).
    virtual std::vector<SPEAKER_ID> type_options(std::size_t type_index) const = 0;
    /// The display texts of the sides, by side index.
    virtual const std::vector<std::string>& type_names() const = 0;
    virtual bool is_right(const pairing_manager_context& context) const = 0;
    /// The speaker's name without leading blanks.
    virtual std::string display_name(const pairing_manager_context& context) const = 0;
    virtual int max_name_length(const pairing_manager_context& context) const = 0;
    virtual bool is_paired(const pairing_manager_context& context) const = 0;
    /// Powers the connected speaker and plays its identification tone. May raise
    /// std::exception.
    virtual std::unique_ptr<command_generator> play_id_tone_commands(const pairing_manager_context& context) const = 0;
    /// Writes the side and the name and lets the pair form again; the steps may
    /// read the new state back into `context`, which must outlive them. May
    /// raise std::exception.
    virtual std::vector<pairing_step> set_name_and_type_commands(pairing_manager_context& context,
                                                                 const std::string& name, bool right) const = 0;
};

}  // namespace vyk
