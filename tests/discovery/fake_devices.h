#pragma once

// Stand-ins for what discovery meets: a finder the test feeds, a clock the test
// sets, device profiles with a passcode and firmware of their own, and a device
// that answers their commands.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "device/command_properties.h"
#include "device/commands/command_generators.h"
#include "device/commands/command_kinds.h"
#include "device/commands/reply_checkers.h"
#include "device/firmware_manager.h"
#include "device/profile_fixture.h"
#include "device/property_builders.h"
#include "discovery/connection_target.h"
#include "transport/dc_exception.h"
#include "transport/device_finder.h"
#include "transport/scripted_connection.h"

namespace vyk::testing {

namespace dac = mini_pals::discovery_and_connection;

/// A finder whose devices the test hands in; it can fail a number of times.
class fake_finder : public dac::device_finder {
public:
    virtual ~fake_finder() = default;

    void stop() override { ++stops; }
    void search() override {
        ++searches;
        fail_if_asked(search_failures);
    }
    bool next(hdevice_descriptor_t& descriptor) override {
        ++nexts;
        fail_if_asked(next_failures);
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return false;
        descriptor = pending_.front();
        pending_.pop_front();
        return true;
    }
    std::shared_ptr<dac::device_connection> connect(const hdevice_descriptor_t& descriptor) override {
        ++connects;
        if (unanswered_connect.count() > 0) {
            std::this_thread::sleep_for(unanswered_connect);
            throw dac::dc_exception("got system error code 110", "connect");
        }
        std::lock_guard lock(mutex_);
        if (!on_connect) throw dac::dc_exception("nothing to connect to", "connect");
        return on_connect(descriptor);
    }
    std::shared_ptr<dac::device_connection> connect_interruptibly(
        const hdevice_descriptor_t& descriptor, const dac::device_connection_interruption_hook& hook) override {
        if (unanswered_connect.count() == 0) return connect(descriptor);
        ++connects;
        // As a network connect to a device that never answers: the hook ends the wait.
        const auto woken = std::make_shared<std::atomic<bool>>(false);
        dac::run_interruptible(hook, [woken] { woken->store(true); }, [&] {
            ++waiting_connects;
            const auto until = std::chrono::steady_clock::now() + unanswered_connect;
            while (!woken->load() && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            unanswered_connect_end = woken->load() ? wait_end::woken : wait_end::timed_out;
            unanswered_connect_end.notify_all();
        });
        throw dac::dc_exception("got system error code 110", "connect");
    }

    /// The next `next` reports this device.
    void push(hdevice_descriptor_t descriptor) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(descriptor));
    }
    /// Devices pushed and not yet reported.
    std::size_t pending() {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }
    void set_connect(std::function<std::shared_ptr<dac::device_connection>(const hdevice_descriptor_t&)> f) {
        std::lock_guard lock(mutex_);
        on_connect = std::move(f);
    }

    /// When set, a connect waits this long for a device that never answers, then fails.
    std::chrono::milliseconds unanswered_connect{0};
    std::atomic<int> connects{0};
    /// Connects that wait for a device that never answers, their wake installed.
    std::atomic<int> waiting_connects{0};
    /// How the last such wait ended: its wake called, or its time run out
    /// (notified on each change).
    enum class wait_end { still_waiting, woken, timed_out };
    friend std::ostream& operator<<(std::ostream& out, wait_end end) {
        return out << (end == wait_end::woken ? "woken" : end == wait_end::timed_out ? "timed out" : "still waiting");
    }
    std::atomic<wait_end> unanswered_connect_end{wait_end::still_waiting};
    std::atomic<int> searches{0};
    std::atomic<int> nexts{0};
    std::atomic<int> stops{0};
    /// Failures still to come (negative: every call fails).
    std::atomic<int> search_failures{0};
    std::atomic<int> next_failures{0};
    std::atomic<int> failures{0};

private:
    void fail_if_asked(std::atomic<int>& left) {
        int n = left.load();
        while (n != 0) {
            if (n < 0 || left.compare_exchange_weak(n, n - 1)) {
                ++failures;
                throw dac::dc_exception("got system error code 10051", "sendto");
            }
        }
    }

    std::mutex mutex_;
    std::deque<hdevice_descriptor_t> pending_;
    std::function<std::shared_ptr<dac::device_connection>(const hdevice_descriptor_t&)> on_connect;
};

/// Time stands still until the test moves it; a sleep passes at once (1 ms
/// of real time, so that loops leave the processor to the others).
class fake_clock {
public:
    using time_point = std::chrono::steady_clock::time_point;

