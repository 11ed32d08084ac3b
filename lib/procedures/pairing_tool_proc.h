#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/room_places.h"
#include "procedure_base/async_proc.h"
#include "runtime/basic_property.h"
#include "runtime/prefixed_property_string_clone.h"
#include "runtime/type_erased_binding.h"

namespace vyk {

/// One speaker's group of settings on the pairing tool, shown as a room. Its
/// bindings write into the procedure that made it, so the group is valid only
/// while that procedure lives.
struct te_speaker_room {
    /// "Name" (text), "Type" (left or right), "Paired" (shown, not editable).
    std::vector<std::unique_ptr<type_erased_binding>> settings;
    /// The speaker's place in the room picture; follows the Type row.
    std::unique_ptr<stored_basic_property<std::vector<SPEAKER_ID>>> speaker_ids;
    /// The group's label: "<NOTR>" and the name, so that it is shown untranslated.
    std::unique_ptr<prefixed_property_string_clone> title;
};

/// The pairing tool for a powered speaker pair: reads the connected speaker's
/// name, side and pairing flag, writes a new name and side, and plays the
/// speaker's identification tone. The tone and the write work from what a
/// read found: before `customize` has delivered a group they report error 1.
class pairing_tool_proc : public async_resumable {
public:
    enum class err_t : std::int32_t {
        /// Writing lost the speaker: a step or the reconnect after it failed.
        /// Resume repeats it.
        connection_lost = 0,
        /// The operation failed; only a cancel ends the wait.
        failed = 1,
    };

    using rooms_callback = std::function<void(std::vector<te_speaker_room>&&)>;

    // Each operation's `done` is posted once its task has ended (the stop
    // commands have run): an operation started from inside it is taken. Each
    // start returns whether the task was started: false, and nothing is
    // started, while a task of the procedure exists.

    /// Reads the speaker and delivers its group.
    virtual bool customize(rooms_callback done) = 0;
    /// Writes the name and side the group's rows hold now, then delivers the
    /// group again.
    virtual bool set_name_and_type(rooms_callback done) = 0;
    /// Plays the identification tone.
    virtual bool play_id_tone(std::function<void()> done) = 0;
};

}  // namespace vyk
