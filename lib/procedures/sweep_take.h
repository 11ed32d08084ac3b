#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>
#include <utility>

#include "audio/audio_recorder.h"
#include "device/commands/command_generator.h"
#include "model/curve.h"
#include "model/speaker.h"
#include "pals/common/logger.h"
#include "procedure_base/progress_token.h"
#include "procedures/connected_async_base.h"
#include "procedures/stop_commands.h"
#include "runtime/type_erased_guard.h"

namespace vyk {

/// The commands that start one sweep and that stop every sweep.
struct sweep_commands_pair {
    std::unique_ptr<command_generator> start;
    std::unique_ptr<command_generator> stop;
};

/// The base of the procedures that measure a response from a sweep the device
/// plays: the full measurement and the automatic phase adjustment. `P::err_t`
/// names the codes a take reports: noise_or_low_level, critical_audio,
/// audio_setup, network and paused.
template <class P, class... Payload>
class sweep_taking_base : public async_pauseable_base<P, Payload...> {
protected:
    using err_t = typename P::err_t;

    explicit sweep_taking_base(std::shared_ptr<connection_holder> holder)
        : async_pauseable_base<P, Payload...>(std::move(holder)) {}

    /// One take: sends the start commands `commands` makes (reconnecting until
    /// they get through) and polls `recorder` for the response of `swept` at
    /// `level`. A take the recorder repeats by itself is posted as
    /// noise_or_low_level; a rejected take (critical_audio) and a failed
    /// capture (audio_setup, until the recorder starts again) wait for the
    /// user's answer; after each the sweep is stopped and started again. At
    /// the end the sweep is stopped (reconnecting until the stop gets
    /// through). A pause stops the sweep; after the user resumes, the same
    /// take starts again from new commands.
    CCurve take_sweep(logger_handle& log, audio_recorder& recorder, const speaker* swept, double level,
                      const std::function<sweep_commands_pair()>& commands) {
        auto& engine = this->holder_->engine;
        for (;;) {
            try {
                const sweep_commands_pair sweep = commands();
                // Armed before the start: a pause or cancel may end the wait for
                // its reply after the device has begun the sweep.
                type_erased_guard stop_on_exit([&] { send_stop_commands_unwinding(engine, sweep.stop); });
                send_until_through(log, sweep.start, "send start measurement commands to target");
                CCurve curve;
                for (;;) {
                    const std::int32_t r =
                        capture_buffer_helper(log, recorder, curve, swept, level, [&] { send_stop_commands(engine, sweep.stop); });
                    if (r == recorder_result::delivered) {
                        break;
                    }
                    if (r == recorder_result::retry) {
                        dispatch_async_impl(*this->dispatcher_, this->task_error_, err_t::noise_or_low_level,
                                            Payload{}...);
                    }
                    send_stop_commands(engine, sweep.stop);
                    if (r == recorder_result::rejected) {
                        this->report_error(err_t::critical_audio, Payload{}...);
                    }
                    if (r == recorder_result::capture_failed) {
                        do {
                            VYK_LOG_ERROR(log, "Critical audio setup error - couldn't capture audio");
                            this->report_error(err_t::audio_setup, Payload{}...);
                        } while (!recorder.start());
                    }
                    send_until_through(log, sweep.start, "send start measurement commands to target");
                }
                send_until_through(log, sweep.stop, "send stop measurement commands to target");
                stop_on_exit.release();
                return curve;
            } catch (const progress_token::paused&) {
                // The guard has stopped the sweep.
                wait_out_pause();
            }
        }
    }

    /// After a pause noticed at a check point: asks the user to resume
    /// (err_t::paused) and waits for the answer. A pause pressed again before
    /// the question is up asks again; a cancel ends the task; a resume that
    /// came before the question goes on at once.
    void wait_out_pause() {
        for (;;) {
            try {
                this->token_.resume_or_throw();
                this->report_error(err_t::paused, Payload{}...);
                return;
            } catch (const progress_token::paused&) {
                // Paused again between the two: ask once more.
            } catch (const progress_token::canceled&) {
                if (this->token_.get_state() == progress_token::state::running) {
                    return;
                }
                throw;
            }
        }
    }

    /// Runs a task's whole body: a pause that leaves it (which no step
    /// should let happen) ends the task as canceled, because the screen would
    /// have nothing to resume.
    template <class Body>
    void ending_a_stray_pause_as_cancel(logger_handle& log, Body&& body) {
        try {
            body();
        } catch (const progress_token::paused&) {
            VYK_LOG_ERROR(log, "a pause left the task unhandled: it ends as canceled");
            throw progress_token::canceled{};
        }
    }

    /// Runs `step` to its end: a pause noticed inside it waits for the user's
    /// resume, and the step then runs again from its start, so a pause at any
    /// moment leaves the task where it was instead of ending it.
    template <class Step>
    decltype(auto) again_after_pause(Step&& step) {
        for (;;) {
            try {
                return step();
            } catch (const progress_token::paused&) {
                wait_out_pause();
            }
        }
    }

    /// Hands results over synchronously (see dispatch_sync) through pauses: a
    /// pause noticed before they were taken waits for the resume and hands
    /// them over then; one noticed after waits for the resume only.
    template <class... Params, class... Args>
    void hand_over_through_pauses(const std::function<void(Params...)>& callback, const Args&... args) {
        // Shared with the delivery, which a cancel may leave running on the
        // dispatcher after the worker has gone.
        auto taken = std::make_shared<std::atomic<bool>>(false);
        const std::function<void(Params...)> marking = [callback, taken](Params... params) {
            callback(params...);
            *taken = true;
        };
        for (;;) {
            try {
                this->dispatch_sync(marking, args...);
                return;
            } catch (const progress_token::paused&) {
                wait_out_pause();
                if (*taken) {
                    return;
                }
            }
        }
    }

private:
    static constexpr auto poll_interval = std::chrono::milliseconds(50);

    void send_until_through(logger_handle& log, const std::unique_ptr<command_generator>& commands,
                            std::string_view step) {
        while (!this->holder_->engine.execute_with_retry(commands)) {
            this->recover_connection(log, step, err_t::network, Payload{}...);
        }
    }

    /// Polls until the recorder has more than "not yet" to say.
    std::int32_t capture_buffer_helper(logger_handle& log, audio_recorder& recorder, CCurve& curve, const speaker* swept,
                           double level, const std::function<void()>& take_complete) {
        VYK_LOG_INFO(log, "Waiting for audio buffer...");
        std::int32_t r = recorder_result::not_yet;
        do {
            this->token_.check();
            std::this_thread::sleep_for(poll_interval);
            this->token_.check();
            r = recorder.poll_for_fr(curve, swept, level, take_complete, nullptr);
        } while (r == recorder_result::not_yet);
        VYK_LOG_INFO(log, "{}", r == recorder_result::delivered ? "done." : "error.");
        return r;
    }
};

}  // namespace vyk
