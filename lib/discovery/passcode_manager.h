#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "device/commands/command_generator.h"
#include "device/target_property.h"

namespace vyk {

/// The commands that unlock a device with its passcode: the write of the
/// device's "check_passcode" property with "1" and the passcode. Installed as
/// the engine's reconnect commands, so every reconnect unlocks the device again.
///
/// Every command it hands out is marked secret, so the engine never logs the
/// passcode in clear, neither in what it sends nor in the device's echo.
class passcode_manager final : public command_generator {
public:
    explicit passcode_manager(std::shared_ptr<target_property> property);
    ~passcode_manager() override;

    /// Without a passcode set: 0.
    std::size_t size() const override;
    std::size_t position() const override;
    bool has_next() const override;
    /// Throws std::out_of_range when there is no next command.
    command& next() override;
    void rewind() override;

    /// Replaces the commands by the write of `passcode`.
    void set_passcode(std::string_view passcode);

    /// Hands out a command the engine can log only redacted: a basic command is
    /// marked secret, any other kind is wrapped.
    class secret_view;

private:
    std::shared_ptr<target_property> property_;
    std::unique_ptr<command_generator> inner_;
    std::unique_ptr<secret_view> view_;
};

}  // namespace vyk
