/*
 * Runs discovery and the connection attempts on a small pool. start_discovery stores the callbacks
 * under the device-list mutex and starts a loop. Each 150 ms tick either sends a search, at most
 * once a second, or purges stale items and polls the finder for descriptors. The finder is created
 * lazily and rebuilt after a transport error. Cancel and restart are both decided under the list
 * mutex through token_ and restart_requested_, so a start made while a canceled loop ends keeps
 * that loop running. connect_and_query copies a listed device's snapshot into a connection_target
 * and hands it to connection_target_handler.
 */
#include "discovery/discovery_and_query_proc_impl.h"

#include <exception>
#include <stdexcept>
#include <thread>
#include <utility>

#include "pals/common/logger.h"
#include "transport/combined/multi_device_finder.h"
#include "transport/dc_exception.h"

namespace vyk {
namespace {

constinit logger_handle discovery_and_query_proc_impl_log{"DISCOVERY"};

using mini_pals::discovery_and_connection::dc_exception;

constexpr auto tick = std::chrono::milliseconds(150);
constexpr auto request_interval = std::chrono::seconds(1);
constexpr auto retry_pause = std::chrono::milliseconds(50);
constexpr int descriptors_per_poll = 100;

// There are three threads when the machine reports more than two hardware threads, else two. A
// report of 0 also gives two.
std::size_t pool_size() { return std::thread::hardware_concurrency() > 2 ? 3 : 2; }

// The multi-device finder is filled in only when the environment supplies no finder maker of its
// own.
discovery_and_query_proc_impl::environment with_defaults(discovery_and_query_proc_impl::environment env) {
    if (!env.make_finder) {
        env.make_finder = [](const std::vector<int>& kinds, discovery_and_query_proc_impl::demo_devices demo) {
            return mini_pals::discovery_and_connection::make_multi_device_finder(kinds, std::move(demo));
        };
    }
    return env;
}

}  // namespace

discovery_and_query_proc_impl::discovery_and_query_proc_impl(dispatcher_t* dispatcher,
                                                             const target_profile_manager& registry,
                                                             std::vector<int> transport_kinds, demo_devices demo,
                                                             std::string firmware_folder, environment env)
    : async_base(dispatcher, pool_size()),
      transport_kinds_(std::move(transport_kinds)),
      demo_(std::move(demo)),
      firmware_folder_(std::move(firmware_folder)),
      env_(with_defaults(std::move(env))),
      targets_(dispatcher, registry) {
    VYK_LOG_INFO(discovery_and_query_proc_impl_log, "discovery_and_query_proc_impl()");
}

// The order matters: clear a pending restart, cancel the loop, cancel the attempts, then wait for
// the pool so that no task runs on after the members are gone.
discovery_and_query_proc_impl::~discovery_and_query_proc_impl() {
    {
        // An ending loop must not start again for a start made just before.
        std::lock_guard lock(targets_.mutex());
        restart_requested_ = false;
    }
    if (token_.cancel()) {
        VYK_LOG_ERROR(discovery_and_query_proc_impl_log, "May crash! managed to cancel a task that should have already canceled");
    }
    // An attempt may wait for an answer to a prompt that nobody gives any more.
    targets_.cancel_attempts();
    pool_.wait_idle();
    VYK_LOG_INFO(discovery_and_query_proc_impl_log, "~discovery_and_query_proc_impl()");
}

void discovery_and_query_proc_impl::start_discovery(device_callback found, device_callback updated,
                                                    device_callback lost, error_callback error,
                                                    stopped_callback stopped) {
    {
        std::lock_guard lock(targets_.mutex());
        targets_.set_callbacks(std::move(found), std::move(updated), std::move(lost));
        error_ = std::move(error);
        canceled_callback_ = std::move(stopped);
        // Decided under the list's mutex, as the loop's end is: a loop that was
        // canceled but has not ended yet takes these callbacks and goes on,
        // instead of clearing them and leaving this start without a loop.
        if (!token_.start()) {
            // When start fails on a token that is not canceled, a loop is already running and
            // simply picks up the new callbacks.
            if (token_.get_state() == progress_token::state::canceled) {
                restart_requested_ = true;
            }
            return;
        }
    }
    // Without pool threads, the loop runs on the caller's thread until it is canceled.
    if (pool_.thread_count() == 0) {
        discovery_loop();
        return;
    }
    pool_.push([this] { discovery_loop(); });
}

std::function<bool()> discovery_and_query_proc_impl::connect_and_query(
    std::shared_ptr<dev_info_t> device, connect_options options, firmware_prompt_callback firmware_prompt,
    checking_for_update_callback checking_for_update, versions_callback versions, progress_callback progress,
    passcode_prompt_callback passcode_prompt, error_callback error, canceled_callback canceled,
    result_callback result) {
    // Only objects this discovery made carry the descriptor and profile an attempt needs.
    const auto listed = std::dynamic_pointer_cast<dev_info_impl>(device);
    if (!listed) {
        throw std::invalid_argument("connect_and_query: the device was not listed by discovery");
    }
    const auto seen = listed->read();
    discovery_detail::connection_target target;
    target.dispatcher = dispatcher_;
    {
        std::lock_guard lock(finder_mutex_);
        // The finder may be empty, for example before any search or after an error reset it.
        target.finder = finder_;
    }
    target.descriptor = seen.descriptor;
    target.options = options;
    target.profile = seen.profile;
    // The values follow the member order of attempt_callbacks: result first, canceled last.
    target.callbacks = {std::move(result),   std::move(firmware_prompt), std::move(checking_for_update),
                        std::move(versions), std::move(progress),        std::move(passcode_prompt),
                        std::move(error),    std::move(canceled)};
    target.firmware_folder = firmware_folder_;
    target.clock = env_.clock;
    return targets_.connect(std::move(target), pool_);
}

bool discovery_and_query_proc_impl::is_idle() { return pool_.is_idle(); }

bool discovery_and_query_proc_impl::cancel() {
    bool withdrawn = false;
    {
        std::lock_guard lock(targets_.mutex());
        // A pending restart counts as something canceled, so cancel returns true even when the
        // loop's token was already reset.
        withdrawn = std::exchange(restart_requested_, false);
    }
    return async_base::cancel() || withdrawn;
}

void discovery_and_query_proc_impl::discovery_loop() {
    // end_loop returns false only when a restart was asked for, and the loop then starts again
    // from report_known and a fresh search.
    do {
        run_loop();
    } while (!end_loop());
}

void discovery_and_query_proc_impl::run_loop() {
    try {
        VYK_LOG_INFO(discovery_and_query_proc_impl_log, "Trying device discovery");
        {
            std::lock_guard lock(targets_.mutex());
            targets_.report_known(env_.clock.now());
        }
        auto last_request = env_.clock.now();
        finder_operation([](device_finder& f) { f.search(); });
        for (;;) {
            token_.check();
            env_.clock.sleep(tick);
            token_.check();
            // A search is sent once more than a second has passed since the last one. With 150 ms
            // ticks that leaves about six purge-and-poll ticks between searches.
            if (env_.clock.now() - last_request > request_interval) {
                VYK_LOG_INFO(discovery_and_query_proc_impl_log, "Sending discovery");
                finder_operation([](device_finder& f) { f.search(); });
                last_request = env_.clock.now();
            } else {
                {
                    std::lock_guard lock(targets_.mutex());
                    targets_.purge(env_.clock.now());
                }
                finder_operation([this](device_finder& f) { poll(f); });
            }
        }
    } catch (const progress_token::canceled&) {
    } catch (const progress_token::paused&) {
    } catch (const std::exception& e) {
        VYK_LOG_ERROR(discovery_and_query_proc_impl_log, "Discovery ended by an unexpected error: {}", e.what());
    } catch (...) {
        VYK_LOG_ERROR(discovery_and_query_proc_impl_log, "Discovery ended by an unexpected error of unknown type");
    }
}

bool discovery_and_query_proc_impl::end_loop() {
    {
        std::lock_guard lock(finder_mutex_);
        if (finder_) {
            try {
                // The finder is stopped but kept, so a restarted loop reuses it.
                finder_->stop();
            } catch (const dc_exception& e) {
                VYK_LOG_ERROR(discovery_and_query_proc_impl_log, "Got a discovery error: {}", e.what());
            }
        }
    }
    stopped_callback stopped;
    {
        std::lock_guard lock(targets_.mutex());
        if (restart_requested_) {
            // A start came while this loop was ending: it runs on for that start,
            // whose callbacks are stored already, from a fresh search.
            restart_requested_ = false;
            // The token is reset and started again, so the next run_loop's checks pass.
            token_.reset();
            token_.start();
            return false;
        }
        // The callbacks are cleared under the lock before stopped is posted, so no found or error
        // callback of this run comes after it.
        error_ = nullptr;
        targets_.clear_callbacks();
        stopped = canceled_callback_;
        token_.reset();
    }
    if (stopped) {
        dispatch_async_impl(*dispatcher_, stopped);
    }
    return true;
}

void discovery_and_query_proc_impl::finder_operation(const std::function<void(device_finder&)>& action) {
    bool first = true;
    bool reported = false;
    for (;;) {
        bool done = false;
        try {
            std::shared_ptr<device_finder> finder;
            {
                std::lock_guard lock(finder_mutex_);
                if (!finder_) {
                    // Created on first use and again after each dc_exception, which resets
                    // finder_.
                    finder_ = env_.make_finder(transport_kinds_, demo_);
                }
                finder = finder_;
            }
            // The action runs on a local shared copy without finder_mutex_ held, so other users of
            // the finder do not wait for a search or a poll.
            action(*finder);
            done = true;
        } catch (const dc_exception& e) {
            VYK_LOG_ERROR(discovery_and_query_proc_impl_log, "Got a discovery error: {}", e.what());
            std::lock_guard lock(finder_mutex_);
            finder_.reset();
        }
        // Checking the token after every try lets a cancel end a failing retry loop within one
        // pause.
        token_.check();
        if (done) {
            return;
        }
        // The first failure is retried silently, and the second is reported once as network_error.
        // For example, fail, fail, succeed gives one error callback; later failures are only
        // logged.
        if (!first && !reported) {
            reported = true;
            error_callback error;
            {
                std::lock_guard lock(targets_.mutex());
                error = error_;
            }
            if (error) {
                dispatch_sync(error, err_t::network_error);
            }
        }
        first = false;
        env_.clock.sleep(retry_pause);
    }
}

void discovery_and_query_proc_impl::poll(device_finder& finder) {
    // At most 100 descriptors are read per tick, so a long backlog cannot keep the loop from
    // checking its token. The list mutex is taken for each descriptor.
    for (int i = 0; i < descriptors_per_poll; ++i) {
        hdevice_descriptor_t descriptor;
        if (!finder.next(descriptor)) {
            return;
        }
        std::lock_guard lock(targets_.mutex());
        targets_.apply(descriptor, env_.clock.now());
    }
}

}  // namespace vyk
