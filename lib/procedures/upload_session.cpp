#include "procedures/upload_session.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/commands/command_kinds.h"
#include "pals/common/logger.h"
#include "runtime/type_erased_guard.h"

namespace vyk {
namespace {

// How far the entry into measurement mode has come, in steps of its expected
// time: a fixed wait counts its milliseconds, every command 100 besides. The
// engine runs the entering commands (again after each reconnect) through
// metered_commands, and tells of their waits through the wait observer.
class preparation_meter {
public:
    explicit preparation_meter(upload_session_base::progress_callback report) : report_(std::move(report)) {}

    void weigh(command_generator& commands) {
        weights_.clear();
        commands.rewind();
        while (commands.has_next()) {
            const command& c = commands.next();
            const auto* wait = dynamic_cast<const sleep_command*>(&c);
            const std::int64_t wait_ms = wait != nullptr ? std::max<std::int64_t>(wait->wait_ms(), 0) : 0;
            weights_.push_back(command_steps + static_cast<std::size_t>(wait_ms));
        }
        commands.rewind();
        restart();
    }
    void restart() {
        current_ = none;
        skipped_ = 0;
        finished_ = false;
    }
    /// The engine takes the command at `position`: those before it are done,
    /// and those it jumped over (a power-on the device does not need, say)
    /// count as never there.
    void at(std::size_t position) {
        for (std::size_t i = current_ == none ? 0 : current_ + 1; i < position && i < weights_.size(); ++i) {
            skipped_ += weights_[i];
        }
        current_ = position;
        report(0);
    }
    void waited(std::chrono::milliseconds waited, std::chrono::milliseconds whole) {
        if (current_ == none || finished_ || whole.count() <= 0) return;
        // A command without a weight (never weighed) has no wait to tell.
        const std::size_t weighed = weight(current_);
        const std::size_t wait = weighed > command_steps ? weighed - command_steps : 0;
        report(static_cast<std::size_t>(static_cast<double>(wait) * static_cast<double>(waited.count()) /
                                        static_cast<double>(whole.count())));
    }
    void finish() {
        if (finished_) return;
        finished_ = true;
        const std::size_t total = total_left();
        if (report_) report_(total, total);
    }

private:
    static constexpr std::size_t command_steps = 100;
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    std::size_t weight(std::size_t i) const { return i < weights_.size() ? weights_[i] : 0; }
    std::size_t total_left() const {
        std::size_t total = 0;
        for (const std::size_t w : weights_) total += w;
        return total - std::min(total, skipped_);
    }
    void report(std::size_t within_current) {
        if (finished_ || !report_) return;
        std::size_t done = 0;
        for (std::size_t i = 0; i < current_ && i < weights_.size(); ++i) done += weights_[i];
        done = done - std::min(done, skipped_) + within_current;
        report_(std::min(done, total_left()), total_left());
    }

