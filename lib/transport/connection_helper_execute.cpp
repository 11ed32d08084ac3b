/*
 * Runs device commands over the connection and keeps the session's reconnect, start and stop
 * commands. execute sends a command's setter and loops on waitAndVerifySetResult until it is
 * confirmed. It then sends the getter and loops on waitAndVerifyGetResult until the reply is
 * verified, re-querying or starting over as the verdicts ask. Each wait is clipped to a
 * per-command budget held in command_deadline_. execute_internal walks a generator through
 * execute; execute_with_retry, reconnect and the session methods wrap it with reconnecting.
 * Inside, a failure is a dc_exception, and execute turns it into false.
 */
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "device/commands/basic_command.h"
#include "device/commands/reply_wait.h"
#include "pals/common/logger.h"
#include "transport/connection_helper.h"
#include "transport/dc_exception.h"

namespace vyk {
namespace {
constinit logger_handle connection_helper_execute_log{"connection_helper"};

using mini_pals::discovery_and_connection::dc_exception;
using VSR = command::VSR;
using VGR = command::VGR;

// Whole milliseconds from `from` to `to`, truncated toward zero; negative when `to` is earlier.
std::int64_t ms_between(connection_helper::clock::time_point from, connection_helper::clock::time_point to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}


// A wait shortened so that it ends with the command's budget; none when the budget is spent.
std::optional<std::int64_t> within(connection_helper::clock::time_point now, connection_helper::clock::time_point deadline,
                                   std::int64_t wait_ms) {
    if (now >= deadline) return std::nullopt;
    // Rounding up keeps a sub-millisecond remainder from becoming a zero wait: with 250.3 ms left
    // and a 400 ms wait, the result is 251; with a 100 ms wait, it is 100.
    return std::min(wait_ms, std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count());
}

}  // namespace

// What of a sent or received text may go to the log. A passcode reply can arrive late,
// while another command is pending, so the texts of every secret command this engine
// has run are known by their content too.
std::string connection_helper::loggable(const command& c, std::string_view text) const {
    // A command that carries its own secret redacts the text itself; otherwise the mnemonics
    // recorded so far are tried in order, and the first that matches redacts it.
    if (c.carries_secret()) return c.redact(text);
    for (const std::string& mnemonic : secret_mnemonics_) {
        if (carries_secret_of(text, mnemonic)) return redact_secret_of(text, mnemonic);
    }
    return std::string(text);
}

void connection_helper::send_text(const command& c, std::string_view text) {
    VYK_LOG_TRACE(connection_helper_execute_log, "TX: '{}'", loggable(c, text));
    connection_->sendBytes(text.data(), text.size());
}

bool connection_helper::execute(command& c) {
    const command_message s = c.setter();
    const command_message g = c.getter();
    VYK_LOG_INFO(connection_helper_execute_log, "execute command '{}'", c.name());
    // Each distinct mnemonic is recorded once, before anything is sent, so the reply to this very
    // command is already redacted by content.
    if (const auto secret = c.secret_mnemonic();
        !secret.empty() && std::find(secret_mnemonics_.begin(), secret_mnemonics_.end(), secret) == secret_mnemonics_.end()) {
        secret_mnemonics_.emplace_back(secret);
    }
    // A command that gives the device time waits as the engine's replies do:
    // until a cancel or a pause.
    const scoped_thread_reply_wait waits([this](std::chrono::milliseconds d) { command_wait(d); });
    const auto start = now_();
    // However replies and restarts go, the command as a whole ends within its
    // setter and getter timeouts (and the getter's last re-query pause).
    std::int64_t budget = 0;
    // Budget example: a setter timeout of 500 and a getter timeout of 1000, both waiting for
    // replies, give 500 + 1000 + 100 = 1600 ms; a setter timeout of 50 counts as the 100 ms
    // minimum.
    if (!s.text.empty() && s.wait_for_reply) budget += std::max(s.timeout_ms, min_wait_ms);
    if (!g.text.empty() && g.wait_for_reply) budget += std::max(g.timeout_ms, min_wait_ms) + g.timeout_ms / 10;
    command_deadline_ = start + std::chrono::milliseconds(budget);
    try {
        bool start_over = false;
        // One pass sends the setter and then queries the getter; a set_again verdict repeats the
        // pass, and the loop leaves only by returning or throwing.
        for (;;) {
            start_over = false;
            if (!s.text.empty()) {
                // The setter deadline restarts on every pass, so a repeated setter gets its own
                // timeout, though still within the command's budget.
                setter_deadline_ = now_() + std::chrono::milliseconds(std::max(s.timeout_ms, min_wait_ms));
                send_text(c, s.text);
                if (s.wait_for_reply) {
                    // False means an unrelated message was passed on, so the wait goes on; the
                    // call returns true on confirmation and throws otherwise.
                    while (!waitAndVerifySetResult(c, start)) {
                    }
                }
            }
            bool requery = true;
            // Fixed for the pass: every re-query of this pass measures the getter timeout from
            // here.
            auto getter_start = now_();
            while (!g.text.empty() && requery) {
                // A set_again verdict leaves requery as it was, so this break is what ends the
                // queries and returns to the setter.
                if (start_over) break;
                send_text(c, g.text);
                if (!g.wait_for_reply) {
                    requery = false;  // nothing will judge a reply: the query goes out once
                    break;
                }
                // False after an unrelated message; true after a verified reply (requery cleared),
                // after a re-query is due (requery set, the query is sent again) or after
                // set_again.
                while (!waitAndVerifyGetResult(c, getter_start, requery, start_over)) {
                }
            }
            if (!start_over) return true;
            // A restart happens only while budget is left; otherwise the command fails.
            if (now_() >= command_deadline_) {
                throw dc_exception("Command failed (via getter)", "waitAndVerifyGetResult");
            }
        }
    } catch (const dc_exception& e) {
        VYK_LOG_ERROR(connection_helper_execute_log, "Got error during execution in '{}' : {}", e.where(), e.what());
        return false;
    }
}

bool connection_helper::waitAndVerifySetResult(command& c, clock::time_point start) {
    const command_message s = c.setter();
    // Measured from the command's start rather than from this send, so on a later pass the window
    // falls to the 100 ms minimum once the timeout is spent. Example: timeout 500 with 450 ms gone
    // gives 50, raised to 100.
    const std::int64_t remaining = s.timeout_ms - ms_between(start, now_());
    const std::int64_t window = remaining >= min_wait_ms ? remaining : min_wait_ms;
    const auto wait = within(now_(), command_deadline_, window);
    if (!wait) throw dc_exception("Command failed (via setter)", "read");
    auto message = read_message(*wait);
    // No message within the window means the setter failed.
    if (!message) throw dc_exception("Command failed (via setter)", "read");
    VYK_LOG_INFO(connection_helper_execute_log, "RX: {}", loggable(c, *message));
    const VSR verdict = c.verify_setter(*message);
    switch (verdict) {
        case VSR::rejected:
            throw dc_exception("Command failed (via setter)", "waitAndVerifySetResult");
        case VSR::confirmed:
            return true;
        case VSR::not_mine:
            // The message is moved out; only the verdict is used after this.
            unsolicited_(std::move(*message));
            // A stream of unrelated messages must not hold the setter past its timeout.
            if (now_() >= setter_deadline_) {
                throw dc_exception("Command failed (via setter)", "waitAndVerifySetResult");
            }
            return false;
    }
    // Reached only for a verdict outside the three handled values.
    throw std::logic_error("Internal logic error, unexpected VSR result from cmd.verify_setter(res)");
}

bool connection_helper::waitAndVerifyGetResult(command& c, clock::time_point getter_start, bool& requery,
                                               bool& start_over) {
    const command_message g = c.getter();
    // The wait is half of what is left of the getter timeout, at least 100 ms. Example: timeout
    // 1000 with 200 ms gone gives 400; with 900 ms gone, half is 50, raised to 100.
    const std::int64_t remaining = g.timeout_ms - ms_between(getter_start, now_());
    const std::int64_t half = remaining / 2;
    const std::int64_t window = half > min_wait_ms ? half : min_wait_ms;
    const auto wait = within(now_(), command_deadline_, window);
    if (!wait) throw dc_exception("Command failed (via getter)", "waitAndVerifyGetResult");
    auto message = read_message(*wait);
    if (!message) {
        // Silence fails the getter only once its timeout or the budget is spent; before that the
        // query is sent again.
        if (remaining <= 0 || now_() >= command_deadline_) {
            throw dc_exception("Command failed (via getter)", "waitAndVerifyGetResult");
        }
        requery = true;
        return true;
    }
    VYK_LOG_INFO(connection_helper_execute_log, "RX: {}", loggable(c, *message));
    const VGR verdict = c.verify_getter(*message);
    if (verdict == VGR::not_mine) unsolicited_(std::move(*message));
    if (verdict == VGR::verified) {
        requery = false;
        return true;
    }
    // remaining was taken before the read, so a reply that arrives after the getter timeout and
    // still asks for more (or is unrelated) ends the command.
    if (verdict == VGR::rejected ||
        (remaining < 0 && (verdict == VGR::query_again || verdict == VGR::set_again || verdict == VGR::not_mine))) {
        throw dc_exception("Command failed (via getter)", "waitAndVerifyGetResult");
    }
    switch (verdict) {
        case VGR::not_mine:
            return false;
        case VGR::query_again: {
            requery = true;
            // The pause is a wait like any other: it ends with the budget at the latest.
            const auto pause = within(now_(), command_deadline_, g.timeout_ms / 10);
            if (!pause) throw dc_exception("Command failed (via getter)", "waitAndVerifyGetResult");
            pause_for(std::chrono::milliseconds(*pause));
            return true;
        }
        case VGR::set_again:
            // execute sees this flag, leaves the getter loop and, budget permitting, sends the
            // setter again.
            start_over = true;
            return true;
        default:
            break;
    }
    // Reached for a verdict none of the cases above handles.
    throw std::logic_error("Internal logic error, unexpected VGR result from cmd.verify_getter(res)");
}

bool connection_helper::execute_internal(command_generator* generator) {
    if (generator == nullptr) return true;
    // Rewinding lets the same generator run again from its first command, as the retry and
    // reconnect paths do.
    generator->rewind();
    while (generator->has_next()) {
        command& c = generator->next();
        VYK_LOG_INFO(connection_helper_execute_log, "Trying command: {}", c.name());
        if (!execute(c)) return false;
        // Progress is reported only after a command succeeds; a failure returns before this.
        if (settings_.progress) settings_.progress(generator->position(), generator->size());
    }
    return true;
}

bool connection_helper::execute_with_retry(const std::unique_ptr<command_generator>& generator) {
    // A closed connection is reopened first, which also runs the reconnect and start commands; if
    // that fails, the generator is not run.
    if (!connection_->is_open() && !reconnect()) return false;
    if (execute_internal(generator.get())) return true;
    // retry with reconnect reconnects and reruns; retry alone reruns on the same connection;
    // reconnect alone closes the connection; neither just reports failure.
    if (settings_.retry) {
        if (settings_.reconnect && !reconnect()) return false;
        return execute_internal(generator.get());
    }
    if (settings_.reconnect) disconnect();
    return false;
}

bool connection_helper::reconnect_to_target() {
    const auto descriptor = connection_->info();
    try {
        // The hook is handed over so that a cancel can end the transport's reconnect wait.
        connection_->reconnect(hook_);
        VYK_LOG_INFO(connection_helper_execute_log, "Connected to device: {}", descriptor.friendly_name);
        // Bytes and messages of the old connection belong to nothing that is still
        // pending: a stale echo must not confirm a setter sent on the new one.
        fill_ = 0;
        ring_.clear();
        return true;
    } catch (const dc_exception& e) {
        VYK_LOG_ERROR(connection_helper_execute_log, "Failed to re-connect to device: {}, fn={}, error={}:", descriptor.friendly_name,
                      e.where(), e.what());
        return false;
    }
}

void connection_helper::set_reconnect_commands(std::unique_ptr<command_generator> commands) {
    // Assigning destroys the previously held generator, if any.
    reconnect_cmds_ = std::move(commands);
}

bool connection_helper::reconnect() {
    if (!reconnect_to_target()) {
        VYK_LOG_INFO(connection_helper_execute_log, "reconnect failed because reconnect_to_target failed (1)");
        return false;
    }
    // The guard lasts until return, covering both generator runs below.
    const auto suspended = suspend_progress();
    // Reconnect commands run before the start commands; a failure of either closes the connection
    // rather than leaving a half-prepared session open.
    if (!execute_internal(reconnect_cmds_.get())) {
        VYK_LOG_INFO(connection_helper_execute_log, "reconnect failed because reconnect_cmds failed (2)");
        disconnect();
        return false;
    }
    if (!execute_internal(start_cmds_.get())) {
        VYK_LOG_INFO(connection_helper_execute_log, "reconnect failed because start_cmds failed (3)");
        disconnect();
        return false;
    }
    return true;
}

void connection_helper::disconnect() {
    const auto descriptor = connection_->info();
    try {
        // Errors from closing are only logged: disconnect never reports failure.
        connection_->close(hook_);
        VYK_LOG_INFO(connection_helper_execute_log, "Disconnected from device: {}", descriptor.friendly_name);
    } catch (const dc_exception& e) {
        VYK_LOG_ERROR(connection_helper_execute_log, "Failed to disconnect from device: {}, fn={}, error={}:", descriptor.friendly_name,
                      e.where(), e.what());
    }
}

bool connection_helper::set_session_commands(std::unique_ptr<command_generator> start,
                                             std::unique_ptr<command_generator> stop) {
    // The new commands are stored before anything runs, so a reconnect here runs the new start
    // commands.
    start_cmds_ = std::move(start);
    stop_cmds_ = std::move(stop);
    // On an open connection only the start commands run; the reconnect commands do not run again.
    if (!connection_->is_open()) return reconnect();
    if (!start_cmds_) return true;
    const auto suspended = suspend_progress();
    return execute_internal(start_cmds_.get());
}

bool connection_helper::run_stop_commands() {
    // The session ends either way: start commands left behind would run again
    // after a later reconnect, long after whatever they refer to is gone.
    if (!stop_cmds_) {
        start_cmds_.reset();
        return true;
    }
    // The scope ends both guards before the generators are dropped below.
    bool ok = false;
    {
        // They bring the device back after a cancel too: nothing cuts them short.
        const auto uninterrupted = suspend_interruption();
        const auto suspended = suspend_progress();
        ok = execute_internal(stop_cmds_.get());
    }
    // Both generators are dropped whatever the result, so a later call or the destructor finds
    // none and returns true.
    stop_cmds_.reset();
    start_cmds_.reset();
    return ok;
}

}  // namespace vyk
