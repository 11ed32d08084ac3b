#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/pairing_manager.h"
#include "procedures/connected_async_base.h"
#include "procedures/pairing_tool_proc.h"

namespace vyk {

class pairing_tool_proc_impl final : public connected_async_base<pairing_tool_proc> {
public:
    /// `holder` must not be null; its profile's pairing manager (none for most
    /// models) is the one the procedure works with.
    pairing_tool_proc_impl(std::shared_ptr<connection_holder> holder, std::function<void(err_t)> error,
                           std::function<void()> canceled);
    ~pairing_tool_proc_impl() override;

    bool customize(rooms_callback done) override;
    bool set_name_and_type(rooms_callback done) override;
    /// Writes `name` and side `type_index` (0 left, 1 right).
    bool set_name_and_type(rooms_callback done, std::string name, std::size_t type_index);
    bool play_id_tone(std::function<void()> done) override;

    /// The group over the state read last, which also puts the procedure's
    /// name, side and pairing flag back to it; empty before anything was read.
    std::vector<te_speaker_room> customize_rooms();

private:
    void read_task(const rooms_callback& done);
    void tone_task(const std::function<void()>& done);
    void write_task(const rooms_callback& done, const std::string& name, std::size_t type_index);
    /// Error 1 with `message` unless a read has gone through; whether one has.
    bool require_read(const char* message);
    void run_steps(std::vector<pairing_step>& steps);
    /// Ends the task well and leaves `rooms` to be delivered to `done` once it has returned.
    void finish_with_rooms(const rooms_callback& done, std::vector<te_speaker_room> rooms);

    const pairing_manager* manager_;
    std::unique_ptr<pairing_manager_context> context_;
    std::string name_;
    bool paired_ = false;
    std::size_t type_index_ = 0;
    /// A read has gone through: the name and side hold what it found (worker only).
    bool read_ = false;
};

}  // namespace vyk
