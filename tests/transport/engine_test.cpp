/*
 * Drives connection_helper, the engine that runs commands over a device connection, against
 * scripted_connection, whose respond function maps each sent message to the replies it queues. A
 * command sends its setter and then its getter and judges the replies through verify_setter and
 * verify_getter. It may query again, restart with set_again, or fail at a deadline. Several tests
 * swap in a clock that moves only while a read waits, so timings are exact. Others cover redaction
 * of secrets, generators, retry settings and the reconnect, start and stop commands.
 */
#include <gtest/gtest.h>


#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "device/commands/command_generators.h"
#include "device/commands/command_kinds.h"
#include "log_capture.h"
#include "pals/common/logger.h"
#include "scripted_connection.h"
#include "transport/connection_helper.h"

using vyk::basic_command;
using vyk::connection_helper;
using vyk::test::scripted_connection;
using VGR = vyk::command::VGR;
using strings = std::vector<std::string>;

namespace {


// A device that echoes setters and answers getters from its registers; `mnemonics`
// tells where the command word ends.
std::function<strings(const std::string&)> register_device(std::map<std::string, std::string>& regs) {
    // For "A5;" and a register "A", rest is "5": the register takes it and the message is echoed.
    // For "A?;", rest is "?" and the reply is "A5;". The map is searched in key order and the
    // first prefix wins. A message that no register matches comes back with "!" in front, which
    // the engine takes as a refusal.
    return [&regs](const std::string& sent) -> strings {
        for (auto& [mn, value] : regs) {
            if (!sent.starts_with(mn)) continue;
            const std::string rest = sent.substr(mn.size(), sent.size() - mn.size() - 1);
            if (rest == "?") return {mn + value + ";"};
            value = rest;
            return {sent};
        }
        return {"!" + sent};
    };
}

struct engine : ::testing::Test {
    // Declared before the helper, so the helper's logging is captured from its construction on.
    vyk::testing::log_capture logs{"connection_helper"};
    // Shared with the helper, so the test can still set replies and read what was sent.
    std::shared_ptr<scripted_connection> conn = std::make_shared<scripted_connection>();
    std::unique_ptr<connection_helper> helper = std::make_unique<connection_helper>(conn);
};

}  // namespace

TEST_F(engine, a_confirmed_setter_is_one_send_and_one_read) {
    conn->respond = [](const std::string& s) { return strings{s}; };
    basic_command c(2, "set volume", "Z1VOL", "-20", 300);
    EXPECT_TRUE(helper->execute(c));
    EXPECT_EQ(conn->sent, (strings{"Z1VOL-20;", "Z1VOL?;"})) << "mode 2: the getter goes out once, unjudged";
    // A single read serves the setter's echo; no further read is made for the getter.
    EXPECT_EQ(conn->read_timeouts.size(), 1u);
    EXPECT_NE(logs.text().find("execute command 'set volume'"), std::string::npos);
    EXPECT_NE(logs.text().find("TX: 'Z1VOL-20;'"), std::string::npos);
    EXPECT_NE(logs.text().find("RX: Z1VOL-20"), std::string::npos);
}

TEST_F(engine, an_unrelated_message_before_the_confirmation_is_passed_over) {
    // The Z1MUT0 message comes first; the engine skips it and still finds the echo.
    conn->respond = [](const std::string& s) { return strings{"Z1MUT0;", s}; };
    basic_command c(2, "set volume", "Z1VOL", "-20", 300);
    EXPECT_TRUE(helper->execute(c));
}

TEST_F(engine, setter_failures_name_their_step) {
    struct failure {
        strings reply;
        const char* where;
    };
    // A refusal fails in waitAndVerifySetResult and silence fails in read; the log names that
    // step.
    for (const auto& f : {failure{{"!Z1VOL-20;"}, "waitAndVerifySetResult"}, failure{{}, "read"}}) {
        conn->respond = [&](const std::string&) { return f.reply; };
        basic_command c(2, "set volume", "Z1VOL", "-20", 50);
        EXPECT_FALSE(helper->execute(c));
        EXPECT_NE(logs.text().find(std::string("Got error during execution in '") + f.where +
                                   "' : Command failed (via setter)"),
                  std::string::npos)
            << logs.text();
    }
}

