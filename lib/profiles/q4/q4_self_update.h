#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "device/commands/command_generators.h"
#include "device/firmware_manager.h"
#include "model/version.h"

namespace vyk::q4_priv {

/// A generator whose progress is the download percentage the network module
/// reports rather than the share of commands run: its size is always 100 and
/// its position the last percentage stored. Running it (has_next, next,
/// rewind) walks its command list as usual.
class faked_percent_complete_pcommand_generator final : public basic_pcommand_generator {
public:
    static constexpr std::uint64_t total = 100;

    std::size_t size() const override { return total; }
    std::size_t position() const override { return static_cast<std::size_t>(percent_); }
    /// Kept within 0 to 100, so that a module reporting nonsense never shows
    /// progress beyond the whole.
    void set_percent(std::int64_t percent);

private:
    std::uint64_t percent_ = 0;
};

/// The network module of a q4 receiver finds, downloads and installs its own
/// firmware. This manager hands out the generators that start each phase and
/// follow it by polling; their queries write into the manager, so it must
/// outlive every generator it handed out. Used by one thread at a time: the
/// engine's thread while a generator runs, the caller's between runs.
class self_update_firmware_manager_nq7 final : public self_update_firmware_manager {
public:
    /// Steady-clock time in nanoseconds; replaceable so that the time limits
    /// can be exercised without waiting for them.
    using clock_ns = std::function<std::int64_t()>;

    /// The module's update state, one hexadecimal digit.
    enum class update_state : std::int32_t {};
    static constexpr std::int32_t highest_update_state = 5;

    /// Versions and polling state. The poll conditions work on these fields.
    struct version_info_nq7 {
        bool is_new_update = false;
        version_t current;
        version_t next;
        update_state state{};
        bool check_flag = false;
        std::int32_t percent_complete = 0;
        std::int64_t start_time_ns = 0;
    };

    static constexpr std::int64_t check_limit_ms = 10000;
    static constexpr std::int64_t download_limit_ms = 300000;

    /// `minimum`: the lowest module version that counts as a final release
    /// able to update itself.
    explicit self_update_firmware_manager_nq7(version_t minimum, clock_ns clock = steady_clock_ns);

    /// "NMSVER", then (skipped below the minimum version) "FTSC".
    std::unique_ptr<command_generator> get_verify_supports_self_update() override;
    /// First-time setup done (value 0) and the module at least the minimum.
    bool supports_self_update() const override;
    /// Starts the module's check, waits for it to pass through state 1 and
    /// reads the new version.
    std::unique_ptr<command_generator> check_for_update_commands(bool confirm) override;
    update_version_t update_version() const override;
    /// Download (state 3, then percentages up to 100) and installation (state 5).
    std::unique_ptr<command_generator> download_and_install_commands() override;

    const version_info_nq7& info() const noexcept { return info_; }
    std::int32_t first_time_setup() const noexcept { return first_time_setup_; }
    const version_t& minimum() const noexcept { return minimum_; }

    static std::int64_t steady_clock_ns();

private:
    std::int32_t first_time_setup_ = 1;
    version_info_nq7 info_;
    version_t minimum_;
    clock_ns clock_;
};

/// A reply's value text read whole as a signed 32-bit decimal number: leading
/// white space and one sign, then digits only. Nothing for anything else,
/// also for a number out of range.
std::optional<std::int32_t> q4_read_decimal_int(std::string_view text);
/// The module's update state from a hexadecimal value text; nothing for a text
/// that is not wholly a number and for a state above 5.
std::optional<self_update_firmware_manager_nq7::update_state> q4_read_update_state(std::string_view text);

}  // namespace vyk::q4_priv
