/*
 * Tests the network module's self-update manager by running its support check, update check and
 * download-and-install generators through the command engine, against a scripted connection that
 * answers from scripted_module. Most tests build the manager with an injected clock; the fixture's
 * clock moves now_ns on by a fixed step at each reading, so time limits are reached after a number
 * of polls that can be worked out. run records each progress pair the engine reports, and sent
 * counts how often a command text went out. Some tests override the engine settings with both
 * flags on instead, to check that a run again of the same generator restarts its waits and its
 * progress.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "profiles/harness/short_names.h"
#include "profiles/q4/q4.h"
#include "profiles/q4/q4_self_update.h"
#include "transport/connection_helper.h"
#include "transport/scripted_connection.h"

// The network module's self-update run by the command engine against a
// scripted module. The module's clock is the test's: every reading moves it
// on by a fixed step, so the time limits are reached after a known number of
// polls without waiting for them.

namespace {

using vyk::q4_priv::self_update_firmware_manager_nq7;
using vyk::test::strings;

// Answers the self-update queries; the state and percentage queries take
// their replies in turn and repeat the last one.
struct scripted_module {
    // These are the default replies; each test changes only the fields it needs.
    std::string version = "2.4.0";
    std::string first_time_setup = "0";
    std::string new_version = "2.5.0";
    std::deque<std::string> states{"0"};
    std::deque<std::string> percents{"0"};

    // The deque must not be empty. It pops only while more than one reply is left, so {"0", "1"}
    // answers 0, 1, 1, 1 and so on.
    static std::string take(std::deque<std::string>& replies) {
        std::string reply = replies.front();
        if (replies.size() > 1) replies.pop_front();
        return reply;
    }

    // Replies depend only on the exact command text; IDS is always answered with 00.99.
    strings operator()(const std::string& sent) {
        if (sent == "IDS?;") return {"IDS00.99;"};
        if (sent == "NMSVER?;") return {"NMSVER" + version + ";"};
        if (sent == "FTSC?;") return {"FTSC" + first_time_setup + ";"};
        if (sent == "FWNVER?;") return {"FWNVER" + new_version + ";"};
        if (sent == "FWSTAT?;") return {"FWSTAT" + take(states) + ";"};
        if (sent == "FWPERC?;") return {"FWPERC" + take(percents) + ";"};
        return {sent};  // the start commands are echoed, though nobody waits for it
    }
};

class self_update : public ::testing::Test {
protected:
    // Set in SetUp because the lambda captures this to reach the module member.
    void SetUp() override { connection->respond = [this](const std::string& sent) { return module(sent); }; }

    // Runs once, without retries, recording the progress the engine reports.
    bool run(std::unique_ptr<vyk::command_generator> generator) {
        const auto once = engine.override_settings(
            {[this](std::size_t done, std::size_t total) { progress.emplace_back(done, total); }, false, false});
        return engine.execute_with_retry(generator);
    }

    // Counts exact matches only, so "FWSTAT?;" and "FWSTAT1;" are told apart.
    int sent(const std::string& text) const {
        int n = 0;
        for (const auto& s : connection->sent) n += s == text ? 1 : 0;
        return n;
    }

    // A manager whose clock moves on by `step_ms` at each reading.
    self_update_firmware_manager_nq7 manager(std::int64_t step_ms = 1) {
        // With step_ms 1000 the first reading returns 1 s in nanoseconds, the next 2 s, and so on.
        // now_ns is shared by every manager made in one test, so time keeps rising across loop
        // iterations.
        return self_update_firmware_manager_nq7(vyk::version_t{2, 4, 0}, [this, step_ms] {
            now_ns += step_ms * 1'000'000;
            return now_ns;
        });
    }

    scripted_module module;
    std::shared_ptr<vyk::test::scripted_connection> connection = std::make_shared<vyk::test::scripted_connection>();
    vyk::connection_helper engine{connection};
    std::vector<std::pair<std::size_t, std::size_t>> progress;
    std::int64_t now_ns = 0;
};

// Returns the first q4 profile of that model type and throws if none matches, which gtest reports
// as a failure.
const vyk::kvr_q4_base& q4_of_type(int model_type) {
    for (const auto* p : vyk::q4_profiles()) {
        const auto& q4 = dynamic_cast<const vyk::kvr_q4_base&>(*p);
        if (q4.model_type() == model_type) return q4;
    }
    throw std::logic_error("no such model type");
}

}  // namespace

TEST_F(self_update, a_module_below_the_final_version_is_never_asked_about_first_time_setup) {
    const struct {
        int model_type;
        const char* version;
        const char* first_time_setup;
        bool asks_setup;
        bool supported;
    } cases[] = {
        {3, "2.3.9", "0", false, false},       {3, "2.4.0", "0", true, true},
        {3, "2.4.0", "1", true, false},        {0, "2.10.0", "0", true, true},
        {5, "1.3.1000090", "0", false, false}, {6, "1.3.1000091", "0", true, true},
        {5, "1.103.116", "1", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " on model type " + std::to_string(c.model_type));
        module.version = c.version;
        module.first_time_setup = c.first_time_setup;
        connection->sent.clear();
        // Each case gets a fresh manager from the profile, so no earlier result carries over.
        const auto m = q4_of_type(c.model_type).make_self_update_firmware_manager();
        ASSERT_TRUE(run(m->get_verify_supports_self_update()));
        // The version and host queries always come first; the setup query is added only when the
        // version passes.
        EXPECT_EQ(connection->sent, c.asks_setup ? (strings{"NMSVER?;", "IDS?;", "FTSC?;"})
                                                 : (strings{"NMSVER?;", "IDS?;"}));
        EXPECT_EQ(m->supports_self_update(), c.supported);
    }
}

TEST_F(self_update, malformed_version_or_setup_replies_fail_the_support_check) {
    for (const auto& [version, setup] : std::vector<std::pair<std::string, std::string>>{
             {"2.4", "0"}, {"2.4.0.1", "0"}, {"2.4.0 ", "0"}, {"v2.4.0", "0"}, {"2.4.0", "no"}, {"2.4.0", ""}}) {
        module.version = version;
        module.first_time_setup = setup;
        auto m = manager();
        EXPECT_FALSE(run(m.get_verify_supports_self_update())) << version << " / " << setup;
        EXPECT_FALSE(m.supports_self_update()) << version << " / " << setup;
    }
}

TEST_F(self_update, the_update_check_waits_for_the_module_to_pass_through_state_1) {
    // Polls read 0, 1, 1, 2. The wait needs to see state 1 and then a state other than 1, so the
    // fourth poll ends it.
    module.states = {"0", "1", "1", "2"};
    auto m = manager();
    ASSERT_TRUE(run(m.get_verify_supports_self_update()));
    ASSERT_TRUE(run(m.check_for_update_commands(false)));
    EXPECT_EQ(sent("FWSTAT?;"), 4) << "the fourth poll ends the wait";
    EXPECT_EQ(sent("FWCHECK0;"), 1);
    // The current version comes from NMSVER and the next one from FWNVER.
    const auto update = m.update_version();
    EXPECT_TRUE(update.available);
    EXPECT_EQ(update.current, "2.4.0");
    EXPECT_EQ(update.next, "2.5.0");
}

TEST_F(self_update, a_new_version_no_higher_than_the_current_one_is_no_update) {
    for (const char* next : {"2.4.0", "2.3.99", "1.9.9"}) {
        // The module passes through 1 to 0 so the check completes; then only the comparison of
        // versions decides. 2.3.99 counts as lower than 2.4.0.
        module.states = {"1", "0"};
        module.new_version = next;
        auto m = manager();
        ASSERT_TRUE(run(m.get_verify_supports_self_update()));
        ASSERT_TRUE(run(m.check_for_update_commands(true)));
        EXPECT_FALSE(m.update_version().available) << next;
        // The next version is still recorded even when it is no update.
        EXPECT_EQ(m.update_version().next, next);
    }
}

TEST_F(self_update, an_update_check_that_never_reaches_state_1_fails_after_10_seconds) {
    module.states = {"0"};
    // Each clock reading moves 1 s.
    auto m = manager(1000);
    EXPECT_FALSE(run(m.check_for_update_commands(true)));
    // Start at 1 s; polls at 2 s ... 12 s; the one at 11 s is exactly at the
    // limit and still repeats.
    EXPECT_EQ(sent("FWSTAT?;"), 11);
    // The new version is not asked for because the wait never finished.
    EXPECT_EQ(sent("FWNVER?;"), 0);
}

TEST_F(self_update, a_run_again_after_a_failed_check_waits_for_state_1_afresh) {
    // The first run sees state 1 but runs out of time; the engine's retry
    // starts the check again, and the module, not yet busy, reports state 0.
    module.states = {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "0", "1", "2"};
    auto m = manager(1000);
    // The empty callback and both flags on let the engine reconnect and run the generator again
    // after a failure.
    const auto once = engine.override_settings({{}, true, true});
    ASSERT_TRUE(engine.execute_with_retry(m.check_for_update_commands(true)));
    EXPECT_EQ(connection->reconnects, 1);
    EXPECT_EQ(sent("FWCHECK0;"), 2);
    // The first run takes the 11 state-1 replies; the second run takes 0, 1 and 2.
    EXPECT_EQ(sent("FWSTAT?;"), 14) << "11 polls in the failed run, then 0, 1 and 2";
}

TEST_F(self_update, update_states_above_5_and_malformed_versions_fail_the_check_at_once) {
    // The states tested are out of range, non-numeric, trailing junk and negative. With state 1, a
    // new version with two parts or an empty one also fails.
    const std::pair<const char*, const char*> cases[] = {{"6", "2.5.0"}, {"A", "2.5.0"}, {"1x", "2.5.0"},
                                                         {"-1", "2.5.0"}, {"1", "2.5"},   {"1", ""}};
    for (const auto& [state, next] : cases) {
        module.states = {state, "0"};
        module.new_version = next;
        connection->sent.clear();
        auto m = manager();
        EXPECT_FALSE(run(m.check_for_update_commands(true))) << state << " / " << next;
        EXPECT_FALSE(m.update_version().available);
    }
}

TEST_F(self_update, the_download_reports_the_modules_percentage_and_the_installation_waits_for_state_5) {
    // The states are consumed one per FWSTAT poll: 2 and 3 around the download, then 4 and 5 for
    // the installation.
    module.states = {"2", "3", "4", "5"};
    module.percents = {"0", "40", "100"};
    auto m = manager();
    ASSERT_TRUE(run(m.download_and_install_commands()));
    EXPECT_EQ(sent("FWDOWN0;"), 1);
    EXPECT_EQ(sent("FWPERC?;"), 3) << "the third poll ends the download";
    EXPECT_EQ(sent("FWINST;"), 1);
    EXPECT_EQ(sent("FWSTAT?;"), 4);
    EXPECT_EQ(connection->sent.back(), "IDS?;");

    std::vector<std::size_t> positions;
    for (const auto& [done, total] : progress) {
        EXPECT_EQ(total, 100u);
        // Repeated reports of the same position are folded, so only the changes are compared.
        if (positions.empty() || positions.back() != done) positions.push_back(done);
    }
    EXPECT_EQ(positions, (std::vector<std::size_t>{0, 40, 100}));
    EXPECT_EQ(m.info().percent_complete, 100);
}

TEST_F(self_update, a_download_that_does_not_reach_100_percent_in_5_minutes_fails_before_installing) {
    module.states = {"3"};
    module.percents = {"10", "99"};
    // Each clock reading moves 10 s; the percentages repeat 99 after 10.
    auto m = manager(10000);
    EXPECT_FALSE(run(m.download_and_install_commands()));
    // The download's wait starts at 30 s and its checks come at 40 s, 50 s
    // and so on; the one at 330 s is exactly at the limit and still repeats.
    EXPECT_EQ(sent("FWPERC?;"), 31);
    EXPECT_EQ(sent("FWINST;"), 0);
    EXPECT_EQ(progress.back().first, 99u);
}

TEST_F(self_update, a_download_run_again_after_a_failure_starts_its_progress_from_0) {
    module.states = {"3", "3", "5"};
    // The first run uses exactly the 31 replies of 99 and times out; the run again first reads
    // 100.
    module.percents.assign(31, "99");
    module.percents.push_back("100");
    auto m = manager(10000);
    const auto retrying = engine.override_settings(
        {[this](std::size_t done, std::size_t total) { progress.emplace_back(done, total); }, true, true});
    ASSERT_TRUE(engine.execute_with_retry(m.download_and_install_commands()));
    EXPECT_EQ(sent("FWDOWN0;"), 2);

    std::vector<std::size_t> positions;
    for (const auto& [done, total] : progress)
        if (positions.empty() || positions.back() != done) positions.push_back(done);
    // The second 0 shows that the run again restarted its progress rather than continuing from 99.
    EXPECT_EQ(positions, (std::vector<std::size_t>{0, 99, 0, 100}));
}

TEST_F(self_update, an_installation_state_of_a_is_rejected_at_once) {
    // The first poll reads 3 and the second reads A; the run fails at once on that reply, so
    // FWSTAT is the last text sent.
    module.states = {"3", "A"};
    module.percents = {"100"};
    auto m = manager();
    EXPECT_FALSE(run(m.download_and_install_commands()));
    EXPECT_EQ(connection->sent.back(), "FWSTAT?;");
    EXPECT_EQ(sent("FWSTAT?;"), 2);
}

TEST_F(self_update, malformed_percentages_fail_the_download) {
    // The replies are empty, contain a letter O or a percent sign, use an exponent, or exceed any
    // percentage.
    for (const char* percent : {"", "4O", "50%", "1e2", "99999999999"}) {
        module.states = {"3"};
        module.percents = {percent};
        auto m = manager();
        EXPECT_FALSE(run(m.download_and_install_commands())) << percent;
        EXPECT_EQ(m.info().percent_complete, 0) << percent;
    }
}

TEST_F(self_update, the_profiles_manager_keeps_real_time) {
    module.states = {"1", "2"};
    module.percents = {"100"};
    // This manager comes from the profile rather than the fixture's clock. The replies are chosen
    // so each wait ends after a poll or two.
    const auto m = q4_of_type(2).make_self_update_firmware_manager();
    ASSERT_TRUE(run(m->get_verify_supports_self_update()));
    EXPECT_TRUE(m->supports_self_update());
    ASSERT_TRUE(run(m->check_for_update_commands(true)));
    EXPECT_TRUE(m->update_version().available);
    // New states are set for the download because the update check used up its own.
    module.states = {"3", "5"};
    ASSERT_TRUE(run(m->download_and_install_commands()));
}
