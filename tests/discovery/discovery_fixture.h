#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "discovery/discovery_and_query_proc_impl.h"
#include "discovery/fake_devices.h"
#include "log_capture.h"
#include "bounded_wait.h"
#include "procedures/test_support.h"

namespace vyk::testing {

using err_t = discovery_and_query_proc::err_t;
using answer_t = discovery_and_query_proc::firmware_prompt_result_t;

/// What one connection attempt reported, in order.
class attempt_probe {
public:
    /// What the attempt reported: "firmware? <current> -> <offered>",
    /// "checking for update", "versions <current> <new>", "passcode?",
    /// "error <code>", "canceled" and "result" (progress values apart).
    event_log events;

    /// Passcodes given, in order, to the prompts as they come; when they run
    /// out, the prompt's answer is kept for the test.
    std::vector<std::string> passcodes;
    /// The answer given at once to a firmware prompt; none keeps it for the test.
    std::optional<answer_t> firmware_answer;

    std::function<bool()> start(discovery_and_query_proc& discovery, std::shared_ptr<dev_info_t> device,
                                connect_options options = {false, true}, bool with_firmware_prompt = true,
                                bool with_passcode_prompt = true) {
        using proc = discovery_and_query_proc;
        proc::firmware_prompt_callback firmware;
        if (with_firmware_prompt) {
            firmware = [this](std::string current, std::string offered, proc::firmware_answer answer) {
                events.add("firmware? " + current + " -> " + offered);
                if (firmware_answer) {
                    answer(*firmware_answer);
                } else {
                    std::lock_guard lock(mutex_);
                    kept_firmware_answer_ = std::move(answer);
                }
            };
        }
        proc::passcode_prompt_callback passcode;
        if (with_passcode_prompt) {
            passcode = [this](proc::passcode_answer answer) {
                events.add("passcode?");
                std::string given;
                {
                    std::lock_guard lock(mutex_);
                    if (next_passcode_ == passcodes.size()) {
                        kept_passcode_answer_ = std::move(answer);
                        return;
                    }
                    given = passcodes[next_passcode_++];
                }
                answer(given);
            };
        }
        return discovery.connect_and_query(
            std::move(device), options, firmware, [this] { events.add("checking for update"); },
            [this](std::string current, std::string next) { events.add("versions " + current + " " + next); },
            [this](unsigned value) {
                std::lock_guard lock(mutex_);
                progress_.push_back(value);
            },
            passcode, [this](err_t code) { events.add("error " + std::to_string(static_cast<int>(code))); },
            [this] { events.add("canceled"); },
            [this](std::shared_ptr<connection_holder> holder) {
                {
                    std::lock_guard lock(mutex_);
                    holder_ = std::move(holder);
                }
                events.add("result");
            });
    }

    /// Waits for the attempt's end: "result", "error <code>" or "canceled".
    std::string end() {
        std::string found;
        happens_in_time(
            [&] {
                for (const auto& e : events.list()) {
                    if (e == "result" || e == "canceled" || e.starts_with("error ")) {
                        found = e;
                        return true;
                    }
                }
                return false;
            },
            "the end of the connection attempt");
        return found;
    }

    std::shared_ptr<connection_holder> holder() {
        std::lock_guard lock(mutex_);
        return holder_;
    }
    std::vector<unsigned> progress() {
        std::lock_guard lock(mutex_);
        return progress_;
    }
    discovery_and_query_proc::passcode_answer kept_passcode_answer() {
        std::lock_guard lock(mutex_);
        return kept_passcode_answer_;
    }
    discovery_and_query_proc::firmware_answer kept_firmware_answer() {
        std::lock_guard lock(mutex_);
        return kept_firmware_answer_;
    }

private:
    std::mutex mutex_;
    std::size_t next_passcode_ = 0;
    std::shared_ptr<connection_holder> holder_;
    std::vector<unsigned> progress_;
    discovery_and_query_proc::passcode_answer kept_passcode_answer_;
    discovery_and_query_proc::firmware_answer kept_firmware_answer_;
};

/// A discovery procedure over a fake finder and a fake clock, with the test
/// profiles "TP1" (passcode, firmware "1.0.0", no firmware manager), "FW1"
/// (passcode and the fake firmware manager) and "NOPASS" (neither).
class discovery_fixture : public ::testing::Test {
protected:
    discovery_fixture() {
        catalog_.whole = {&tp1_, &fw1_, &nopass_};
        registry_ = std::make_unique<target_profile_manager>(brand_selection{}, catalog_);
    }
    ~discovery_fixture() override {
        // Before the devices and the profiles it talks to.
        destroy();
    }

