/*
 * Tests how a discovery attempt handles firmware for a device of model "FW1": the offer and its
 * answer, the upload and its progress, the restart and reconnect, the host-minimum check, each
 * failure with its error code and log line, a cancel, and the device's own self-update. Each test
 * sets up the fixture's firmware plan and a fake device, then connects through the fixture with an
 * attempt probe that holds the firmware answer. It waits for the probe's end, settles, and then
 * checks what the device received, what the probe recorded and how many seconds the fake clock
 * slept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "discovery/discovery_fixture.h"

using vyk::testing::answer_t;
using vyk::testing::attempt_probe;
using vyk::testing::descriptor;
using vyk::testing::fake_device;
using strings = std::vector<std::string>;

namespace {

// "FW1" has the fake firmware manager: "2.0.0" is offered to a device below it.
class firmware_check : public vyk::testing::discovery_fixture {
protected:
    // Connects to an "Amp" of model FW1 with the given options, connection kind and prompt flag.
    // It takes the probe's end text before settling and returns that text, so every later check
    // runs on an attempt that has finished.
    std::string run(fake_device& device, attempt_probe& probe, vyk::connect_options options = {false, true},
                    int kind = connection_kinds::network, bool with_firmware_prompt = true) {
        connect(probe, device, descriptor("Amp", "FW1", kind), options, with_firmware_prompt);
        const std::string end = probe.end();
        settle();
        return end;
    }

    // Builds the progress expected for a file update: 0 when the upload starts, each of 1 to 99
    // once, then 100 and 101, which makes 1 + 99 + 2 = 102 entries.
    static std::vector<unsigned> file_update_progress() {
        std::vector<unsigned> expected{0};
        for (unsigned v = 1; v <= 99; ++v) expected.push_back(v);
        expected.push_back(100);
        expected.push_back(101);
        return expected;
    }
};

}  // namespace

TEST_F(firmware_check, an_accepted_update_is_installed_with_progress_0_then_1_to_99_once_each_then_100_and_101) {
    fake_device device;
    attempt_probe probe;
    probe.firmware_answer = answer_t::update_now;
    ASSERT_EQ(run(device, probe), "result");
    EXPECT_EQ(probe.events.list(), (strings{"firmware? 1.0.0 -> 2.0.0", "result"}));
    EXPECT_EQ(probe.progress(), file_update_progress());

    const auto sent = device.sent();
    // Gives the index of the first time a command was sent, or sent.size() if it was never sent.
    const auto at = [&](const std::string& s) { return std::find(sent.begin(), sent.end(), s) - sent.begin(); };
    EXPECT_LT(at("BEF1;"), at("UPD1;")) << "the commands before the update run first";
    EXPECT_EQ(device.count("UPD250;"), 1);
    EXPECT_EQ(device.count("AFT1;"), 0) << "cleared after the upload";
    // The fake clock counts only sleeps of at least a second, so 20 means a single 20 s wait
    // before the reconnect that found the restarted device.
    EXPECT_EQ(clock.seconds_slept.load(), 20) << "the first try after the restart finds the device";
    const auto* version = probe.holder()->properties.value_of("firmware_version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(vyk::property_value_to_string(*version), "2.0.0") << "the holder keeps the new version";
}

TEST_F(firmware_check, a_declined_update_still_checks_the_host_minimum) {
    firmware.host_minimum_check = true;
    fake_device device;
    attempt_probe probe;
    probe.firmware_answer = answer_t::ignore;
    ASSERT_EQ(run(device, probe), "result");
    EXPECT_EQ(probe.events.list(), (strings{"firmware? 1.0.0 -> 2.0.0", "result"}));
    EXPECT_TRUE(probe.progress().empty());
    EXPECT_EQ(device.count("UPD1;"), 0);
    EXPECT_EQ(device.count("HMV?;"), 1);
}

// The first block uses connection kind 0 with the usual options. The second uses a new name and
// port and {true, true}, and there the offer appears again.
TEST_F(firmware_check, connection_kind_0_skips_the_offer_and_the_host_minimum_unless_always_checked) {
    firmware.host_minimum_check = true;
    {
        fake_device device;
        attempt_probe probe;
        ASSERT_EQ(run(device, probe, {false, true}, 0), "result");
        EXPECT_FALSE(probe.events.has("firmware? 1.0.0 -> 2.0.0"));
        EXPECT_EQ(device.count("HMV?;"), 0);
        EXPECT_EQ(device.count("VER?;"), 1) << "the version is read all the same";
    }
    fake_device device;
    attempt_probe probe;
    probe.firmware_answer = answer_t::ignore;
    connect(probe, device, descriptor("Amp 2", "FW1", 0, 2), {true, true});
    ASSERT_EQ(probe.end(), "result");
    EXPECT_TRUE(probe.events.has("firmware? 1.0.0 -> 2.0.0"));
}

// Every way a check can fail, each with its error code and log line.
TEST_F(firmware_check, failures_end_the_attempt_with_their_error) {
    // Each row holds a name for failure messages, an arrangement of the device and the plan, the
    // expected end text and a substring the DISCOVERY log must contain. An empty log string
    // matches any log, because find("") returns 0.
    struct row {
        const char* name;
        std::function<void(fake_device&, vyk::testing::firmware_plan&)> arrange;
        const char* end;
        const char* log;
    };
    // For example, with "1.9.0" after the restart the device stays below the offered 2.0.0, so the
    // update counts as refused. The host-minimum rows start the device at 2.0.0, which equals the
    // offer, so no update runs and only the host check decides.
    const row rows[] = {
        {"device refuses the file", [](fake_device& d, auto&) { d.version_after_update = "1.9.0"; }, "error 4",
         "Failed to update device firmware (device refused update file)"},
        {"upload fails", [](fake_device& d, auto&) { d.refuse_blocks = true; }, "error 4",
         "Failed to update device firmware (upload failed)"},
        {"file cannot be prepared", [](fake_device&, auto& p) { p.file_unusable = true; }, "error 4",
         "Failed to get update firmware"},
        {"device not back", [](fake_device& d, auto&) { d.gone_after_update = true; }, "error 4",
         "Failed to update device firmware (couldn't find device after reboot)"},
        {"version unreadable", [](fake_device& d, auto&) { d.version_unreadable = true; }, "error 3", ""},
        {"host minimum not fulfilled",
         [](fake_device& d, auto& p) {
             d.version = "2.0.0";
             d.host_supported = false;
             p.host_minimum_check = true;
         },
         "error 0", "minimum version requirement not fulfilled"},
        {"host minimum unreadable",
         [](fake_device& d, auto& p) {
             d.version = "2.0.0";
             d.host_unreadable = true;
             p.host_minimum_check = true;
         },
         "error 3", "failed to verify the minimum supported host version"},
    };
    // Counts the rows so that each connect gets its own name and port (1 to 7) with kind 2.
    int n = 0;
    for (const auto& r : rows) {
        // Resets the plan on each row so that one row's arrangement never carries into the next.
        firmware = {};
        fake_device device;
        r.arrange(device, firmware);
        vyk::testing::log_capture logs("DISCOVERY");
        attempt_probe probe;
        probe.firmware_answer = answer_t::update_now;
        ++n;
        connect(probe, device, descriptor("Amp " + std::to_string(n), "FW1", 2, static_cast<std::uint16_t>(n)));
        EXPECT_EQ(probe.end(), r.end) << r.name;
        settle();
        EXPECT_NE(logs.text().find(r.log), std::string::npos) << r.name << "\n" << logs.text();
        EXPECT_FALSE(probe.events.has("result")) << r.name;
    }
}

// The commands around the update may write into the set-up's context: a failed
// update ends them while it still exists, and leaves nothing that a later
// reconnect would run.
TEST_F(firmware_check, a_failed_update_runs_the_stop_commands_before_its_context_is_gone) {
    // One failure comes from the device refusing the upload, the other from an update file that
    // cannot be opened.
    const std::function<void(fake_device&, vyk::testing::firmware_plan&)> failures[] = {
        [](fake_device& d, auto&) { d.refuse_blocks = true; },
        [](fake_device&, auto& p) { p.file_unusable = true; },
    };
    int n = 0;
    for (const auto& arrange : failures) {
        firmware = {};
        fake_device device;
        arrange(device, firmware);
        // Stays -1 if the set-up's context is never destroyed. Otherwise it holds how many "AFT1;"
        // the device had received at the moment of destruction, so a value of 1 shows the stop
        // command ran while the context still existed.
        int stopped_while_alive = -1;
        firmware.context_gone = [&] { stopped_while_alive = device.count("AFT1;"); };
        attempt_probe probe;
        probe.firmware_answer = answer_t::update_now;
        ++n;
        connect(probe, device, descriptor("Amp " + std::to_string(n), "FW1", 2, static_cast<std::uint16_t>(n)));
        ASSERT_EQ(probe.end(), "error 4");
        settle();
        EXPECT_EQ(stopped_while_alive, 1);
        EXPECT_EQ(device.count("AFT1;"), 1);
    }
}

// The fake device sets fail_reconnect on its first update block, so every reconnect fails: 30
// tries × 20 s = 600 s slept.
TEST_F(firmware_check, a_device_gone_after_the_update_is_given_30_tries_of_20_s) {
    fake_device device;
    device.gone_after_update = true;
    attempt_probe probe;
    probe.firmware_answer = answer_t::update_now;
    ASSERT_EQ(run(device, probe), "error 4");
    EXPECT_EQ(clock.seconds_slept.load(), 600);
    EXPECT_EQ(device.connection->reconnects, 30);
}

// The commands around the update are retried through reconnects; a device that
// keeps refusing them must not hold the attempt for ever.
TEST_F(firmware_check, commands_before_the_update_that_keep_failing_give_error_3_after_three_tries) {
    // Every "BEF1;" is refused. Three tries give up with error 3, and the progress shows only the
    // 0 reported before the upload began.
    fake_device device;
    device.refuse_before_commands = true;
    attempt_probe probe;
    probe.firmware_answer = answer_t::update_now;
    ASSERT_EQ(run(device, probe), "error 3");
    EXPECT_EQ(device.count("BEF1;"), 3);
    EXPECT_EQ(device.count("UPD1;"), 0);
    EXPECT_EQ(probe.progress(), (std::vector<unsigned>{0}));
}

TEST_F(firmware_check, a_cancel_during_the_upload_ends_the_attempt_without_an_error) {
    fake_device device;
    attempt_probe probe;
    probe.firmware_answer = answer_t::update_now;
    // Set by connect under m. The respond hook on the attempt's thread locks m too, so it cannot
    // call cancel before the assignment is done.
    std::function<bool()> cancel;
    std::mutex m;
    device.connection->respond = [&](const std::string& s) {
        // Cancels at block 100 of the 250 blocks.
        if (s == "UPD100;") {
            std::lock_guard lock(m);
            cancel();
        }
        return device.respond(s);
    };
    {
        std::lock_guard lock(m);
        cancel = connect(probe, device, descriptor("Amp", "FW1"));
    }
    EXPECT_EQ(probe.end(), "canceled");
    settle();
    EXPECT_EQ(device.count("UPD101;"), 0) << "the next progress report noticed the cancel";
    EXPECT_FALSE(probe.events.has("error 4"));
}

// The first block has no firmware prompt. The second rebuilds the fixture with an empty firmware
// folder. In both cases the version is never even read.
TEST_F(firmware_check, an_offer_needs_a_prompt_a_folder_and_a_device_that_takes_updates_on_connecting) {
    {
        fake_device device;
        attempt_probe probe;
        ASSERT_EQ(run(device, probe, {false, true}, connection_kinds::network, false), "result");
        EXPECT_EQ(device.count("VER?;"), 0) << "without a prompt there is nothing to offer";
    }
    // Tears down the first fixture before make builds one without a folder.
    destroy();
    make("");  // no firmware folder
    fake_device device;
    attempt_probe probe;
    probe.firmware_answer = answer_t::update_now;
    connect(probe, device, descriptor("Amp 2", "FW1", 2, 2));
    ASSERT_EQ(probe.end(), "result");
    EXPECT_EQ(device.count("VER?;"), 0);
}

// ---- the device's own update --------------------------------------------------------

TEST_F(firmware_check, a_self_update_device_without_support_connects_without_offer_or_host_minimum) {
    // The plan makes test_profile create the fake self-update manager, which here reports no
    // support.
    firmware.self_update = true;
    firmware.self_update_supported = false;
    firmware.host_minimum_check = true;
    fake_device device;
    attempt_probe probe;
    ASSERT_EQ(run(device, probe), "result");
    EXPECT_EQ(probe.events.list(), strings{"result"});
    EXPECT_EQ(device.count("HMV?;"), 0);
}

TEST_F(firmware_check, a_self_update_device_without_an_update_reports_its_version_twice_and_connects) {
    firmware.self_update = true;
    firmware.self_update_available = false;
    firmware.host_minimum_check = true;
    fake_device device;
    attempt_probe probe;
    ASSERT_EQ(run(device, probe), "result");
    EXPECT_EQ(probe.events.list(), (strings{"checking for update", "versions 1.0.0 1.0.0", "result"}));
    EXPECT_EQ(device.count("HMV?;"), 0);
}

// The fake manager's four "DLI" commands make the whole self-update. Once the device restarts at
// 1.5.0, the file manager finds it current.
TEST_F(firmware_check, an_accepted_self_update_is_installed_and_checked) {
    firmware.self_update = true;
    firmware.offered = {1, 5, 0};  // the file offers nothing newer afterwards
    fake_device device;
    device.version_after_update = "1.5.0";
    attempt_probe probe;
    probe.firmware_answer = answer_t::update_now;
    ASSERT_EQ(run(device, probe), "result");
    EXPECT_EQ(probe.events.list(), (strings{"checking for update", "firmware? 1.0.0 -> 1.5.0",
                                            "versions 1.0.0 1.5.0", "result"}));
    // Four commands give steps of 25. The fourth shows as 99, and then 100 and 101 follow, the
    // same ending file_update_progress has.
    EXPECT_EQ(probe.progress(), (std::vector<unsigned>{0, 25, 50, 75, 99, 100, 101}));
}

TEST_F(firmware_check, a_self_update_that_brings_another_version_is_error_4) {
    vyk::testing::log_capture logs("DISCOVERY");
    firmware.self_update = true;
    fake_device device;
    // The device comes back at 1.4.0, not the plan's self_next of 1.5.0.
    device.version_after_update = "1.4.0";
    attempt_probe probe;
    probe.firmware_answer = answer_t::update_now;
    ASSERT_EQ(run(device, probe), "error 4");
    EXPECT_NE(logs.text().find("Firmware did not match after an update. expected:1.5.0, got:1.4.0"),
              std::string::npos)
        << logs.text();
}

// The first block passes {false, false} and sets no firmware answer, yet the update installs. The
// second has no prompt at all: nothing is downloaded, but the host minimum is still queried.
TEST_F(firmware_check, a_self_update_is_installed_unasked_without_confirmation_and_never_without_a_prompt) {
    firmware.self_update = true;
    firmware.offered = {1, 5, 0};
    {
        fake_device device;
        device.version_after_update = "1.5.0";
        attempt_probe probe;
        ASSERT_EQ(run(device, probe, {false, false}), "result");
        EXPECT_EQ(probe.events.list(), (strings{"checking for update", "versions 1.0.0 1.5.0", "result"}));
    }
    firmware.host_minimum_check = true;
    fake_device device;
    attempt_probe probe;
    connect(probe, device, descriptor("Amp 2", "FW1", 2, 2), {false, true}, false);
    ASSERT_EQ(probe.end(), "result");
    EXPECT_EQ(device.count("DLI1;"), 0);
    EXPECT_EQ(device.count("HMV?;"), 1) << "the host minimum is checked all the same";
}