    time_point now() const { return time_point(std::chrono::nanoseconds(ns_.load())); }
    void set(time_point t) { ns_ = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count(); }
    void advance(std::chrono::nanoseconds d) { ns_ += d.count(); }

    discovery_detail::clock_source source() {
        return {[this] { return now(); },
                [this](discovery_detail::clock_source::duration d) {
                    if (d >= std::chrono::seconds(1)) seconds_slept += static_cast<int>(
                        std::chrono::duration_cast<std::chrono::seconds>(d).count());
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }};
    }

    /// Whole seconds the connection attempts slept.
    std::atomic<int> seconds_slept{0};

private:
    std::atomic<std::int64_t> ns_{std::chrono::nanoseconds(std::chrono::hours(1)).count()};
};

/// The device's passcode lock, as the powered subwoofers have it: "CPC?" tells
/// "0" while locked, and "CPC" with "1" and the passcode unlocks.
/// Like the families' property it refuses a value that would break the command.
class unlock_property : public text_property_impl {
public:
    unlock_property() : text_property_impl("check_passcode", "CPC", parse_text, {}, {}) {}
    std::unique_ptr<command_generator> set_value(property_value v) override {
        auto g = make_basic_command_generator();
        g->add_checked("unlock", "CPC", value_text(v), prefix_reply_checker);
        return g;
    }
};

/// What the fake firmware manager and the self-update manager do; the test
/// changes it before connecting.
struct firmware_plan {
    version_t offered{2, 0, 0};
    /// Commands of the update file (each one a block the device acknowledges).
    int blocks = 250;
    bool file_unusable = false;
    bool host_minimum_check = false;
    /// Called when the set-up's context is destroyed; a family's set-up
    /// commands may write into it only before.
    std::function<void()> context_gone;

    // The device's own update.
    bool self_update = false;
    bool self_update_supported = true;
    bool self_update_available = true;
    std::string self_current = "1.0.0";
    std::string self_next = "1.5.0";
};

struct watched_context final : firmware_update_context {
    explicit watched_context(std::function<void()> gone) : gone_(std::move(gone)) {}
    ~watched_context() override {
        if (gone_) gone_();
    }

private:
    std::function<void()> gone_;
};

class fake_firmware_manager : public firmware_manager {
public:
    explicit fake_firmware_manager(const firmware_plan& plan) : plan_(plan) {}

    offer update_offer(const property_value& device_version) const override {
        const auto& v = std::get<version_t>(device_version);
        return {to_string(plan_.offered), to_string(v), v < plan_.offered};
    }
    bool is_current(const property_value& device_version) const override {
        return std::get<version_t>(device_version) == plan_.offered;
    }
    setup update_setup() const override {
        auto before = make_basic_command_generator();
        before->add_raw(2, "before update", "BEF1");
        auto after = make_basic_command_generator();
        after->add_raw(2, "after update", "AFT1");
        return {std::move(before), std::move(after), std::make_unique<watched_context>(plan_.context_gone)};
    }
    std::unique_ptr<command_generator> update_commands(std::string_view folder, const property_value&,
                                                       setup&) const override {
        if (plan_.file_unusable) {
            throw std::runtime_error(std::string("Firmware update stream (") + std::string(folder) +
                                     "x.upd) could not be opened");
        }
        auto g = make_basic_command_generator();
        for (int i = 1; i <= plan_.blocks; ++i) g->add_raw(2, "block", "UPD" + std::to_string(i));
        return g;
    }
    std::unique_ptr<command_generator> resume_update_commands(std::string_view, const property_value&,
                                                              std::uint32_t&) const override {
        return nullptr;
    }
    bool requires_host_minimum_check() const override { return plan_.host_minimum_check; }
    std::unique_ptr<command_generator> host_minimum_version_commands(bool& supported) const override {
        supported = false;
        std::vector<std::shared_ptr<command>> list{std::make_shared<command_parser_impl>(
            [&supported](std::string_view received) {
                supported = received == "1";
                return true;
            },
            1, "host minimum", "HMV")};
        return std::make_unique<shared_command_generator>(std::move(list));
    }

private:
    const firmware_plan& plan_;
};

class fake_self_update_manager : public self_update_firmware_manager {
public:
    explicit fake_self_update_manager(const firmware_plan& plan) : plan_(plan) {}