TEST_F(engine, a_getter_is_queried_again_until_the_value_is_reached) {
    int queries = 0;
    conn->respond = [&](const std::string& s) {
        if (s == "Z1VOL-20;") return strings{};  // mode 1: the setter echo is not awaited
        // The first three queries get -25 and the fourth gets -20. So the getter goes out four
        // times after the setter, with three waits between the queries.
        return strings{++queries < 4 ? "Z1VOL-25;" : "Z1VOL-20;"};
    };
    basic_command c(1, "set volume", "Z1VOL", "-20", 400);
    const auto t0 = connection_helper::clock::now();
    EXPECT_TRUE(helper->execute(c));
    EXPECT_EQ(conn->sent, (strings{"Z1VOL-20;", "Z1VOL?;", "Z1VOL?;", "Z1VOL?;", "Z1VOL?;"}));
    EXPECT_GE(connection_helper::clock::now() - t0, std::chrono::milliseconds(3 * 40)) << "a tenth of 400 ms each";
}

TEST_F(engine, set_again_sends_the_setter_once_more) {
    int calls = 0;
    // The callback asks for a restart on its first call and accepts on its second. With no setter,
    // the restart sends only the getter again.
    vyk::callback_command c(vyk::pure_query, 1, "restart", "IDS", [&] { return ++calls == 1 ? VGR::set_again : VGR::verified; });
    conn->respond = [](const std::string&) { return strings{"IDS1;"}; };
    EXPECT_TRUE(helper->execute(c));
    EXPECT_EQ(conn->sent, (strings{"IDS?;", "IDS?;"}));

    // With a setter, the restart sends it again.
    std::map<std::string, std::string> regs{{"A", "0"}};
    conn->respond = register_device(regs);
    conn->sent.clear();
    struct restarting : basic_command {
        int n = 0;
        using basic_command::basic_command;
        VGR verify_getter(std::string_view m) override {
            const auto v = basic_command::verify_getter(m);
            // The first verified answer is turned into set_again, so the setter "A5;" and its
            // getter go out twice.
            return v == VGR::verified && ++n == 1 ? VGR::set_again : v;
        }
    } r(0, "r", "A", "5", 300);
    EXPECT_TRUE(helper->execute(r));
    EXPECT_EQ(conn->sent, (strings{"A5;", "A?;", "A5;", "A?;"}));
}

TEST_F(engine, endless_set_again_ends_at_the_command_deadline) {
    conn->respond = [](const std::string&) { return strings{"IDS1;"}; };
    struct short_restart : vyk::callback_command {
        using vyk::callback_command::callback_command;
        vyk::command_message getter() const override {
            auto g = vyk::callback_command::getter();
            // With a 100 ms getter timeout, restarting for ever still ends with false.
            g.timeout_ms = 100;
            return g;
        }
    } s(vyk::pure_query, 1, "always restart", "IDS", [] { return VGR::set_again; });
    EXPECT_FALSE(helper->execute(s));
    EXPECT_GT(conn->sent.size(), 1u);
}

