/*
 * Keeps discovery's device list and runs the connection attempts it starts. The list side matches
 * each descriptor a finder returns against the listed items, adds, updates or drops items, and
 * posts found, updated and lost callbacks to the dispatcher while the caller holds the device-list
 * mutex. An attempt is queued on a pool with its own progress token, recorded in live_ until it
 * ends. run_attempt wraps attempt, which connects, sets up the passcode manager, checks the
 * firmware and then hands a connection_holder to the result callback. A cancel surfaces as
 * progress_token::canceled from the token checks and ends in the canceled callback, while errors
 * end in report_error.
 */
#include "discovery/connection_target.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "discovery/user_answer.h"
#include "pals/common/logger.h"
#include "runtime/type_erased_guard.h"
#include "transport/dc_exception.h"

namespace vyk::discovery_detail {
namespace {

constinit logger_handle connection_target_log{"DISCOVERY"};

using mini_pals::discovery_and_connection::dc_exception;

// Items still listed when discovery restarts count as seen 15 s ago, so with lost_after at 30 s a
// device that no longer answers drops out about 15 s into the new run rather than 30 s.
constexpr auto back_dating = std::chrono::seconds(15);
constexpr auto lost_after = std::chrono::seconds(30);

// The same device: the descriptor's identity fields, not its texts, which a
// device may change while it is listed.
bool same_device(const hdevice_descriptor_t& a, const hdevice_descriptor_t& b) {
    return a.finder_index == b.finder_index && a.port == b.port && a.address == b.address &&
           a.serial_number == b.serial_number;
}

// Only connections of kind 0 and demo connections go through the passcode check; any other kind
// gets no manager.
bool takes_passcode(int connection_kind) {
    return connection_kind == 0 || connection_kind == connection_kinds::demo;
}

}  // namespace

// A target without an error callback still has its token finished.
void report_error(connection_target& target, err_t code) {
    target.token->finish();
    if (target.callbacks.error) {
        vyk::dispatch_sync(*target.dispatcher, target.callbacks.error, code);
    }
}

// Sleeping one second at a time means a cancel waits at most about a second; zero or negative
// seconds sleeps not at all.
void sleep_checked(connection_target& target, int seconds) {
    for (int i = 0; i < seconds; ++i) {
        target.token->check();
        target.clock.sleep(std::chrono::seconds(1));
    }
}

connection_target_handler::connection_target_handler(dispatcher_t* dispatcher, const target_profile_manager& registry)
    : dispatcher_(dispatcher), registry_(registry) {}

connection_target_handler::~connection_target_handler() { cancel_attempts(); }

// ---- the device list ---------------------------------------------------------

void connection_target_handler::post(const device_callback& callback,
                                     const std::shared_ptr<dev_info_impl>& item) const {
    if (callback) {
        // The item goes out as its dev_info_t interface, and the shared pointer keeps it alive on
        // the dispatcher side even after the list drops it.
        dispatch_async_impl(*dispatcher_, callback, std::shared_ptr<dev_info_t>(item));
    }
}

void connection_target_handler::set_callbacks(device_callback found, device_callback updated, device_callback lost) {
    found_ = std::move(found);
    updated_ = std::move(updated);
    lost_ = std::move(lost);
}

void connection_target_handler::clear_callbacks() {
    found_ = nullptr;
    updated_ = nullptr;
    lost_ = nullptr;
}

// Posting every item as found again lets callbacks set by a new start_discovery learn of the
// devices kept from an earlier run.
void connection_target_handler::report_known(time_point now) {
    for (const auto& item : items_) {
        item->set_last_seen(now - back_dating);
        post(found_, item);
    }
}

// A known device that is withdrawn or whose model code has no profile is erased and reported lost.
// Otherwise it is updated in place, so the screens get the same object. An unknown device is
// listed only when it is not withdrawn, has a profile and the list has room. For example, with 256
// items the next new device is dropped, and only the first such drop is logged.
void connection_target_handler::apply(const hdevice_descriptor_t& descriptor, time_point now) {
    const auto known = std::find_if(items_.begin(), items_.end(),
                                    [&](const auto& item) { return same_device(item->read().descriptor, descriptor); });
    const target_profile* profile = registry_.find(descriptor.model_code);
    if (known != items_.end()) {
        const auto item = *known;
        if (descriptor.withdrawn || profile == nullptr) {
            items_.erase(known);
            post(lost_, item);
            return;
        }
        item->update(descriptor, profile, now);
        post(updated_, item);
        return;
    }
    if (descriptor.withdrawn || profile == nullptr) {
        return;
    }
    if (items_.size() >= max_listed_devices) {
        if (!full_logged_) {
            VYK_LOG_WARN(connection_target_log, "{} devices listed: further devices are ignored until one is lost",
                         max_listed_devices);
            full_logged_ = true;
        }
        return;
    }
    // Only a successful add re-arms the full-list warning for the next time the list fills.
    full_logged_ = false;
    items_.push_back(std::make_shared<dev_info_impl>(descriptor, profile, now));
    post(found_, items_.back());
}

void connection_target_handler::purge(time_point now) {
    // erase returns the next iterator, so the loop advances only when nothing was erased. An item
    // exactly 30 s old stays.
    for (auto it = items_.begin(); it != items_.end();) {
        if (now - (*it)->last_seen() > lost_after) {
            const auto item = *it;
            it = items_.erase(it);
            post(lost_, item);
        } else {
            ++it;
        }
    }
}

// ---- connection attempts -------------------------------------------------------

std::function<bool()> connection_target_handler::connect(connection_target target, basic_threadpool& pool) {
    auto token = std::make_shared<progress_token>();
    token->start();
    target.token = token;
    // The target moves into a shared pointer because std::function needs a copyable callable;
    // every copy of the task shares one target.
    auto shared = std::make_shared<connection_target>(std::move(target));
    std::function<void()> task = [this, shared] { run_attempt(*shared); };
    bool queued = false;
    {
        std::lock_guard lock(mutex_);
        // The token is recorded under the mutex before the task is queued, so cancel_attempts
        // reaches an attempt that has not started yet.
        live_.push_back(token);
        if (pool.thread_count() > 0) {
            pool.push(task);
            queued = true;
        }
    }
    if (!queued) {
        // No pool thread: the attempt runs here, outside the lock it takes at its end.
        task();
    }
    // The handle captures only the token, so it stays callable after the attempt has ended and
    // after the handler is gone.
    return [token] { return token->cancel(); };
}

bool connection_target_handler::cancel_attempts() {
    std::lock_guard lock(mutex_);
    bool any = false;
    for (const auto& token : live_) {
        // cancel() is evaluated before `any`, so every token is canceled and none is skipped after
        // the first true.
        any = token->cancel() || any;
    }
    return any;
}

void connection_target_handler::run_attempt(connection_target& target) {
    const auto post_canceled = [&] {
        if (target.callbacks.canceled) {
            dispatch_async_impl(*target.dispatcher, target.callbacks.canceled);
        }
    };
    // There are two try levels. The inner one turns an unexpected std::exception into an
    // internal_error report. The outer one catches a cancel thrown by attempt or by report_error
    // itself, plus anything the report throws.
    try {
        try {
            attempt(target);
        } catch (const progress_token::canceled&) {
            throw;
        } catch (const std::exception& e) {
            // A failure no step expects (a device value of an unexpected type,
            // say): the user must still learn that the attempt is over.
            VYK_LOG_ERROR(connection_target_log, "Connection attempt ended by an unexpected error: {}", e.what());
            report_error(target, err_t::internal_error);
        }
    } catch (const progress_token::canceled&) {
        post_canceled();
    } catch (const std::exception& e) {
        VYK_LOG_ERROR(connection_target_log, "Connection attempt could not report its end: {}", e.what());
    } catch (...) {
        VYK_LOG_ERROR(connection_target_log, "Connection attempt ended by an unexpected error of unknown type");
    }
    // The task holds the last references to the callbacks; they go before the
    // attempt counts as ended.
    target.callbacks = {};
    // The token is removed last, so cancel_attempts can still reach the attempt until its
    // callbacks are gone.
    std::lock_guard lock(mutex_);
    live_.erase(std::remove(live_.begin(), live_.end(), target.token), live_.end());
}

void connection_target_handler::attempt(connection_target& target) {
    // The steps run in a fixed order: connect, passcode, firmware, result. Each helper reports its
    // own error and returns an empty value, and the token checks between steps throw on a cancel.
    const auto connection = connect_impl(target);
    if (!connection) {
        return;
    }
    connection_helper engine(connection);
    engine.set_interruption_hook(target.token->make_hook());
    // However the attempt ends, the engine never keeps a hook of its token: the
    // stop commands its destruction runs must not end in a cancel.
    const type_erased_guard detach([&engine] { engine.set_interruption_hook({}); });
    // check_firmware fills this, and it then moves into the holder.
    property_container properties;

    const auto passcode = build_passcode_manager(target, engine);
    if (!passcode) {
        return;
    }
    target.token->check();
    if (!check_firmware(target, engine, properties)) {
        return;
    }
    target.token->check();
    target.token->finish();
    // The hook is cleared before the engine moves into the holder, so the holder's engine carries
    // no hook of this attempt's token.
    engine.set_interruption_hook({});
    if (!target.callbacks.result) {
        return;  // the connection closes with the engine
    }
    // The holder takes the engine and with it the connection. *passcode is null when the device
    // takes no passcode.
    auto holder = std::make_shared<connection_holder>(target.dispatcher, std::move(properties), std::move(engine),
                                                      target.profile,
                                                      target.descriptor.connection_kind == connection_kinds::demo,
                                                      *passcode);
    dispatch_async_impl(*target.dispatcher, target.callbacks.result, std::move(holder));
}

std::shared_ptr<connection_helper::device_connection> connection_target_handler::connect_impl(
    connection_target& target) {
    target.token->check();
    const std::string& name = target.descriptor.friendly_name;
    VYK_LOG_INFO(connection_target_log, "About to connect to item {} and then query", name);
    // A null finder and a null connection both become dc_exception, so one catch logs them and
    // reports unable_to_connect.
    try {
        if (!target.finder) {
            throw dc_exception("finder was null", "connect_impl");
        }
        // A device that does not answer holds a cancel no longer than the hook takes.
        auto connection = target.finder->connect_interruptibly(target.descriptor, target.token->make_hook());
        if (!connection) {
            throw dc_exception("connection was null", "connect_impl");
        }
        // The finder is released once connected; the attempt keeps only the connection.
        target.finder.reset();
        target.token->check();
        VYK_LOG_INFO(connection_target_log, "Connected to device: {}", name);
        return connection;
    } catch (const dc_exception& e) {
        VYK_LOG_ERROR(connection_target_log, "Failed to connect to device: {}, fn={}, error={}:", name, e.where(), e.what());
        report_error(target, err_t::unable_to_connect);
        return nullptr;
    }
}

std::optional<passcode_manager*> connection_target_handler::build_passcode_manager(connection_target& target,
                                                                                   connection_helper& engine) {
    // A null result, meaning no manager, is returned both for connection kinds that take no
    // passcode and for profiles without a check_passcode property.
    if (!takes_passcode(target.descriptor.connection_kind)) {
        return nullptr;
    }
    const auto property = target.profile->lookup_property("check_passcode");
    if (!property) {
        return nullptr;
    }
    // The device's current passcode state is read first, and failing to read it ends the attempt.
    const std::unique_ptr<command_generator> check = property->check_value();
    if (!engine.execute_with_retry(check)) {
        VYK_LOG_INFO(connection_target_log, "Could not verify the current passcode state");
        report_error(target, err_t::internal_error);
        return std::nullopt;
    }
    // The manager is owned through a command_generator pointer that goes to the engine at the end.
    // The raw pointer stays usable for set_passcode and for the holder.
    auto owned = std::make_unique<passcode_manager>(property);
    passcode_manager* const manager = owned.get();
    std::unique_ptr<command_generator> generator = std::move(owned);
    const property_value* state = property->value();
    // A state that reads as "0" makes the attempt ask the user. Any other state, or no value,
    // installs the manager without asking.
    if (state != nullptr && property_value_to_string(*state) == "0") {
        if (!target.callbacks.passcode_prompt) {
            // Nobody could ever answer: waiting would hang the attempt.
            VYK_LOG_ERROR(connection_target_log, "The device asks for a passcode, but there is no passcode prompt");
            report_error(target, err_t::internal_error);
            return std::nullopt;
        }
        // Each round posts the prompt to the dispatcher and waits on the token for the answer. The
        // loop ends when the device accepts a code or the token check throws on a cancel.
        for (;;) {
            target.token->check();
            const std::string passcode = wait_for_answer<std::string>(
                *target.token, std::string(), [&](std::function<void(std::string)> answer) {
                    dispatch_async_impl(*target.dispatcher, target.callbacks.passcode_prompt,
                                        discovery_and_query_proc::passcode_answer(std::move(answer)));
                });
            try {
                manager->set_passcode(passcode);
            } catch (const std::invalid_argument&) {
                // The property refuses what could end or turn its command (";",
                // a control character, a trailing "?"). No device could accept
                // such a code, so it is a wrong one: ask again. Not logged, it
                // is still a secret.
                VYK_LOG_INFO(connection_target_log, "The passcode holds characters a device cannot take");
                continue;
            }
            // The manager runs as a command generator and sends the code just set; when the device
            // refuses it, the user is asked again.
            if (engine.execute_with_retry(generator)) {
                break;
            }
        }
    }
    // The engine keeps the manager as its reconnect commands whether or not the user was asked.
    engine.set_reconnect_commands(std::move(generator));
    return manager;
}

}  // namespace vyk::discovery_detail