    void make(const std::string& firmware_folder = "/firmware/") {
        discovery_ = std::make_unique<discovery_and_query_proc_impl>(
            &dispatcher_, *registry_, std::vector<int>{0, 3, 1, 2}, discovery_and_query_proc_impl::demo_devices{},
            firmware_folder,
            discovery_and_query_proc_impl::environment{
                [this](const std::vector<int>&, discovery_and_query_proc_impl::demo_devices) {
                    ++finders_made;
                    return std::static_pointer_cast<dac::device_finder>(finder);
                },
                clock.source()});
    }

    void destroy() {
        if (discovery_) {
            finishes_in_time([&] { discovery_.reset(); }, "the destruction of discovery");
        }
        dispatcher_.drain();
    }

    /// Starts discovery with callbacks that record "found <name>", "updated
    /// <name>", "lost <name>", "error <code>" and "stopped".
    void start() {
        const auto record = [this](const char* what) {
            return [this, what](std::shared_ptr<dev_info_t> item) {
                const std::string name = item->friendly_name();
                {
                    std::lock_guard lock(items_mutex_);
                    items_[name] = item;
                }
                events.add(std::string(what) + " " + name);
            };
        };
        discovery_->start_discovery(
            record("found"), record("updated"), record("lost"),
            [this](err_t code) { events.add("error " + std::to_string(static_cast<int>(code))); },
            [this] { events.add("stopped"); });
    }

    /// Cancels discovery and waits for the stopped callback.
    void stop() {
        const int before = count("stopped");
        discovery_->cancel();
        happens_in_time([&] { return count("stopped") > before; }, "the stopped callback");
    }

    int count(const std::string& e) const {
        const auto list = events.list();
        return static_cast<int>(std::count(list.begin(), list.end(), e));
    }
    void wait_for(const std::string& e, int times = 1) {
        happens_in_time([&] { return count(e) >= times; }, e.c_str());
    }
    /// Waits until the loop has asked the finder `n` more times, so that what
    /// it does on every tick has happened with the current state.
    void ticks(int n = 2) {
        const int target = finder->nexts.load() + n;
        happens_in_time([&] { return finder->nexts.load() >= target; }, "discovery ticks");
    }

    std::shared_ptr<dev_info_t> item(const std::string& name) {
        std::lock_guard lock(items_mutex_);
        const auto it = items_.find(name);
        return it == items_.end() ? nullptr : it->second;
    }

    /// Discovers `d` and stops discovery, so that only the attempt runs.
    std::shared_ptr<dev_info_t> discover(const hdevice_descriptor_t& d) {
        if (!discovery_) make();
        start();
        finder->push(d);
        wait_for("found " + d.friendly_name);
        stop();
        return item(d.friendly_name);
    }

    /// Connects `d` through the fake finder to `device`.
    std::function<bool()> connect(attempt_probe& probe, fake_device& device, const hdevice_descriptor_t& d,
                                  connect_options options = {false, true}, bool with_firmware_prompt = true,
                                  bool with_passcode_prompt = true) {
        finder->set_connect([connection = device.connection](const hdevice_descriptor_t&) { return connection; });
        return probe.start(*discovery_, discover(d), options, with_firmware_prompt, with_passcode_prompt);
    }

    /// Waits until the attempt's task has ended.
    void settle() {
        happens_in_time([&] { return discovery_->is_idle(); }, "an idle discovery pool");
        dispatcher_.drain();
    }

    counting_dispatcher dispatcher_;
    event_log events;
    fake_clock clock;
    std::shared_ptr<fake_finder> finder = std::make_shared<fake_finder>();
    std::atomic<int> finders_made{0};
    firmware_plan firmware;
    test_profile tp1_{"TP1"};
    test_profile fw1_{"FW1", &firmware};
    test_profile nopass_{"NOPASS", nullptr, false};
    profile_catalog catalog_;
    std::unique_ptr<target_profile_manager> registry_;
    std::unique_ptr<discovery_and_query_proc_impl> discovery_;

private:
    std::mutex items_mutex_;
    std::map<std::string, std::shared_ptr<dev_info_t>> items_;
};

}  // namespace vyk::testing