TEST_F(engine, a_command_that_keeps_restarting_ends_within_its_budget) {
    // The time is the test's: it moves only while a read waits for a reply that
    // does not come. A silent getter is asked again after half of what is left
    // of its timeout; every second query is answered with a restart. The budget
    // is the getter's timeout and a tenth of it, and the last waits are cut to
    // what is left of it.
    connection_helper::clock::time_point now{};
    // Each wait the scripted read makes moves the test's clock by that wait; the helper below
    // reads this clock.
    conn->waited = [&now](std::uint64_t ms) { now += std::chrono::milliseconds(ms); };
    connection_helper timed(conn, [&now] { return now; });
    int queries = 0;
    // Odd queries get no reply and even ones get "IDS1;", and every verdict is set_again.
    conn->respond = [&](const std::string&) { return ++queries % 2 == 0 ? strings{"IDS1;"} : strings{}; };
    struct restarting : vyk::callback_command {
        using vyk::callback_command::callback_command;
        vyk::command_message getter() const override {
            auto g = vyk::callback_command::getter();
            g.timeout_ms = 1000;
            return g;
        }
    } c(vyk::pure_query, 1, "always restart", "IDS", [] { return VGR::set_again; });
    EXPECT_FALSE(timed.execute(c));
    // The budget is 1000 ms plus a tenth of it: 1100 ms in all.
    EXPECT_EQ(now.time_since_epoch(), std::chrono::milliseconds(1000 + 1000 / 10));
    EXPECT_EQ(conn->sent, strings(5, "IDS?;"));
    // Pass one: half of 1000 ms unanswered, the re-query answered within half of
    // the 500 left. Pass two from 500 ms: 500 unanswered, the answer within the
    // 100 left of the budget. Pass three: the 100 left, unanswered.
    EXPECT_EQ(conn->read_timeouts, (std::vector<std::uint64_t>{500, 250, 500, 100, 100}));
}

TEST_F(engine, an_unrelated_stream_cannot_hold_a_setter_past_its_timeout) {
    // Every read brings an unrelated message, never the confirmation. The time
    // is the test's: each message takes a millisecond to look at.
    connection_helper::clock::time_point now{};
    auto noisy = std::make_shared<scripted_connection>();
    noisy->respond = [](const std::string&) {
        strings out;
        // 3000 messages per read: at one test millisecond each, looking at all of them would take
        // 3000 ms.
        for (int i = 0; i < 3000; ++i) out.push_back("NOISE;");
        return out;
    };
    noisy->waited = [&now](std::uint64_t ms) { now += std::chrono::milliseconds(ms); };
    connection_helper h(noisy, [&now] { return now; });
    struct slow_noise : basic_command {
        using basic_command::basic_command;
        VSR verify_setter(std::string_view m) override {
            *now += std::chrono::milliseconds(1);
            return basic_command::verify_setter(m);
        }
        connection_helper::clock::time_point* now = nullptr;
    } c(2, "set", "Z1VOL", "-20", 100);
    c.now = &now;
    EXPECT_FALSE(h.execute(c));
    // Ending under 1000 ms shows the engine checks its 100 ms timeout between messages, not only
    // between reads.
    EXPECT_LT(now.time_since_epoch(), std::chrono::milliseconds(1000));
}

TEST_F(engine, a_getter_that_is_not_awaited_is_sent_once) {
    struct unawaited : basic_command {
        using basic_command::basic_command;
        vyk::command_message getter() const override {
            auto g = basic_command::getter();
            // With wait_for_reply false the getter is sent and the command succeeds without any
            // reply.
            g.wait_for_reply = false;
            return g;
        }
    } c(vyk::pure_query, 1, "fire and forget query", "IDS");
    EXPECT_TRUE(helper->execute(c));
    EXPECT_EQ(conn->sent, strings{"IDS?;"});
}

TEST_F(engine, rejected_and_silent_getters_fail) {
    // A refused getter fails in waitAndVerifyGetResult.
    conn->respond = [](const std::string&) { return strings{"!Z1VOL?;"}; };
    basic_command q(vyk::pure_query, 1, "q", "Z1VOL");
    EXPECT_FALSE(helper->execute(q));
    EXPECT_NE(logs.text().find("'waitAndVerifyGetResult' : Command failed (via getter)"), std::string::npos);

    conn->respond = [](const std::string&) { return strings{}; };
    conn->sent.clear();
    struct quick : basic_command {
        using basic_command::basic_command;
        vyk::command_message getter() const override {
            auto g = basic_command::getter();
            // 250 ms keeps the silent case short, while still leaving time for the getter to be
            // sent again.
            g.timeout_ms = 250;
            return g;
        }
    } silent(vyk::pure_query, 1, "q", "Z1VOL");
    EXPECT_FALSE(helper->execute(silent));
    EXPECT_GE(conn->sent.size(), 2u) << "a wait without reply sends the getter again";
}

