/*
 * Implements command kinds that act only after basic_command's own getter check. Each kind first
 * calls basic_command::verify_getter. When that reply is verified, the kind waits, hands the
 * result to a function, or advances a generator. The constructors here build the base as a pure
 * query, so there is a getter and no setter.
 */
#include "device/commands/command_kinds.h"

#include <chrono>
#include <utility>

#include "device/commands/command_generator.h"
#include "device/commands/reply_wait.h"

namespace vyk {

sleep_command::sleep_command(int reply_mode, std::string name, std::string mnemonic, std::int64_t wait_ms)
    : basic_command(pure_query, reply_mode, std::move(name), std::move(mnemonic)), wait_ms_(wait_ms) {}

command::VGR sleep_command::verify_getter(std::string_view message) {
    const auto verdict = basic_command::verify_getter(message);
    // The wait blocks the thread that asks for the verdict for wait_ms_. A zero or negative wait
    // returns at once inside reply_wait.
    if (verdict == VGR::verified) reply_wait(std::chrono::milliseconds(wait_ms_));
    return verdict;
}

callback_command::callback_command(pure_query_t, int reply_mode, std::string name, std::string mnemonic, callback fn)
    : basic_command(pure_query, reply_mode, std::move(name), std::move(mnemonic)), fn_(std::move(fn)) {}

command::VGR callback_command::verify_getter(std::string_view message) {
    const auto verdict = basic_command::verify_getter(message);
    // The callback's verdict replaces verified, so it may also ask to query or set again. An empty
    // function leaves the reply verified.
    if (verdict == VGR::verified && fn_) return fn_();
    return verdict;
}

command_parser_impl::command_parser_impl(parser parse, int reply_mode, std::string name, const char* mnemonic)
    : command_parser_impl(std::move(parse), reply_mode, std::move(name), std::string(mnemonic)) {}

command_parser_impl::command_parser_impl(parser parse, int reply_mode, std::string name, std::string mnemonic)
    : basic_command(pure_query, reply_mode, std::move(name), std::move(mnemonic)), parse_(std::move(parse)) {}

command::VGR command_parser_impl::verify_getter(std::string_view message) {
    const auto verdict = basic_command::verify_getter(message);
    if (verdict != VGR::verified) return verdict;
    // A missing parser rejects the reply, unlike an empty callback in callback_command.
    return parse_ && parse_(result()) ? VGR::verified : VGR::rejected;
}

conditional_skip_x_command::conditional_skip_x_command(int reply_mode, std::string name, std::string mnemonic,
                                                       std::string expected, command_generator* generator,
                                                       std::size_t count)
    : basic_command(pure_query, reply_mode, std::move(name), std::move(mnemonic)),
      expected_(std::move(expected)),
      generator_(generator),
      count_(count) {}

command::VGR conditional_skip_x_command::verify_getter(std::string_view message) {
    const auto verdict = basic_command::verify_getter(message);
    // Skipped commands are taken from the generator with next, so later next calls start past
    // them. For example, count 2 at position 3 of 10 moves the position to 5, and at position 9 it
    // stops at 10.
    if (verdict == VGR::verified && generator_ != nullptr && result() == expected_) {
        // Never step past the end of the list.
        for (std::size_t i = 0; i < count_ && generator_->has_next(); ++i) generator_->next();
    }
    return verdict;
}

}  // namespace vyk
