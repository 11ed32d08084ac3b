/*
 * Tests single connection attempts. Each test lists a descriptor through the fixture's discovery,
 * points the fake finder at a fake_device, and reads back what the attempt_probe recorded: its
 * ordered events, its connection holder and the device's received command texts. The tests cover
 * the passcode prompt loop, which connection kinds and profiles take the passcode step, errors 2
 * and 3, and cancels or destruction while a prompt or connect is pending. probe.end() waits for
 * the outcome. settle() then waits for an idle pool before logs are read, so all of the task's log
 * lines are in. The last test drives passcode_manager on its own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "discovery/discovery_fixture.h"
#include "discovery/passcode_manager.h"

using vyk::testing::attempt_probe;
using vyk::testing::descriptor;
using vyk::testing::fake_device;
using strings = std::vector<std::string>;

namespace {

using connecting = vyk::testing::discovery_fixture;

// The connection kind used by the passcode tests. The kinds table test shows which kinds ask for a
// passcode.
constexpr int demo = connection_kinds::demo;

// A device locked with the passcode "4711".
fake_device locked() {
    fake_device d;
    d.passcode = "4711";
    return d;
}

}  // namespace

TEST_F(connecting, a_wrong_passcode_prompts_again_and_the_right_one_is_sent_again_on_every_reconnect) {
    vyk::testing::log_capture engine_log("connection_helper");
    vyk::testing::log_capture discovery_log("DISCOVERY");
    fake_device device = locked();
    attempt_probe probe;
    // Consumed one per prompt, in order. A further prompt would find none left and keep its answer
    // instead.
    probe.passcodes = {"9999", "4711"};
    connect(probe, device, descriptor("Sub", "TP1", demo));
    ASSERT_EQ(probe.end(), "result");
    EXPECT_EQ(probe.events.list(), (strings{"passcode?", "passcode?", "result"}));
    // The engine's retry rule sends a refused passcode once more after a reconnect.
    EXPECT_EQ(device.count("CPC19999;"), 2);
    // The right passcode has gone out once so far. The reconnect below raises this count to 2.
    EXPECT_EQ(device.count("CPC14711;"), 1);

    // The holder is what the result callback handed over. It reflects the fixture's TP1 profile,
    // its dispatcher and the demo descriptor.
    const auto holder = probe.holder();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->demo);
    EXPECT_EQ(holder->profile, &tp1_);
    EXPECT_EQ(holder->dispatcher, &dispatcher_);
    // TP1 has a passcode property, so the holder carries a passcode manager.
    ASSERT_NE(holder->passcode, nullptr);
    // The reconnect runs through the engine, not through discovery, and resends the stored
    // passcode on its own.
    ASSERT_TRUE(holder->engine.reconnect());
    EXPECT_EQ(device.count("CPC14711;"), 2) << "the passcode unlocks the device after a reconnect";
    // Lets the attempt's task end, so both captures hold all its lines before they are searched.
    settle();

    // The passcode and the wrong one are sent and echoed, but logged only redacted.
    for (const auto& text : {engine_log.text(), discovery_log.text()}) {
        EXPECT_EQ(text.find("4711"), std::string::npos) << text;
        EXPECT_EQ(text.find("9999"), std::string::npos) << text;
    }
    // The sent command is still logged, with the passcode replaced as passcode_manager::redact
    // does.
    EXPECT_NE(engine_log.text().find("TX: 'CPC<redacted>;'"), std::string::npos) << engine_log.text();
}

TEST_F(connecting, a_passcode_that_would_break_the_unlock_command_is_a_wrong_one_and_never_sent) {
    vyk::testing::log_capture discovery_log("DISCOVERY");
    fake_device device = locked();
    attempt_probe probe;
    // The first three each hold a ';', a '?' or a line break. The attempt treats each as wrong and
    // prompts again without sending it.
    probe.passcodes = {"12;FAC1", "4711?", "47\n11", "4711"};
    connect(probe, device, descriptor("Sub", "TP1", demo));
    ASSERT_EQ(probe.end(), "result");
    EXPECT_EQ(probe.events.list(), (strings{"passcode?", "passcode?", "passcode?", "passcode?", "result"}));
    // Any sent command text starting with "CPC" must be the lock query or the valid unlock, so
    // none of the malformed passcodes reached the device.
    for (const auto& sent : device.sent()) {
        EXPECT_TRUE(sent == "CPC?;" || !sent.starts_with("CPC") || sent == "CPC14711;") << sent;
    }
    EXPECT_EQ(device.count("CPC14711;"), 1);
    settle();
    // The rejected text also stays out of the discovery log.
    EXPECT_EQ(discovery_log.text().find("FAC1"), std::string::npos) << discovery_log.text();
}

TEST_F(connecting, only_connection_kinds_0_and_3_take_the_passcode_step) {
    struct row {
        int kind;
        bool asked;
    };
    // Each row pairs a connection kind with whether the passcode step is expected for it.
    for (const auto& r : {row{0, true}, row{1, false}, row{2, false}, row{3, true}}) {
        fake_device device = locked();
        attempt_probe probe;
        probe.passcodes = {"4711"};
        // Each row gets its own name and fourth descriptor argument, so discovery lists it as a
        // new device.
        connect(probe, device, descriptor("Device of kind " + std::to_string(r.kind), "TP1", r.kind,
                                          static_cast<std::uint16_t>(r.kind)));
        ASSERT_EQ(probe.end(), "result") << r.kind;
        // Ends this row's attempt before the next row connects through the same discovery.
        settle();
        EXPECT_EQ(probe.events.has("passcode?"), r.asked) << r.kind;
        // The holder carries a passcode manager exactly when the prompt step ran.
        EXPECT_EQ(probe.holder()->passcode != nullptr, r.asked) << r.kind;
        EXPECT_EQ(device.count("CPC?;") > 0, r.asked) << r.kind << ": the lock is not even read";
    }
}

TEST_F(connecting, an_unlocked_device_connects_without_a_prompt_and_an_empty_passcode_manager) {
    fake_device device;  // no passcode set
    attempt_probe probe;
    connect(probe, device, descriptor("Sub", "TP1", demo));
    ASSERT_EQ(probe.end(), "result");
    EXPECT_FALSE(probe.events.has("passcode?"));
    const auto holder = probe.holder();
    // There is still a manager, because the profile has the passcode property. It is merely empty,
    // since nothing was set.
    ASSERT_NE(holder->passcode, nullptr);
    EXPECT_EQ(holder->passcode->size(), 0u);
    EXPECT_FALSE(holder->passcode->has_next());
}

TEST_F(connecting, a_device_without_a_passcode_property_gets_no_passcode_manager) {
    fake_device device = locked();
    attempt_probe probe;
    // The NOPASS profile has no passcode property. The locked device is therefore never even
    // queried, and no manager is made.
    connect(probe, device, descriptor("Sub", "NOPASS", demo));
    ASSERT_EQ(probe.end(), "result");
    EXPECT_EQ(probe.holder()->passcode, nullptr);
    EXPECT_EQ(device.count("CPC?;"), 0);
}

TEST_F(connecting, an_unreadable_passcode_state_is_error_3) {
    vyk::testing::log_capture logs("DISCOVERY");
    fake_device device;
    // Makes the device's answer to the lock-state query unusable.
    device.passcode_state_unreadable = true;
    attempt_probe probe;
    const auto cancel = connect(probe, device, descriptor("Sub", "TP1", demo));
    EXPECT_EQ(probe.end(), "error 3");
    settle();
    EXPECT_NE(logs.text().find("Could not verify the current passcode state"), std::string::npos);
    // The returned callable reports whether it canceled something. After the error there is
    // nothing left to cancel.
    EXPECT_FALSE(cancel()) << "the attempt is over";
}

// A device that never answers the connect holds a cancel no longer than the
// hook takes to end the wait, instead of the connect's whole time.
TEST_F(connecting, a_cancel_ends_a_connect_the_device_never_answers_at_once) {
    fake_device device;
    // The finder keeps the connect unanswered for up to the whole patience time.
    finder->unanswered_connect = vyk::testing::patience;
    attempt_probe probe;
    const auto cancel = connect(probe, device, descriptor("Sub", "TP1", demo));
    // Cancels only once the connect is inside its wait, so the cancel has to interrupt it.
    vyk::testing::happens_in_time([&] { return finder->waiting_connects.load() > 0; }, "the connect's wait");
    EXPECT_TRUE(cancel());
    // Ended by the hook or, at the latest, by its own time.
    finder->unanswered_connect_end.wait(vyk::testing::fake_finder::wait_end::still_waiting);
    EXPECT_EQ(finder->unanswered_connect_end.load(), vyk::testing::fake_finder::wait_end::woken)
        << "the cancel left the connect to wait out its time";
    EXPECT_EQ(probe.end(), "canceled");
    settle();
}

TEST_F(connecting, a_locked_device_without_a_passcode_prompt_is_error_3_instead_of_a_wait_for_ever) {
    fake_device device = locked();
    attempt_probe probe;
    // The options and the firmware prompt are as usual. Only the passcode callback is withheld, so
    // the locked device cannot be unlocked.
    connect(probe, device, descriptor("Sub", "TP1", demo), {false, true}, true, false);
    EXPECT_EQ(probe.end(), "error 3");
}

TEST_F(connecting, a_cancel_while_the_passcode_prompt_is_open_reports_canceled_only) {
    fake_device device = locked();
    attempt_probe probe;  // keeps the prompt's answer
    const auto cancel = connect(probe, device, descriptor("Sub", "TP1", demo));
    vyk::testing::happens_in_time([&] { return probe.events.has("passcode?"); }, "the passcode prompt");
    EXPECT_TRUE(cancel());
    EXPECT_EQ(probe.end(), "canceled");
    settle();
    EXPECT_EQ(probe.events.list(), (strings{"passcode?", "canceled"}));
    // Nothing starting with "CPC1" followed directly by ';' may have gone out.
    EXPECT_EQ(device.count("CPC1;"), 0) << "the empty answer of the cancel is never sent";
    // The attempt is already over, so a second cancel finds nothing.
    EXPECT_FALSE(cancel());
    // A screen that answers late, even twice, changes nothing.
    const auto answer = probe.kept_passcode_answer();
    ASSERT_TRUE(answer);
    // Twice, to show that a repeated late answer is ignored as well.
    answer("4711");
    answer("4711");
    // Runs any callback the late answers might have posted before the events are compared.
    dispatcher_.drain();
    EXPECT_EQ(probe.events.list(), (strings{"passcode?", "canceled"}));
}

TEST_F(connecting, destroying_discovery_during_a_passcode_prompt_cancels_the_attempt_instead_of_waiting) {
    fake_device device = locked();
    attempt_probe probe;
    connect(probe, device, descriptor("Sub", "TP1", demo));
    vyk::testing::happens_in_time([&] { return probe.events.has("passcode?"); }, "the passcode prompt");
    destroy();  // gives up when the destruction waits for the answer
    // destroy() returned within its time limit, and the attempt reported only the cancel after its
    // open prompt.
    EXPECT_EQ(probe.events.list(), (strings{"passcode?", "canceled"}));
}

TEST_F(connecting, destroying_discovery_during_a_firmware_prompt_cancels_the_attempt_too) {
    fake_device device;
    attempt_probe probe;
    // FW1's fake firmware manager offers 2.0.0 over 1.0.0. The probe has no firmware_answer, so
    // the prompt stays open.
    connect(probe, device, descriptor("Amp", "FW1"));
    vyk::testing::happens_in_time([&] { return probe.events.has("firmware? 1.0.0 -> 2.0.0"); }, "the prompt");
    destroy();
    EXPECT_EQ(probe.events.list(), (strings{"firmware? 1.0.0 -> 2.0.0", "canceled"}));
}

TEST_F(connecting, without_any_discovery_there_is_no_finder_and_the_attempt_fails_with_error_2) {
    vyk::testing::log_capture logs("DISCOVERY");
    // Only builds discovery. start_discovery is never called, so the finder factory never runs.
    make();
    // Builds the device object directly from the descriptor and the TP1 profile, without it ever
    // being listed.
    const auto device = std::make_shared<vyk::dev_info_impl>(descriptor("Loft", "TP1"), &tp1_, clock.now());
    attempt_probe probe;
    probe.start(*discovery_, device);
    EXPECT_EQ(probe.end(), "error 2");
    settle();
    // The log line names the device and the function that gave up.
    EXPECT_NE(logs.text().find("Failed to connect to device: Loft, fn=connect_impl, error=finder was null:"),
              std::string::npos)
        << logs.text();
}

TEST_F(connecting, a_finder_that_cannot_connect_is_error_2) {
    // Unlike connect(), this sets no connect behaviour on the finder, so its connect cannot
    // succeed.
    const auto device = discover(descriptor("Loft", "TP1"));
    attempt_probe probe;
    probe.start(*discovery_, device);
    EXPECT_EQ(probe.end(), "error 2");
}

TEST(passcode_manager, forwards_to_the_write_of_the_passcode_and_marks_it_secret) {
    // An empty manager has no command to give, and next() throws std::out_of_range.
    vyk::passcode_manager manager(std::make_shared<vyk::testing::unlock_property>());
    EXPECT_EQ(manager.size(), 0u);
    EXPECT_FALSE(manager.has_next());
    EXPECT_THROW(manager.next(), std::out_of_range);

    manager.set_passcode("4711");
    ASSERT_EQ(manager.size(), 1u);
    // next() hands out the next command and advances position() by one. rewind() brings the
    // position back to 0.
    vyk::command& c = manager.next();
    EXPECT_EQ(c.setter().text, "CPC14711;");
    EXPECT_TRUE(c.carries_secret());
    // The redaction keeps the command's frame and hides only the passcode.
    EXPECT_EQ(c.redact(c.setter().text), "CPC<redacted>;");
    EXPECT_EQ(manager.position(), 1u);
    manager.rewind();
    EXPECT_EQ(manager.position(), 0u);
}