TEST_F(engine, secret_commands_are_logged_redacted_and_sent_unchanged) {
    conn->respond = [](const std::string& s) { return strings{s}; };
    basic_command pass(0, "check passcode", "PASS", "4711", 300);
    // mark_secret() keeps 4711 out of every log line, while the messages on the wire still carry
    // it.
    pass.mark_secret();
    conn->respond = [](const std::string& s) { return s == "PASS?;" ? strings{"PASS4711;"} : strings{s}; };
    EXPECT_TRUE(helper->execute(pass));
    EXPECT_EQ(conn->sent, (strings{"PASS4711;", "PASS?;"}));
    EXPECT_EQ(logs.text().find("4711"), std::string::npos) << logs.text();
    EXPECT_NE(logs.text().find("RX: PASS<redacted>"), std::string::npos);
    EXPECT_NE(logs.text().find("TX: 'PASS<redacted>;'"), std::string::npos);
}

TEST_F(engine, a_late_passcode_reply_is_logged_redacted_whatever_command_is_pending) {
    basic_command pass(2, "check passcode", "PASS", "4711", 300);
    pass.mark_secret();
    struct late_reply {
        const char* message;
        const char* logged;
    };
    // Three late forms: the echo keeps its mnemonic in the log, while the two refusal forms are
    // redacted whole.
    for (const auto& r : {late_reply{"PASS4711", "RX: PASS<redacted>"}, late_reply{"!PASS4711", "RX: <redacted>"},
                          late_reply{"!EPASS4711", "RX: <redacted>"}}) {
        logs.clear();
        // The device acknowledges the passcode with its mnemonic; the echo comes late.
        conn->respond = [&](const std::string& s) {
            if (s == "PASS4711;") return strings{"PASS;"};
            // The late reply arrives during the next command, before its echo. It does not match
            // Z1VOL, so it is passed over but still logged redacted.
            if (s == "Z1VOL-20;") return strings{std::string(r.message) + ";", s};
            return strings{};
        };
        EXPECT_TRUE(helper->execute(pass));
        basic_command next(2, "set volume", "Z1VOL", "-20", 300);
        EXPECT_TRUE(helper->execute(next));
        EXPECT_EQ(logs.text().find("4711"), std::string::npos) << logs.text();
        EXPECT_NE(logs.text().find(r.logged), std::string::npos) << logs.text();
    }
}

TEST_F(engine, every_secret_mnemonic_the_engine_has_run_is_redacted_in_later_replies) {
    // A family's passcode property has a mnemonic of its own; "1" and the passcode is its value.
    basic_command passcode(2, "check passcode", "CPC", "14711", 300);
    passcode.mark_secret();
    conn->respond = [&](const std::string& s) {
        if (s == "CPC14711;") return strings{"CPC;"};
        // The passcode echo arrives while VOL is pending; CPC is still known as secret from the
        // earlier command.
        if (s == "VOL-20;") return strings{"CPC14711;", s};
        return strings{};
    };
    EXPECT_TRUE(helper->execute(passcode));
    basic_command next(2, "set volume", "VOL", "-20", 300);
    EXPECT_TRUE(helper->execute(next));
    EXPECT_EQ(logs.text().find("4711"), std::string::npos) << logs.text();
    EXPECT_NE(logs.text().find("RX: CPC<redacted>"), std::string::npos) << logs.text();
}

