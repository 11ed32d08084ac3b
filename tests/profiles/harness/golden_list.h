#pragma once

// What the profile tests compare a command list with: every command's setter
// and getter text, name, reply mode and timeout, in order.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "device/commands/basic_command.h"
#include "device/commands/command_generator.h"

namespace vyk::test {

struct golden_command {
    std::string setter;
    std::string getter;
    std::string name;
    int reply_mode = 0;
    std::int64_t timeout_ms = 5000;

    bool operator==(const golden_command&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const golden_command& c) {
    return os << "{\"" << c.setter << "\", \"" << c.getter << "\", \"" << c.name << "\", mode " << c.reply_mode
              << ", " << c.timeout_ms << " ms}";
}

/// A setter of `mnemonic` to `value` that is read back with the mnemonic's
/// query, awaiting both replies.
inline golden_command set(const std::string& mnemonic, const std::string& value, const std::string& name) {
    return {mnemonic + value + ";", mnemonic + "?;", name};
}

/// The reply mode as the engine sees it: which of the two replies it awaits.
inline int observed_reply_mode(const command& c) {
    const bool setter = c.setter().wait_for_reply;
    const bool getter = c.getter().wait_for_reply;
    if (const auto* basic = dynamic_cast<const basic_command*>(&c)) {
        return basic->reply_mode();
    }
    return setter && getter ? 0 : getter ? 1 : setter ? 2 : 3;
}

/// The list as it stands, read from the first command; the generator is
/// rewound before and after, so it can still be run.
inline std::vector<golden_command> read_list(command_generator& generator) {
    std::vector<golden_command> list;
    generator.rewind();
    while (generator.has_next()) {
        const command& c = generator.next();
        const auto setter = c.setter();
        const auto getter = c.getter();
        list.push_back({std::string(setter.text), std::string(getter.text), std::string(c.name()),
                        observed_reply_mode(c), setter.text.empty() ? getter.timeout_ms : setter.timeout_ms});
    }
    generator.rewind();
    return list;
}

/// Compares a list command by command (a null generator is an empty list).
inline void expect_golden_list(command_generator* generator, const std::vector<golden_command>& expected) {
    const auto actual = generator ? read_list(*generator) : std::vector<golden_command>{};
    EXPECT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "command " << i;
    }
}

}  // namespace vyk::test
