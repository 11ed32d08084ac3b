/*
 * Builds the passcode write from the profile's property and hands out its commands one at a time.
 * Each command is made secret before the engine sees it: a basic command is marked in place, and
 * any other kind is lent through one reused wrapper that forwards every call and redacts all text.
 */
#include "discovery/passcode_manager.h"

#include <stdexcept>
#include <utility>

#include "device/commands/basic_command.h"

namespace vyk {

// Forwards to a command of a kind that cannot be marked secret, and hides every
// text of it in the log.
class passcode_manager::secret_view final : public command {
public:
    // The one wrapper is reused, so each next() that hands out a non-basic command repoints it,
    // and a reference from an earlier call then forwards to the newer command.
    command* target = nullptr;

    command_message setter() const override { return target->setter(); }
    command_message getter() const override { return target->getter(); }
    VSR verify_setter(std::string_view message) override { return target->verify_setter(message); }
    VGR verify_getter(std::string_view message) override { return target->verify_getter(message); }
    std::string_view result() const override { return target->result(); }
    std::string_view name() const override { return target->name(); }
    bool carries_secret() const noexcept override { return true; }
    // Empty text stays empty, so an empty message is not logged as if it held something.
    std::string redact(std::string_view text) const override { return text.empty() ? std::string() : "<redacted>"; }
};

passcode_manager::passcode_manager(std::shared_ptr<target_property> property)
    : property_(std::move(property)), view_(std::make_unique<secret_view>()) {}

passcode_manager::~passcode_manager() = default;

std::size_t passcode_manager::size() const { return inner_ ? inner_->size() : 0; }

std::size_t passcode_manager::position() const { return inner_ ? inner_->position() : 0; }

bool passcode_manager::has_next() const { return inner_ && inner_->has_next(); }

command& passcode_manager::next() {
    if (!has_next()) {
        throw std::out_of_range("passcode_manager has no next command");
    }
    command& c = inner_->next();
    if (auto* basic = dynamic_cast<basic_command*>(&c)) {
        basic->mark_secret();
        return c;
    }
    view_->target = &c;
    return *view_;
}

void passcode_manager::rewind() {
    if (inner_) {
        inner_->rewind();
    }
}

void passcode_manager::set_passcode(std::string_view passcode) {
    // Replacing inner_ destroys the earlier generator and its commands, so a command reference
    // from an earlier next() must not be used after this call.
    inner_ = property_->set_value(property_value(std::string("1").append(passcode)));
}

}  // namespace vyk