TEST_F(engine, a_generator_stops_at_the_first_failure_and_reports_progress) {
    // No register matches "C", so its setter is refused and the run stops there.
    std::map<std::string, std::string> regs{{"A", "0"}, {"B", "0"}, {"D", "0"}, {"E", "0"}};
    conn->respond = register_device(regs);
    vyk::basic_command_generator gen;
    for (const char* m : {"A", "B", "C", "D", "E"}) gen.add(basic_command(0, m, m, "1", 100));
    std::vector<std::pair<size_t, size_t>> progress;
    // The settings are the progress callback, retry and reconnect. The callback receives the
    // number of commands done and the total.
    const auto guard = helper->override_settings({[&](size_t d, size_t t) { progress.emplace_back(d, t); }, true, true});
    EXPECT_FALSE(helper->execute_internal(&gen));
    // Position 3 is just past C, the failed command; D and E never run.
    EXPECT_EQ(gen.position(), 3u);
    // Only finished commands report progress: A as 1 of 5 and B as 2 of 5, with nothing for C.
    EXPECT_EQ(progress, (std::vector<std::pair<size_t, size_t>>{{1, 5}, {2, 5}}));
    const auto sent = conn->sent.size();
    EXPECT_TRUE(helper->execute_internal(nullptr));
    vyk::basic_command_generator empty;
    EXPECT_TRUE(helper->execute_internal(&empty));
    EXPECT_EQ(conn->sent.size(), sent) << "null and empty generators send nothing";
}

TEST_F(engine, messages_queued_before_a_reconnect_never_reach_a_command_after_it) {
    // Two echoes and part of a third arrived on the old connection; one was consumed.
    conn->incoming = {"Z1VOL-20;Z1VOL-20;Z1V"};
    // read_message cuts at ";" and returns the message without it.
    ASSERT_EQ(helper->read_message(50), "Z1VOL-20");
    ASSERT_EQ(helper->received().count(), 1u);
    conn->open = false;
    // After the reconnect, the second echo and the partial one must not confirm the setter below,
    // which therefore fails at read.
    ASSERT_TRUE(helper->reconnect());
    // The new connection never acknowledges the setter.
    basic_command c(2, "set volume", "Z1VOL", "-20", 50);
    EXPECT_FALSE(helper->execute(c));
    EXPECT_NE(logs.text().find("'read' : Command failed (via setter)"), std::string::npos) << logs.text();
}

TEST_F(engine, retry_policy) {
    struct policy {
        bool retry, reconnect;
        int reconnects, closes, runs;
    };
    // With both flags, one reconnect and a second run. Retry alone reruns without reconnecting.
    // Reconnect alone closes the connection once and does not rerun. With neither, there is one
    // run and nothing else.
    for (const auto& p : {policy{true, true, 1, 0, 2}, policy{true, false, 0, 0, 2}, policy{false, true, 0, 1, 1},
                          policy{false, false, 0, 0, 1}}) {
        auto c = std::make_shared<scripted_connection>();
        int runs = 0;
        c->respond = [&](const std::string& s) {
            if (s == "A1;") ++runs;
            return strings{"!" + s};  // every setter is refused
        };
        connection_helper h(c);
        const auto guard = h.override_settings({{}, p.retry, p.reconnect});
        // add() returns the generator, so the filled temporary is moved into the heap copy.
        std::unique_ptr<vyk::command_generator> gen = std::make_unique<vyk::basic_command_generator>(
            std::move(vyk::basic_command_generator{}.add(basic_command(2, "a", "A", "1", 100))));
        EXPECT_FALSE(h.execute_with_retry(gen));
        EXPECT_EQ(c->reconnects, p.reconnects);
        EXPECT_EQ(c->closes, p.closes);
        EXPECT_EQ(runs, p.runs);
    }
}

TEST_F(engine, retry_reruns_the_generator_from_its_first_command_after_reconnecting) {
    bool broken = true;
    conn->respond = [&](const std::string& s) {
        // B is refused only until the reconnect clears broken.
        if (s == "B1;" && broken) return strings{"!B1;"};
        return strings{s};
    };
    std::unique_ptr<vyk::command_generator> gen = [] {
        auto g = vyk::make_basic_command_generator();
        g->add(2, "a", "A", "1").add(2, "b", "B", "1");
        return std::unique_ptr<vyk::command_generator>(std::move(g));
    }();
    conn->on_reconnect = [&] { broken = false; };
    EXPECT_TRUE(helper->execute_with_retry(gen));
    // No getter follows B's refusal, and the rerun starts again at A.
    EXPECT_EQ(conn->sent, (strings{"A1;", "A?;", "B1;", "A1;", "A?;", "B1;", "B?;"}));
    EXPECT_EQ(conn->reconnects, 1);
}

