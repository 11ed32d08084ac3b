#pragma once

#include <stdexcept>
#include <string>

namespace vyk::mini_pals::net {

/// A failed socket operation: the message and a static word naming the failing step.
class socket_error : public std::runtime_error {
public:
    socket_error(const std::string& message, const char* where) : std::runtime_error(message), where_(where) {}
    const char* where() const noexcept { return where_; }

    /// "got system error code {}" with the error number.
    static socket_error from_code(int code, const char* where);

private:
    const char* where_;
};

}  // namespace vyk::mini_pals::net
