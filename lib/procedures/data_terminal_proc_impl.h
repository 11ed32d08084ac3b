#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "procedures/connected_async_base.h"
#include "procedures/data_terminal_proc.h"

namespace vyk {

class data_terminal_proc_impl final : public connected_async_base<data_terminal_proc> {
public:
    /// Bytes asked of the device per read, and so the most one received-text
    /// callback carries.
    static constexpr std::size_t read_size = 1024;
    /// How long one read waits for the device: bounds the delay of a queued
    /// text and of a cancel.
    static constexpr std::uint64_t read_timeout_ms = 100;

    data_terminal_proc_impl(std::shared_ptr<connection_holder> holder, error_callback error,
                            std::function<void()> canceled);
    ~data_terminal_proc_impl() override;

    void start_monitoring(std::function<void(std::string)> received) override;
    void send(std::string text, std::function<void()> sent) override;

private:
    void listen(const std::function<void(std::string)>& received);

    std::mutex send_lock_;
    // Guarded by send_lock_: the text waiting to be sent (empty: none) and the
    // callback that follows it.
    std::string pending_text_;
    std::function<void()> sent_callback_;
};

}  // namespace vyk