TEST_F(engine, a_closed_connection_is_reopened_first_and_a_failed_reopen_gives_false) {
    conn->open = false;
    // The connection is closed and its reconnect fails, so nothing runs and the engine reports
    // false.
    conn->fail_reconnect = true;
    std::unique_ptr<vyk::command_generator> gen = vyk::make_basic_command_generator();
    EXPECT_FALSE(helper->execute_with_retry(gen));
    // The number in brackets is 1 here, where the reconnect itself failed, and 3 below, where the
    // start commands fail.
    EXPECT_NE(logs.text().find("reconnect failed because reconnect_to_target failed (1)"), std::string::npos);
    conn->fail_reconnect = false;
    // Once the reconnect works, the same empty generator succeeds and leaves the connection open.
    EXPECT_TRUE(helper->execute_with_retry(gen));
    EXPECT_TRUE(conn->open);
}

TEST_F(engine, session_commands_run_on_set_and_on_reconnect_and_stop_commands_once) {
    conn->respond = [](const std::string& s) { return strings{s}; };
    auto start = vyk::make_basic_command_generator();
    start->add(2, "start", "ST", "1");
    auto stop = vyk::make_basic_command_generator();
    stop->add(2, "stop", "SP", "1");
    int progress_calls = 0;
    {  // the guard must not outlive the engine
        const auto guard = helper->override_settings({[&](size_t, size_t) { ++progress_calls; }, true, true});
        // On an open connection only the start commands run, and only once.
        EXPECT_TRUE(helper->set_session_commands(std::move(start), std::move(stop)));
        EXPECT_EQ(conn->sent, (strings{"ST1;", "ST?;"}));
        EXPECT_EQ(conn->reconnects, 0) << "an open connection only runs the start commands";

        conn->open = false;
        // Each reconnect runs the start commands again.
        EXPECT_TRUE(helper->reconnect());
        EXPECT_EQ(conn->sent, (strings{"ST1;", "ST?;", "ST1;", "ST?;"}));
        EXPECT_EQ(progress_calls, 0) << "start commands never report progress";
    }
    // Destroying the helper runs the stop commands once.
    helper.reset();
    EXPECT_EQ(conn->sent, (strings{"ST1;", "ST?;", "ST1;", "ST?;", "SP1;", "SP?;"}));
}

TEST_F(engine, reconnect_commands_run_before_the_start_commands_and_a_new_set_replaces_the_old) {
    conn->respond = [](const std::string& s) { return strings{s}; };
    auto unlock = vyk::make_basic_command_generator();
    unlock->add(2, "unlock", "UL", "1");
    // Reconnect commands are only stored here; they run on the next reconnect, before the start
    // commands.
    helper->set_reconnect_commands(std::move(unlock));
    auto start = vyk::make_basic_command_generator();
    start->add(2, "start", "ST", "1");
    ASSERT_TRUE(helper->set_session_commands(std::move(start), nullptr));
    conn->sent.clear();
    ASSERT_TRUE(helper->reconnect());
    EXPECT_EQ(conn->sent, (strings{"UL1;", "UL?;", "ST1;", "ST?;"}));

    auto other = vyk::make_basic_command_generator();
    other->add(2, "unlock", "UX", "2");
    // The new set replaces the old one, so UL is not sent any more.
    helper->set_reconnect_commands(std::move(other));
    conn->sent.clear();
    ASSERT_TRUE(helper->reconnect());
    EXPECT_EQ(conn->sent, (strings{"UX2;", "UX?;", "ST1;", "ST?;"}));
}

