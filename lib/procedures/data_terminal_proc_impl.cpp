/*
 * Runs the data terminal on one worker task. `start_monitoring` starts a loop that, on each round,
 * either sends the one queued text or reads what the device sent. `send` only stores a text under
 * `send_lock_` for that loop to take, so a text waits at most one read timeout. A failed read
 * marks the connection for a reconnect, which is tried again after each answer the user gives to
 * the connection_lost question. Received bytes and send confirmations reach the caller through the
 * dispatcher.
 */
#include "procedures/data_terminal_proc_impl.h"

#include <array>
#include <utility>

#include "pals/common/logger.h"
#include "transport/dc_exception.h"

namespace vyk {
namespace {

constinit logger_handle data_terminal_proc_impl_log{"DATA_TERMINAL_TOOL"};

using mini_pals::discovery_and_connection::dc_exception;

}  // namespace

data_terminal_proc_impl::data_terminal_proc_impl(std::shared_ptr<connection_holder> holder, error_callback error,
                                                 std::function<void()> canceled)
    : connected_async_base(std::move(holder)) {
    // These are members of the base, so they are assigned here, after the base is constructed,
    // rather than in the initializer list.
    error_ = std::move(error);
    canceled_callback_ = std::move(canceled);
}

data_terminal_proc_impl::~data_terminal_proc_impl() {
    end_task(data_terminal_proc_impl_log, "data_terminal_proc_impl");
    sent_callback_ = nullptr;
    pending_text_.clear();
}

void data_terminal_proc_impl::start_monitoring(std::function<void(std::string)> received) {
    start_async_task([this, received = std::move(received)] { listen(received); });
}

void data_terminal_proc_impl::send(std::string text, std::function<void()> sent) {
    // A second call before the worker takes the first text replaces both the text and its
    // callback; the first callback is then never posted.
    std::lock_guard lock(send_lock_);
    pending_text_ = std::move(text);
    sent_callback_ = std::move(sent);
}

void data_terminal_proc_impl::listen(const std::function<void(std::string)>& received) {
    // The device's own byte stream, beside the command engine: the user's texts
    // go out unframed and unverified, and every byte that comes back is shown.
    const std::shared_ptr<connection_helper::device_connection> connection = holder_->engine.connection();
    std::array<char, read_size> buffer{};
    const auto hook = token_.make_hook();
    // A connection already closed at start goes straight to the reconnect loop, which asks the
    // user first.
    bool needs_reconnect = !connection->is_open();
    for (;;) {
        // Raises on a cancel or a pause; with the read timeout, a cancel is seen within about 100
        // ms.
        token_.check();
        while (needs_reconnect) {
            // Asks before every reconnect attempt: this returns after the user's resume and raises
            // on cancel, so a failed reconnect asks again.
            report_error(err_t::connection_lost);
            try {
                connection->reconnect(hook);
                needs_reconnect = false;
            } catch (const dc_exception& e) {
                VYK_LOG_INFO(data_terminal_proc_impl_log, "connection->reconnect() failed: {}", e.what());
            }
        }

        std::string text;
        std::function<void()> sent;
        {
            std::lock_guard lock(send_lock_);
            if (!pending_text_.empty()) {
                // Emptying the queue under the lock lets a `send` that arrives during the write
                // queue a new text instead of being lost.
                text = std::exchange(pending_text_, {});
                sent = std::exchange(sent_callback_, nullptr);
            }
        }

        if (!text.empty()) {
            try {
                connection->sendBytes(text.data(), text.size());
            } catch (const dc_exception& e) {
                VYK_LOG_INFO(data_terminal_proc_impl_log, "connection->sendBytes({}, {}) failed with error: {}", text, text.size(),
                             e.what());
                report_error(err_t::send_failed);
                // The text was already taken from the queue, so it is dropped and its sent
                // callback is never posted.
                continue;
            }
            VYK_LOG_INFO(data_terminal_proc_impl_log, "send complete");
            if (sent) {
                dispatch_async_impl(*dispatcher_, sent);
            }
            // No read after a send: the next queued text goes out on the next round without
            // waiting for a read timeout.
            continue;
        }

        try {
            const std::size_t count = connection->readBytes(buffer.data(), buffer.size(), read_timeout_ms);
            if (count > 0 && received) {
                dispatch_async_impl(*dispatcher_, received, std::string(buffer.data(), count));
            }
        } catch (const dc_exception& e) {
            VYK_LOG_INFO(data_terminal_proc_impl_log, "connection->readBytes() failed with error: {}", e.what());
            // The next round reports connection_lost and reconnects before anything else is sent
            // or read.
            needs_reconnect = true;
        }
    }
}

}  // namespace vyk
