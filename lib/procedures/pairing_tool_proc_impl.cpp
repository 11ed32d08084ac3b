#include "procedures/pairing_tool_proc_impl.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <string>
#include <thread>
#include <utility>

#include "pals/common/logger.h"
#include "runtime/type_erased_bindings.h"
#include "runtime/type_erased_guard.h"

namespace vyk {
namespace {

constinit logger_handle pairing_tool_proc_impl_log{"PAIRING_TOOL"};

// The speaker drops its link after a step that changes its side, name or
// pairing; a reconnect right away would find it still going down.
constexpr auto reconnect_delay = std::chrono::milliseconds(500);

constexpr const char* title_prefix = "<NOTR>";

// Every end of a task leaves the device as the session's stop commands say.
// The guard runs as the task returns, so before the task's completion (left
// with finish_and_post) or its canceled callback is posted.
type_erased_guard stop_commands_at_end(connection_helper& engine) {
    return type_erased_guard([&engine] {
        try {
            engine.run_stop_commands();
        } catch (const std::exception& e) {
            VYK_LOG_ERROR(pairing_tool_proc_impl_log, "stop commands failed: {}", e.what());
        } catch (...) {
            // A cancel or pause of the token must not escape a guard that
            // runs while the task unwinds.
            VYK_LOG_ERROR(pairing_tool_proc_impl_log, "stop commands ended by the task's token");
        }
    });
}

}  // namespace

pairing_tool_proc_impl::pairing_tool_proc_impl(std::shared_ptr<connection_holder> holder,
                                               std::function<void(err_t)> error, std::function<void()> canceled)
    : connected_async_base(std::move(holder)), manager_(holder_->profile->get_pairing_manager().get()) {
    error_ = std::move(error);
    canceled_callback_ = std::move(canceled);
}

pairing_tool_proc_impl::~pairing_tool_proc_impl() { end_task(pairing_tool_proc_impl_log, "pairing_tool_proc_impl"); }

bool pairing_tool_proc_impl::customize(rooms_callback done) {
    // Unlike the tone and the write, the read leaves the engine without the
    // token's hook and checks the token nowhere: a cancel takes effect when the
    // task waits on an error or when it finishes, which then delivers nothing.
    return async_base<pairing_tool_proc>::start_async_task([this, done = std::move(done), error = error_] {
        task_error_ = error;
        read_task(done);
    });
}

bool pairing_tool_proc_impl::set_name_and_type(rooms_callback done) {
    return set_name_and_type(std::move(done), name_, type_index_);
}

bool pairing_tool_proc_impl::set_name_and_type(rooms_callback done, std::string name, std::size_t type_index) {
    return start_async_task([this, done = std::move(done), name = std::move(name), type_index] {
        write_task(done, name, type_index);
    });
}

bool pairing_tool_proc_impl::play_id_tone(std::function<void()> done) {
    return start_async_task([this, done = std::move(done)] { tone_task(done); });
}

std::vector<te_speaker_room> pairing_tool_proc_impl::customize_rooms() {
    if (manager_ == nullptr || context_ == nullptr) {
        return {};
    }
    const pairing_manager& manager = *manager_;
    te_speaker_room room;

    name_ = manager.display_name(*context_);
    const auto max_length = static_cast<std::uint64_t>(std::max(0, manager.max_name_length(*context_)));
    auto name_row = std::make_unique<basic_text_type_erased_binding>("Name", &name_, true, max_length);
    room.title = std::make_unique<prefixed_property_string_clone>(&name_row->value, title_prefix);
    room.title->setup_monitors();

    room.speaker_ids = std::make_unique<stored_basic_property<std::vector<SPEAKER_ID>>>();
    auto place = [ids = room.speaker_ids.get(), source = manager_](const std::size_t& index) {
        ids->set(source->type_options(index));
    };
    type_index_ = manager.is_right(*context_) ? 1 : 0;
    auto type_row = std::make_unique<basic_ranged_type_erased_binding<std::size_t>>(
        "Type", &type_index_, std::vector<std::size_t>{0, 1}, std::vector<std::string>(manager.type_names()), true);
    place(type_index_);
    type_row->value.add_observer(place);

    paired_ = manager.is_paired(*context_);
    auto paired_row = std::make_unique<basic_bool_type_erased_binding>("Paired", &paired_, false);

    room.settings.push_back(std::move(name_row));
    room.settings.push_back(std::move(type_row));
    room.settings.push_back(std::move(paired_row));
    std::vector<te_speaker_room> rooms;
    rooms.push_back(std::move(room));
    return rooms;
}

void pairing_tool_proc_impl::read_task(const rooms_callback& done) {
    auto& engine = holder_->engine;
    const auto stop = stop_commands_at_end(engine);
    if (manager_ == nullptr) {
        VYK_LOG_INFO(pairing_tool_proc_impl_log, "no manager from target device");
        report_error(err_t::failed);
        return;
    }
    auto [commands, context] = manager_->query_commands();
    context_ = std::move(context);
    // The new context holds nothing of the speaker until its queries went
    // through; an earlier read no longer counts.
    read_ = false;
    if (!engine.execute_with_retry(commands)) {
        VYK_LOG_ERROR(pairing_tool_proc_impl_log, "Failed to customize (commands failed)");
        report_error(err_t::failed);
        return;
    }
    auto rooms = customize_rooms();
    read_ = true;
    finish_with_rooms(done, std::move(rooms));
    VYK_LOG_INFO(pairing_tool_proc_impl_log, "customize completed");
}

bool pairing_tool_proc_impl::require_read(const char* message) {
    if (read_) {
        return true;
    }
    // Without a read that went through, the manager has no state of the
    // speaker to work from, and the name and side to write were never filled:
    // a write would blank the speaker's name.
    VYK_LOG_ERROR(pairing_tool_proc_impl_log, "{}", message);
    report_error(err_t::failed);
    return false;
}

void pairing_tool_proc_impl::tone_task(const std::function<void()>& done) {
    auto& engine = holder_->engine;
    // A cancel that arrives before the task starts still leaves the device as
    // the stop commands say.
    const auto stop = stop_commands_at_end(engine);
    token_.check();
    const auto& manager = holder_->profile->get_pairing_manager();
    if (!manager) {
        VYK_LOG_ERROR(pairing_tool_proc_impl_log, "Product does not support pairing");
        report_error(err_t::failed);
        return;
    }
    if (!require_read("Failed to play_id_tone (the speaker was not read)")) {
        return;
    }
    std::unique_ptr<command_generator> commands;
    bool made = false;
    try {
        commands = manager->play_id_tone_commands(*context_);
        made = true;
    } catch (const std::exception& e) {
        VYK_LOG_ERROR(pairing_tool_proc_impl_log, "Failed to get the play_id_tone commands ({})", e.what());
    }
    if (!made) {
        report_error(err_t::failed);
        return;
    }
    if (!engine.execute_with_retry(commands)) {
        VYK_LOG_ERROR(pairing_tool_proc_impl_log, "Failed to play_id_tone (commands failed)");
        report_error(err_t::failed);
        return;
    }
    finish_and_post(done);
    engine.set_interruption_hook({});
    VYK_LOG_INFO(pairing_tool_proc_impl_log, "play_id_tone completed");
}

void pairing_tool_proc_impl::write_task(const rooms_callback& done, const std::string& name,
                                        std::size_t type_index) {
    auto& engine = holder_->engine;
    // A cancel that arrives before the task starts still leaves the device as
    // the stop commands say.
    const auto stop = stop_commands_at_end(engine);
    token_.check();
    if (manager_ == nullptr) {
        VYK_LOG_ERROR(pairing_tool_proc_impl_log, "Product does not support pairing");
        report_error(err_t::failed);
        return;
    }
    if (!require_read("Failed to set_name_and_type (the speaker was not read)")) {
        return;
    }
    std::vector<pairing_step> steps;
    bool made = false;
    try {
        steps = manager_->set_name_and_type_commands(*context_, name, type_index != 0);
        made = true;
    } catch (const std::exception& e) {
        VYK_LOG_ERROR(pairing_tool_proc_impl_log, "Failed to get the set_name_and_type commands ({})", e.what());
    }
    if (!made) {
        report_error(err_t::failed);
        return;
    }
    run_steps(steps);
    finish_with_rooms(done, customize_rooms());
    VYK_LOG_INFO(pairing_tool_proc_impl_log, "set_name_and_type completed");
}

void pairing_tool_proc_impl::run_steps(std::vector<pairing_step>& steps) {
    auto& engine = holder_->engine;
    for (auto& step : steps) {
        // An optional step must neither repeat nor cut the link when it fails.
        const bool required = !step.may_fail;
        const auto restore = engine.override_settings(connection_helper::settings{nullptr, required, required});
        while (!engine.execute_with_retry(step.commands) && required) {
            VYK_LOG_ERROR(pairing_tool_proc_impl_log, "Error in set_name_and_type (commands failed)");
            report_error(err_t::connection_lost);
        }
        if (step.reconnect_after) {
            std::this_thread::sleep_for(reconnect_delay);
            while (!engine.reconnect()) {
                VYK_LOG_ERROR(pairing_tool_proc_impl_log, "Error in set_name_and_type (reconnect failed)");
                report_error(err_t::connection_lost);
            }
        }
    }
}

void pairing_tool_proc_impl::finish_with_rooms(const rooms_callback& done, std::vector<te_speaker_room> rooms) {
    std::function<void()> deliver;
    if (done) {
        // The group holds owned bindings and cannot be copied; the posted call
        // moves it out of a shared box instead.
        auto box = std::make_shared<std::vector<te_speaker_room>>(std::move(rooms));
        deliver = [done, box] { done(std::move(*box)); };
    }
    finish_and_post(std::move(deliver));
    holder_->engine.set_interruption_hook({});
}

}  // namespace vyk
