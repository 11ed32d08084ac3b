#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "device/commands/basic_command.h"

namespace vyk {

/// A query whose verified value text goes to a check function. A value from
/// the check is kept in the command and the reply stays verified; no value
/// rejects the reply, and with it the command.
template <class T>
class contained_value_checker_command : public basic_command {
public:
    using checker = std::function<std::optional<T>(std::string_view)>;

    contained_value_checker_command(pure_query_t, int reply_mode, std::string name, std::string mnemonic,
                                    checker check)
        : basic_command(pure_query, reply_mode, std::move(name), std::move(mnemonic)), check_(std::move(check)) {}

    VGR verify_getter(std::string_view message) override {
        const VGR verdict = basic_command::verify_getter(message);
        if (verdict != VGR::verified) {
            return verdict;
        }
        // A reply that fails the check must not leave an earlier run's value
        // behind for the caller to read.
        value_ = check_ ? check_(result()) : std::nullopt;
        return value_ ? VGR::verified : VGR::rejected;
    }

    /// The value of the last reply that passed the check; empty before that
    /// and after a reply that failed it.
    const std::optional<T>& value() const noexcept { return value_; }

private:
    checker check_;
    std::optional<T> value_;
};

}  // namespace vyk
