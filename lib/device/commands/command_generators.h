#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/commands/basic_command.h"
#include "device/commands/command_generator.h"

namespace vyk {

/// Shared behaviour of the generators over a vector: size, position and rewinding.
template <typename Holder>
class vector_command_generator : public command_generator {
public:
    vector_command_generator() = default;
    explicit vector_command_generator(std::vector<Holder> commands) : commands_(std::move(commands)) {}

    std::size_t size() const override { return commands_.size(); }
    std::size_t position() const override { return position_; }
    bool has_next() const override { return position_ < commands_.size(); }
    command& next() override { return deref(commands_[position_++]); }
    void rewind() override { position_ = 0; }
    /// Moves the position (used by commands that resume a list part-way).
    void set_position(std::size_t position) { position_ = position; }

protected:
    static command& deref(basic_command& c) { return c; }
    template <typename P>
    static command& deref(P& p) {
        return *p;
    }

    std::vector<Holder> commands_;
    std::size_t position_ = 0;
};

/// Commands held by value: lists assembled from mnemonics and values.
class basic_command_generator : public vector_command_generator<basic_command> {
public:
    basic_command_generator() = default;

    /// Appends a copy of the command.
    basic_command_generator& add(const basic_command& c);
    basic_command_generator& add_copy(const basic_command& c) { return add(c); }
    /// Appends a setter with the default reply checker in reply mode 1 (setter
    /// unawaited, read back by its getter).
    basic_command_generator& add_setter(std::string name, std::string mnemonic, std::string value);
    /// Appends a setter with the default reply checker and a 5000 ms timeout.
    basic_command_generator& add(int reply_mode, std::string name, std::string mnemonic, std::string value);
    /// Appends a setter judged by `checker`, reply mode 0, 5000 ms timeout.
    basic_command_generator& add_checked(std::string name, std::string mnemonic, std::string value,
                                         reply_checker checker);
    /// Appends a pure query.
    basic_command_generator& add_query(int reply_mode, std::string name, std::string mnemonic);
    /// Appends a raw setter.
    basic_command_generator& add_raw(int reply_mode, std::string name, std::string text);
};

std::unique_ptr<basic_command_generator> make_basic_command_generator();

/// Owned commands of any kind.
class basic_pcommand_generator : public vector_command_generator<std::unique_ptr<command>> {
public:
    basic_pcommand_generator() = default;
    /// Takes ownership of the command and appends it.
    basic_pcommand_generator& add(std::unique_ptr<command> c);
    /// Appends a heap-allocated copy of the command, of its own kind.
    template <typename Command>
    basic_pcommand_generator& add_copy(const Command& c) {
        return add(std::make_unique<Command>(c));
    }
};

/// Commands shared with other holders (for example the command lists of a property).
template <typename Ptr>
class ref_command_generator_t : public vector_command_generator<Ptr> {
public:
    explicit ref_command_generator_t(std::vector<Ptr> commands = {})
        : vector_command_generator<Ptr>(std::move(commands)) {}
    /// Appends a command (for lists whose commands refer back to the generator).
    ref_command_generator_t& add(Ptr c) {
        this->commands_.push_back(std::move(c));
        return *this;
    }
};

using shared_command_generator = ref_command_generator_t<std::shared_ptr<command>>;

}  // namespace vyk
