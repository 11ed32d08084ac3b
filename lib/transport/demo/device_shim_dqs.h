#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "transport/demo/device_shim.h"

namespace vyk::device_shim {

/// Identity of a demo subwoofer's default configuration.
enum DQS_TYPES : std::int32_t {
    DQS_TYPE_0 = 0,
    DQS_TYPE_1 = 1,
    DQS_TYPE_2 = 2,
    DQS_TYPE_3 = 3,
    DQS_TYPE_4 = 4,
};

/// Source of "now" for the test tone (the steady clock unless a test injects its own).
using shim_clock = std::function<std::chrono::steady_clock::time_point()>;

/// Demo powered subwoofer: passcode lock ("SPC", "CPC"), factory reset ("FAC") and a
/// test tone ("TSS") whose frequency ("TSF") advances every half second while it plays.
class device_shim_dqs : public device_shim {
public:
    /// The code that means "no passcode set".
    static constexpr const char* no_passcode = "7351";

    device_shim_dqs(std::string config_path, std::int32_t type, std::istream&& config_stream,
                    shim_clock clock = &std::chrono::steady_clock::now);
    ~device_shim_dqs() override;

    void tick(reply_list& replies) override;
    void reset_state(nlohmann::json& config) override;
    void on_value_stored(std::string_view key, std::string_view previous, std::string_view value,
                         reply_list& replies) override;

    /// Loads (or creates) the configuration file `file_name` in the log folder and starts
    /// a demo subwoofer of `type` over it; empty when no configuration could be obtained.
    static std::unique_ptr<device_shim_dqs> make_shim(const std::string& file_name, std::int32_t type);

    std::int32_t type() const noexcept { return type_; }

    /// The default configuration of a subwoofer type.
    static nlohmann::json default_config(std::int32_t type);
    /// "CPC" follows "SPC": unlocked ("1") without a passcode, locked ("0") with one.
    static void apply_lock_rule(nlohmann::json& config);

private:
    bool set_tone(config_iterator entry, std::string_view current, std::string_view value, reply_list& replies);
    bool set_passcode(config_iterator entry, std::string_view value, reply_list& replies);
    bool unlock(config_iterator entry, std::string_view value, reply_list& replies);
    bool factory(config_iterator entry, std::string_view value, reply_list& replies);

    std::int32_t type_;
    shim_clock clock_;
    std::chrono::steady_clock::time_point last_step_;
};

}  // namespace vyk::device_shim