    std::unique_ptr<command_generator> get_verify_supports_self_update() override {
        return make_basic_command_generator();
    }
    bool supports_self_update() const override { return plan_.self_update_supported; }
    std::unique_ptr<command_generator> check_for_update_commands(bool) override {
        return make_basic_command_generator();
    }
    update_version_t update_version() const override {
        return {plan_.self_update_available, plan_.self_current, plan_.self_next};
    }
    std::unique_ptr<command_generator> download_and_install_commands() override {
        auto g = make_basic_command_generator();
        for (int i = 1; i <= 4; ++i) g->add_raw(2, "self update", "DLI" + std::to_string(i));
        return g;
    }

private:
    const firmware_plan& plan_;
};

/// A device profile with the passcode lock, the "VER" firmware version and,
/// when asked for, the fake firmware managers.
class test_profile : public fixture_profile {
public:
    test_profile(std::string code, const firmware_plan* firmware = nullptr, bool passcode = true)
        : fixture_profile(firmware ? std::make_unique<fake_firmware_manager>(*firmware) : nullptr, nullptr, 2,
                          code, "Model " + code),
          firmware_(firmware),
          passcode_(passcode) {}

    std::shared_ptr<target_property> lookup_property(std::string_view key) const override {
        if (key == "check_passcode" && passcode_) return std::make_shared<unlock_property>();
        if (key == "firmware_version") {
            return make_readonly_property(key, "VER", base_basic_property_impl::parse_version);
        }
        return nullptr;
    }
    std::unique_ptr<self_update_firmware_manager> make_self_update_firmware_manager() const override {
        if (firmware_ == nullptr || !firmware_->self_update) return nullptr;
        return std::make_unique<fake_self_update_manager>(*firmware_);
    }

private:
    const firmware_plan* firmware_;
    bool passcode_;
};

/// The device end: answers the test profiles' commands. Used by the attempt's
/// thread only while the attempt runs.
struct fake_device {
    std::string passcode;                ///< empty: unlocked
    bool unlocked = false;
    bool passcode_state_unreadable = false;
    bool version_unreadable = false;
    /// The device does not come back after an update.
    bool gone_after_update = false;
    std::string version = "1.0.0";
    /// The version the device has after its next restart (after an update).
    std::string version_after_update = "2.0.0";
    bool refuse_before_commands = false;
    bool refuse_blocks = false;
    bool host_supported = true;
    bool host_unreadable = false;
    bool updated = false;

    std::shared_ptr<test::scripted_connection> connection = std::make_shared<test::scripted_connection>();

    fake_device() {
        connection->respond = [this](const std::string& sent) { return respond(sent); };
        connection->on_reconnect = [this] {
            if (!passcode.empty()) unlocked = false;
            if (updated) version = version_after_update;
        };
    }

    /// Every command the device saw.
    std::vector<std::string> sent() const { return connection->sent; }
    int count(const std::string& text) const {
        return static_cast<int>(std::count(connection->sent.begin(), connection->sent.end(), text));
    }

    std::vector<std::string> respond(const std::string& s) {
        if (s == "CPC?;") {
            if (passcode_state_unreadable) return {"!CPC?;"};
            return {std::string("CPC") + (passcode.empty() || unlocked ? "1" : "0") + ";"};
        }
        if (s.starts_with("CPC1")) {
            if (s == "CPC1" + passcode + ";") {
                unlocked = true;
                return {";"};
            }
            return {"!" + s};
        }
        if (s == "VER?;") return {version_unreadable ? std::string("!VER?;") : "VER" + version + ";"};
        if (s == "HMV?;") return {host_unreadable ? std::string("!HMV?;") : "HMV" + std::string(host_supported ? "1" : "0") + ";"};
        if (s.starts_with("BEF")) return {refuse_before_commands ? "!" + s : s};
        if (s.starts_with("UPD") || s.starts_with("DLI")) {
            if (refuse_blocks) return {"!" + s};
            updated = true;
            if (gone_after_update) connection->fail_reconnect = true;
            return {s};
        }
        return {s};
    }
};

/// A device descriptor as a finder reports it.
inline hdevice_descriptor_t descriptor(std::string name, std::string model, int kind = connection_kinds::network,
                                       std::uint16_t port = 14999, std::string address = "127.0.0.7",
                                       std::string serial = "SN1") {
    hdevice_descriptor_t d;
    d.finder_index = 1;
    d.port = port;
    d.address = std::move(address);
    d.friendly_name = std::move(name);
    d.model_code = std::move(model);
    d.serial_number = std::move(serial);
    d.connection_kind = kind;
    return d;
}

}  // namespace vyk::testing