TEST_F(engine, set_session_commands_on_a_closed_connection_reconnects) {
    conn->respond = [](const std::string& s) { return strings{s}; };
    conn->open = false;
    auto start = vyk::make_basic_command_generator();
    start->add(2, "start", "ST", "1");
    // The closed connection is reconnected first, and the start commands run once within that
    // reconnect, not a second time after it.
    EXPECT_TRUE(helper->set_session_commands(std::move(start), nullptr));
    EXPECT_EQ(conn->reconnects, 1);
    EXPECT_EQ(conn->sent, (strings{"ST1;", "ST?;"}));
}

TEST_F(engine, run_stop_commands_forgets_them_so_destruction_runs_nothing_more) {
    conn->respond = [](const std::string& s) { return strings{s}; };
    auto stop = vyk::make_basic_command_generator();
    stop->add(2, "stop", "SP", "1");
    EXPECT_TRUE(helper->set_session_commands(nullptr, std::move(stop)));
    // run_stop_commands forgets the stop commands, so destroying the helper sends nothing more.
    EXPECT_TRUE(helper->run_stop_commands());
    helper.reset();
    EXPECT_EQ(conn->sent, (strings{"SP1;", "SP?;"}));
}

TEST_F(engine, run_stop_commands_without_stop_commands_still_forgets_the_start_commands) {
    conn->respond = [](const std::string& s) { return strings{s}; };
    auto start = vyk::make_basic_command_generator();
    start->add(2, "start", "ST", "1");
    EXPECT_TRUE(helper->set_session_commands(std::move(start), nullptr));
    EXPECT_TRUE(helper->run_stop_commands());
    conn->sent.clear();
    ASSERT_TRUE(helper->reconnect());
    // The start commands were forgotten as well, so a reconnect sends nothing.
    EXPECT_EQ(conn->sent, strings{});
}

TEST_F(engine, a_start_command_failure_during_reconnect_disconnects) {
    conn->respond = [](const std::string& s) { return strings{"!" + s}; };
    auto start = vyk::make_basic_command_generator();
    start->add(basic_command(2, "start", "ST", "1", 100));
    conn->open = false;
    // The start command is refused during the reconnect; the engine closes the connection and
    // reports false.
    EXPECT_FALSE(helper->set_session_commands(std::move(start), nullptr));
    EXPECT_EQ(conn->closes, 1);
    EXPECT_NE(logs.text().find("reconnect failed because start_cmds failed (3)"), std::string::npos);
}

TEST_F(engine, override_settings_guard_restores_the_previous_settings) {
    conn->respond = [](const std::string& s) { return strings{"!" + s}; };
    {
        // Retry and reconnect are off inside this scope, so the failure brings no reconnect.
        const auto guard = helper->override_settings({{}, false, false});
        std::unique_ptr<vyk::command_generator> gen = [] {
            auto g = vyk::make_basic_command_generator();
            g->add(2, "a", "A", "1");
            return std::unique_ptr<vyk::command_generator>(std::move(g));
        }();
        EXPECT_FALSE(helper->execute_with_retry(gen));
        EXPECT_EQ(conn->reconnects, 0);
    }
    std::unique_ptr<vyk::command_generator> gen = [] {
        auto g = vyk::make_basic_command_generator();
        g->add(2, "a", "A", "1");
        return std::unique_ptr<vyk::command_generator>(std::move(g));
    }();
    // Once the guard is gone, the earlier settings apply again and the failure brings one
    // reconnect.
    EXPECT_FALSE(helper->execute_with_retry(gen));
    EXPECT_EQ(conn->reconnects, 1) << "retry and reconnect are back on";
}

TEST_F(engine, an_out_of_range_verdict_is_a_logic_error) {
    struct broken : basic_command {
        using basic_command::basic_command;
        // 7 is no VSR value; the engine throws logic_error instead of taking it as a verdict.
        VSR verify_setter(std::string_view) override { return static_cast<VSR>(7); }
    } c(2, "b", "A", "1");
    conn->respond = [](const std::string& s) { return strings{s}; };
    EXPECT_THROW(helper->execute(c), std::logic_error);
}
