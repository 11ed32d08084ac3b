#pragma once

#include <stdexcept>
#include <string>

namespace vyk::mini_pals::discovery_and_connection {

/// The error of the transport layer: a message and a word naming the failing step.
class dc_exception : public std::runtime_error {
public:
    dc_exception(const char* message, const char* where) : std::runtime_error(message), where_(where) {}
    dc_exception(const std::string& message, const char* where) : std::runtime_error(message), where_(where) {}

    /// Static text naming the failing function or system call.
    const char* where() const noexcept { return where_; }

private:
    const char* where_;
};

}  // namespace vyk::mini_pals::discovery_and_connection