    upload_session_base::progress_callback report_;
    std::vector<std::size_t> weights_;
    std::size_t current_ = none;
    std::size_t skipped_ = 0;
    bool finished_ = false;
};

// The entering commands as the engine runs them, telling the meter which one
// it takes.
class metered_commands final : public command_generator {
public:
    metered_commands(std::unique_ptr<command_generator> inner, std::shared_ptr<preparation_meter> meter)
        : inner_(std::move(inner)), meter_(std::move(meter)) {
        meter_->weigh(*inner_);
    }
    std::size_t size() const override { return inner_->size(); }
    std::size_t position() const override { return inner_->position(); }
    bool has_next() const override { return inner_->has_next(); }
    command& next() override {
        meter_->at(inner_->position());
        return inner_->next();
    }
    void rewind() override {
        inner_->rewind();
        meter_->restart();
    }

private:
    std::unique_ptr<command_generator> inner_;
    std::shared_ptr<preparation_meter> meter_;
};

}  // namespace

upload_session_base::upload_session_base(std::shared_ptr<connection_holder> holder, error_callback error,
                                         std::function<void()> canceled, std::function<void()> completed,
                                         progress_callback progress)
    : connected_async_base(std::move(holder)), completed_(std::move(completed)), progress_(std::move(progress)) {
    error_ = std::move(error);
    canceled_callback_ = std::move(canceled);
}

void upload_session_base::run_session(logger_handle& log, const measurement_context* mode_context,
                                      const std::function<std::unique_ptr<command_generator>()>& make_commands,
                                      progress_callback engine_progress, std::string_view completed_text,
                                      bool interruptible, progress_callback preparing) {
    auto& engine = holder_->engine;
    const target_profile& profile = *holder_->profile;
    token_.check();
    std::unique_ptr<command_generator> commands;
    try {
        commands = make_commands();
    } catch (const progress_token::canceled&) {
        throw;
    } catch (const progress_token::paused&) {
        throw;
    } catch (const std::exception& e) {
        refuse(log, e.what());
        return;
    } catch (...) {
        refuse(log, "unknown reason");
        return;
    }
    bool left = false;
    // Declared first, so that it runs after the engine's settings are back.
    const type_erased_guard leave_early([&] {
        if (left) {
            return;
        }
        try {
            engine.run_stop_commands();
        } catch (...) {
            VYK_LOG_ERROR(log, "could not leave measurement mode");
        }
    });
    token_.check();
    // The entry may take seconds (a device that settles after its power-on):
    // its own progress tells the user that something happens.
    std::shared_ptr<preparation_meter> meter;
    type_erased_guard observe_waits;
    if (preparing) {
        meter = std::make_shared<preparation_meter>(std::move(preparing));
        observe_waits = engine.report_waits(
            [meter](std::chrono::milliseconds waited, std::chrono::milliseconds whole) { meter->waited(waited, whole); });
    }
    const auto entering = [&] {
        auto commands = profile.measurement_mode_commands(true, false, mode_context);
        if (!meter || !commands) return commands;
        return std::unique_ptr<command_generator>(std::make_unique<metered_commands>(std::move(commands), meter));
    };
    while (!engine.set_session_commands(entering(), profile.measurement_mode_commands(false, false, mode_context))) {
        recover_connection(log, "prepare for upload", err_t::network, std::string());
    }
    if (meter) meter->finish();
    VYK_LOG_INFO(log, "Upload start");
    token_.check();
    // A reconnect of the upload runs the entering commands again, and their
    // meter with them; the first upload command ends that.
    auto relay = meter ? progress_callback([meter, engine_progress = std::move(engine_progress)](std::size_t done, std::size_t total) {
        meter->finish();
        if (engine_progress) engine_progress(done, total);
    })
                       : std::move(engine_progress);
    const auto restore = engine.override_settings({std::move(relay), true, true});
    std::optional<type_erased_guard> whole;
    if (!interruptible) whole.emplace(engine.suspend_interruption());
    while (!engine.execute_with_retry(commands)) {
        // After the user's retry the generator runs again from its first
        // command, and the progress starts again with it.
        recover_connection(log, "send upload commands to target", err_t::network, std::string());
    }
    whole.reset();
    token_.check();
    const bool left_cleanly = engine.run_stop_commands();
    left = true;
    try {
        token_.finish();
    } catch (...) {
        // A cancel that came while the leave failed ends the task, but the
        // device must not stay in measurement mode.
        if (!left_cleanly) {
            leave_again(log, mode_context);
        }
        throw;
    }
    engine.set_interruption_hook({});
    if (!left_cleanly) {
        leave_again(log, mode_context);
    }
    dispatch_async_impl(*dispatcher_, completed_);
    VYK_LOG_INFO(log, "{}", completed_text);
}

void upload_session_base::refuse(logger_handle& log, const std::string& reason) {
    VYK_LOG_ERROR(log, "The data to send was refused: {}", reason);
    dispatch_async_impl(*dispatcher_, task_error_, err_t::refused, reason);
}

// The generator has done its work on the device (an upload has marked its
// correction valid), so the task still succeeds; but a device left in
// measurement mode does not play the correction. The engine dropped the
// leaving commands with the failed run: new ones are asked for and sent once
// more, before the completed callback lets the user interface use the engine
// again.
void upload_session_base::leave_again(logger_handle& log, const measurement_context* mode_context) {
    VYK_LOG_ERROR(log, "Couldn't leave measurement mode; sending the leaving commands once more");
    auto& engine = holder_->engine;
    try {
        const auto restore = engine.override_settings({nullptr, true, true});
        const auto leaving = holder_->profile->measurement_mode_commands(false, false, mode_context);
        if (!engine.execute_with_retry(leaving)) {
            VYK_LOG_ERROR(log, "Couldn't leave measurement mode");
        }
    } catch (const std::exception& e) {
        VYK_LOG_ERROR(log, "Couldn't leave measurement mode: {}", e.what());
    } catch (...) {
        VYK_LOG_ERROR(log, "Couldn't leave measurement mode");
    }
}

}  // namespace vyk
