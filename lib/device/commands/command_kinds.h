#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "device/commands/basic_command.h"

namespace vyk {

class command_generator;

/// A query that, once its reply is verified, blocks the calling thread for a fixed
/// wait (for example to give a device time to power on).
class sleep_command : public basic_command {
public:
    sleep_command(int reply_mode, std::string name, std::string mnemonic, std::int64_t wait_ms);
    VGR verify_getter(std::string_view message) override;
    std::int64_t wait_ms() const noexcept { return wait_ms_; }

private:
    std::int64_t wait_ms_;
};

/// A command whose verified reply is handed to a function that decides the verdict.
class callback_command : public basic_command {
public:
    using callback = std::function<VGR()>;
    using basic_command::basic_command;
    callback_command(pure_query_t, int reply_mode, std::string name, std::string mnemonic, callback fn);
    VGR verify_getter(std::string_view message) override;

private:
    callback fn_;
};

/// A query whose verified value text is handed to a parser; a parser that refuses the
/// text turns the verdict into a rejection.
class command_parser_impl : public basic_command {
public:
    using parser = std::function<bool(std::string_view)>;
    command_parser_impl(parser parse, int reply_mode, std::string name, const char* mnemonic);
    command_parser_impl(parser parse, int reply_mode, std::string name, std::string mnemonic);
    VGR verify_getter(std::string_view message) override;

private:
    parser parse_;
};

/// A query that skips the next `count` commands of its generator when the captured
/// value equals the expected text exactly.
class conditional_skip_x_command : public basic_command {
public:
    conditional_skip_x_command(int reply_mode, std::string name, std::string mnemonic, std::string expected,
                               command_generator* generator, std::size_t count);
    VGR verify_getter(std::string_view message) override;

private:
    std::string expected_;
    command_generator* generator_;
    std::size_t count_;
};

}  // namespace vyk
