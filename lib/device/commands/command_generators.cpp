/*
 * Builds the command lists the engine runs. Each add call appends to the vector held by
 * vector_command_generator and returns the generator, so calls can be chained. The position is
 * left as it is, so commands appended after next has been called are still handed out by later
 * next calls. basic_command_generator stores copies by value; basic_pcommand_generator owns heap
 * commands of any kind.
 */
#include "device/commands/command_generators.h"

#include <utility>

namespace vyk {

basic_command_generator& basic_command_generator::add(const basic_command& c) {
    commands_.push_back(c);
    return *this;
}

basic_command_generator& basic_command_generator::add(int reply_mode, std::string name, std::string mnemonic,
                                                      std::string value) {
    commands_.emplace_back(reply_mode, std::move(name), std::move(mnemonic), std::move(value));
    return *this;
}

basic_command_generator& basic_command_generator::add_setter(std::string name, std::string mnemonic,
                                                             std::string value) {
    // Reply mode 1 awaits only the getter reply, so the setter is confirmed by reading it back.
    return add(1, std::move(name), std::move(mnemonic), std::move(value));
}

basic_command_generator& basic_command_generator::add_checked(std::string name, std::string mnemonic,
                                                              std::string value, reply_checker checker) {
    // Reply mode 0 awaits both replies, and the given checker replaces the default one.
    commands_.emplace_back(0, std::move(name), std::move(mnemonic), std::move(value), checker);
    return *this;
}

basic_command_generator& basic_command_generator::add_query(int reply_mode, std::string name, std::string mnemonic) {
    commands_.emplace_back(pure_query, reply_mode, std::move(name), std::move(mnemonic));
    return *this;
}

basic_command_generator& basic_command_generator::add_raw(int reply_mode, std::string name, std::string text) {
    commands_.emplace_back(raw_setter, reply_mode, std::move(name), std::move(text));
    return *this;
}

std::unique_ptr<basic_command_generator> make_basic_command_generator() {
    return std::make_unique<basic_command_generator>();
}

basic_pcommand_generator& basic_pcommand_generator::add(std::unique_ptr<command> c) {
    commands_.push_back(std::move(c));  // on failure the unique_ptr destroys the command
    return *this;
}

}  // namespace vyk
