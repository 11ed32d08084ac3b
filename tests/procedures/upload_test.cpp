/*
 * Drives the upload and removal procedures from start to end and checks what reached the device,
 * what was reported and which callbacks fired. `upload_fixture` connects a device shim through a
 * recording `demo_link` and a `connection_holder`. `make` builds one procedure whose callbacks
 * record into vectors guarded by `mutex`. `run_to_the_end` starts the procedure, waits for an end,
 * destroys it and drains the dispatcher, so every check afterwards reads settled state. Tests that
 * loop over cases call `TearDown` and `SetUp` themselves, giving each case a fresh connection and
 * empty records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "device/commands/command_generators.h"
#include "device/context_fixture.h"
#include "device/profile_fixture.h"
#include "device/target_profile_manager.h"
#include "discovery/connection_holder.h"
#include "file_management/project_record.h"
#include "log_capture.h"
#include "bounded_wait.h"
#include "procedures/demo_link.h"
#include "procedures/synthetic_project.h"
#include "procedures/test_support.h"
#include "procedures/upload_proc.h"
#include "profiles/catalog.h"
#include "runtime/worker_threadpool.h"
#include "transport/demo/device_shim_kvrc11b.h"
#include "transport/fake_device.h"
#include "transport/network_device_connection.h"

// The upload and the removal against the demo processor, through the engine.
// Most tests give the processor a profile of plain commands, so that what the
// procedures do around them shows; the q4 profile's own commands follow at the
// end.

using strings = std::vector<std::string>;

namespace {

using upload_err = vyk::upload_proc::err_t;
using progress_list = std::vector<std::pair<std::size_t, std::size_t>>;

// Five keys give five step commands; this count is the total in `all_five`.
const strings step_keys{"TSTA", "TSTB", "TSTC", "TSTD", "TSTE"};

// One setter per key, in the order of `step_keys`, so the device receives TSTA first and TSTE
// last.
std::unique_ptr<vyk::command_generator> set_steps(const std::string& value) {
    auto g = std::make_unique<vyk::basic_command_generator>();
    for (const auto& key : step_keys) g->add_setter("step " + key, key, value);
    return g;
}

// Measurement mode is one switch; the upload sets five values to 1, the
// removal sets them back to 0.
class plain_profile final : public vyk::testing::fixture_profile {
public:
    plain_profile() : fixture_profile(3, "TVP-E7", "TVP-E7") {}

    // The second flag and the context are ignored. Entering reaches the link as "Z1VYKMEN1;" and
    // leaving as "Z1VYKMEN0;".
    std::unique_ptr<vyk::command_generator> measurement_mode_commands(bool enter, bool, const vyk::measurement_context*) const override {
        auto g = std::make_unique<vyk::basic_command_generator>();
        g->add_setter(enter ? "enter" : "leave", "Z1VYKMEN", enter ? "1" : "0");
        return g;
    }
    std::unique_ptr<vyk::command_generator> upload_commands(const vyk::measurement_context&,
                                                            const vyk::upload_request& request) const override {
        // The name and units are recorded before a refusal throws, so even a refused upload shows
        // what the profile was asked to format.
        std::lock_guard lock(mutex);
        uploaded_name = request.correction_name;
        uploaded_units = request.distance_unit_key;
        // The message of the thrown exception is the reason the tests expect in `reasons` and in
        // the log.
        if (refusal) throw std::invalid_argument(refusal);
        return set_steps("1");
    }
    std::unique_ptr<vyk::command_generator> erase_commands() const override {
        if (refusal) throw std::invalid_argument(refusal);
        return set_steps("0");
    }

    // When set, the family refuses the data with this reason.
    const char* refusal = nullptr;
    // These are mutable because the const overrides write them. `uploaded_units` stays -1 until an
    // upload asks for commands.
    mutable std::mutex mutex;
    mutable std::string uploaded_name;
    mutable int uploaded_units = -1;
};

enum class task { upload, removal };

struct upload_fixture : ::testing::Test {
    // Clears every record and zeroes `posts`, so that counts and lists cover only the task that
    // follows. `settings` gives the shim its starting register values.
    void connect(const vyk::target_profile* profile, const std::string& settings) {
        errors.clear();
        reasons.clear();
        reports.clear();
        completed = 0;
        canceled = 0;
        dispatcher.posts = 0;
        on_progress = nullptr;
        shim = std::make_shared<vyk::device_shim::device_shim_kvrc11b>("", std::istringstream(settings), true, false);
        link = std::make_shared<vyk::testing::demo_link>(shim, shim->describe(0));
        holder = std::make_shared<vyk::connection_holder>(&dispatcher, vyk::property_container{},
                                                          vyk::connection_helper(link), profile, true);
    }
    // The procedure is destroyed first, while the holder and link it uses still exist.
    void TearDown() override { proc.reset(); }

    // The error callback records the code, then does what `answer` says.
    void make(task t, std::function<void(vyk::upload_proc&)> answer = nullptr) {
        // `proc` is read through `this` when the error arrives, so the answer acts on the current
        // procedure. The answer runs after the lock is released, so a resume or cancel does not
        // hold `mutex`.
        auto error = [this, answer](upload_err code, const std::string& reason) {
            {
                std::lock_guard lock(mutex);
                errors.push_back(code);
                reasons.push_back(reason);
            }
            if (answer) answer(*proc);
        };
        auto progress = [this](std::size_t done, std::size_t total) {
            {
                std::lock_guard lock(mutex);
                reports.emplace_back(done, total);
            }
            // Runs on the worker after the report is recorded, so a cancel issued here lands
            // between two step commands.
            if (on_progress) on_progress(done);
        };
        if (t == task::upload) {
            proc = vyk::make_upload_proc(holder, "Living Room", &project, error, [this] { ++canceled; },
                                         [this] { ++completed; }, progress);
        } else {
            proc = vyk::make_erase_vyk_proc(holder, error, [this] { ++canceled; }, [this] { ++completed; }, progress);
        }
    }
    void run_to_the_end() {
        proc->start();
        // The q4 entry into measurement mode alone waits 5 s, a reconnect
        // enters it again, and a sanitizer build is slow.
        const auto ended = [&] {
            std::lock_guard lock(mutex);
            return completed + canceled > 0 ||
                   std::find(errors.begin(), errors.end(), upload_err::refused) != errors.end();
        };
        if (!vyk::testing::eventually(ended, 3 * vyk::testing::patience)) {
            vyk::testing::give_up("the end of the task");
        }
        // Destruction must finish in time; the drain then delivers everything the worker posted
        // before any check reads the records.
        vyk::testing::finishes_in_time([&] { proc.reset(); }, "the procedure's destruction");
        dispatcher.drain();
    }
    progress_list progress() {
        std::lock_guard lock(mutex);
        return reports;
    }
    // Queries carry '?', as in "Z1VYKMEN?;", so dropping them leaves only setters.
    strings setters_sent() {
        strings setters;
        for (const auto& text : link->sent()) {
            if (text.find('?') == std::string::npos) setters.push_back(text);
        }
        return setters;
    }

    vyk::testing::counting_dispatcher dispatcher;
    std::shared_ptr<vyk::device_shim::device_shim_kvrc11b> shim;
    std::shared_ptr<vyk::testing::demo_link> link;
    std::shared_ptr<vyk::connection_holder> holder;
    vyk::file project;
    std::unique_ptr<vyk::upload_proc> proc;

    std::mutex mutex;
    std::vector<upload_err> errors;
    strings reasons;
    progress_list reports;
    std::atomic<int> completed{0};
    std::atomic<int> canceled{0};
    // Runs on the worker after each progress report.
    std::function<void(std::size_t)> on_progress;
};

struct plain_upload : upload_fixture {
    void SetUp() override {
        // The device is on and each step register starts empty.
        connect(&profile, R"({"Z1POW": "1", "TSTA": "", "TSTB": "", "TSTC": "", "TSTD": "", "TSTE": ""})");
        project.measurement_metadata.context = std::make_unique<vyk::testing::plan_context>();
        project.distance_units = vyk::distance_units::metric;
    }
    plain_profile profile;
};

// One report per step command as (done, total); entering and leaving measurement mode add none.
const progress_list all_five{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}};

// `bracketed("1")` gives "Z1VYKMEN1;", "TSTA1;" to "TSTE1;", then "Z1VYKMEN0;": seven texts.
strings bracketed(const std::string& value) {
    strings expected{"Z1VYKMEN1;"};
    for (const auto& key : step_keys) expected.push_back(key + value + ";");
    expected.push_back("Z1VYKMEN0;");
    return expected;
}

struct task_case {
    const char* name;
    task kind;
    const char* value;
    const char* category;
    const char* completed_text;
};
// `category` names the captured log and `completed_text` is the line it must hold exactly once.
const task_case both_tasks[] = {
    {"upload", task::upload, "1", "UPLOAD", "Upload completed"},
    {"removal", task::removal, "0", "ERASE_VYK", "VYK erase completed"},
};

}  // namespace

TEST_F(plain_upload, runs_its_commands_inside_measurement_mode_reporting_each_and_leaves_it_exactly_once) {
    for (const auto& c : both_tasks) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        vyk::testing::log_capture logs(c.category);
        make(c.kind);
        run_to_the_end();
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(canceled, 0);
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(progress(), all_five) << "the entering and leaving commands report nothing";
        EXPECT_EQ(setters_sent(), bracketed(c.value));
        EXPECT_EQ(vyk::testing::lines_with(logs.text(), c.completed_text).size(), 1u);
        // A successful task posts only its completed callback to the dispatcher.
        EXPECT_EQ(dispatcher.posts, 1) << "the completed callback only";
    }
    // The profile's mutex guards the fields its override wrote on the worker.
    std::lock_guard lock(profile.mutex);
    EXPECT_EQ(profile.uploaded_name, "Living Room");
    EXPECT_EQ(profile.uploaded_units, 1) << "the project's distance units";
}

TEST_F(plain_upload, a_cancel_during_the_upload_lands_before_the_next_command_and_measurement_mode_is_left) {
    make(task::upload);
    on_progress = [this](std::size_t done) {
        if (done == 2) proc->cancel();
    };
    run_to_the_end();
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(completed, 0);
    // The cancel came after the check that follows the second command: the
    // third runs, unreported, and nothing after it.
    EXPECT_EQ(progress(), (progress_list{{1, 5}, {2, 5}}));
    // "TSTC1;" is sent but never reported, and no later step command follows it.
    EXPECT_EQ(setters_sent(), (strings{"Z1VYKMEN1;", "TSTA1;", "TSTB1;", "TSTC1;", "Z1VYKMEN0;"}));
}

TEST_F(plain_upload, a_cancel_during_the_removal_lets_its_commands_finish_and_lands_at_the_success_step) {
    make(task::removal);
    on_progress = [this](std::size_t done) {
        if (done == 2) proc->cancel();
    };
    run_to_the_end();
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(completed, 0);
    // The removal ignores the cancel until its commands are done: all five report, then the
    // canceled callback fires.
    EXPECT_EQ(progress(), all_five);
    EXPECT_EQ(setters_sent(), bracketed("0")) << "left by the exit guard";
}

// Over a connection whose waits a cancel can end: the removal still runs
// each of its commands to the end, however long the device takes to answer.
TEST_F(plain_upload, a_cancel_cuts_no_removal_command_short_over_a_connection_it_could_interrupt) {
    // `registers` is the fake device's live state; its echo writes each setter into it, so the
    // checks below read what the device holds.
    std::map<std::string, std::string> registers{{"Z1VYKMEN", "0"}, {"TSTA", ""}, {"TSTB", ""},
                                                 {"TSTC", ""},     {"TSTD", ""}, {"TSTE", ""}};
    vyk::test::fake_device device({}, [echo = vyk::test::fake_device::registers(registers)](const std::string& c) {
        // The 200 ms answer to TSTC0 leaves the cancel time to arrive while the command is still
        // waiting.
        if (c == "TSTC0") std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return echo(c);
    });
    hdevice_descriptor_t address;
    address.address = "127.0.0.1";
    address.port = device.ready();
    ASSERT_NE(address.port, 0);
    holder = std::make_shared<vyk::connection_holder>(
        &dispatcher, vyk::property_container{},
        vyk::connection_helper(std::make_shared<vyk::mini_pals::discovery_and_connection::network_device_connection>(address)),
        &profile, true);
    make(task::removal);
    on_progress = [this](std::size_t done) {
        if (done == 2) proc->cancel();
    };
    run_to_the_end();
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(progress(), all_five);
    for (const auto& key : step_keys) EXPECT_EQ(registers[key], "0") << key;
    EXPECT_EQ(registers["Z1VYKMEN"], "0") << "measurement mode left";
}

TEST_F(plain_upload, a_failed_leave_is_sent_once_more_and_the_task_still_completes) {
    for (const auto& c : both_tasks) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        vyk::testing::log_capture logs(c.category);
        // `fail_first` fails only the first send of that text, so the second leave goes through.
        link->fail_send = vyk::testing::fail_first("Z1VYKMEN0;");
        make(c.kind);
        run_to_the_end();
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(canceled, 0);
        EXPECT_TRUE(errors.empty()) << "not a question to the user";
        EXPECT_EQ(setters_sent(), bracketed(c.value)) << "the failed leave is not recorded, the second one is";
        // After the leave, the switch is read back with a query.
        EXPECT_EQ(link->sent().back(), "Z1VYKMEN?;");
        EXPECT_EQ(vyk::testing::lines_with(logs.text(), "Couldn't leave measurement mode; sending").size(), 1u);
    }
}

TEST_F(plain_upload, a_cancel_while_the_leave_fails_still_sends_the_leaving_commands_once_more) {
    vyk::testing::log_capture logs("UPLOAD");
    // The cancel arrives at the same moment as the failed leave.
    link->fail_send = [this, fail = vyk::testing::fail_first("Z1VYKMEN0;")](const std::string& sent) mutable {
        const bool failing = fail(sent);
        if (failing) proc->cancel();
        return failing;
    };
    make(task::upload);
    run_to_the_end();
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(setters_sent(), bracketed("1")) << "the failed leave is not recorded, the second one is";
    EXPECT_EQ(vyk::testing::lines_with(logs.text(), "Couldn't leave measurement mode; sending").size(), 1u);
}

TEST_F(plain_upload, a_network_failure_waits_for_the_users_retry_reconnects_and_repeats_the_step) {
    struct failure {
        const char* name;
        const char* failing_send;
        const char* log_text;
        progress_list progress;
    };
    // A failure on entering happens before any step reports, so the retry yields a plain
    // `all_five`. A failure at TSTC1 leaves (1,5) and (2,5) reported, then the retry starts again
    // from 1.
    const failure failures[] = {
        {"entering measurement mode", "Z1VYKMEN1;", "Critical network error - couldn't prepare for upload", all_five},
        {"in the middle of the upload", "TSTC1;", "Critical network error - couldn't send upload commands to target",
         {{1, 5}, {2, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        vyk::testing::log_capture logs("UPLOAD");
        link->fail_send = vyk::testing::fail_first(f.failing_send);
        // The failed send takes the link down, so the engine's own reconnect fails as well and the
        // procedure turns to the user.
        link->take_down_on_failure = true;
        std::atomic<bool> down_when_asked{false};
        make(task::upload, [&](vyk::upload_proc& p) {
            // Records whether the link was still down when the user was asked, then restores it
            // before resuming.
            down_when_asked = link->down.load();
            link->down = false;
            p.resume();
        });
        run_to_the_end();
        EXPECT_EQ(errors, std::vector<upload_err>{upload_err::network});
        EXPECT_TRUE(down_when_asked) << "the engine's own reconnect failed first";
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(progress(), f.progress);
        // Measurement mode is entered once before the failure and once more after the reconnect.
        EXPECT_EQ(link->times_sent("Z1VYKMEN1;"), 2u) << "measurement mode entered again after the reconnect";
        EXPECT_EQ(link->times_sent("TSTE1;"), 1u);
        EXPECT_EQ(setters_sent().back(), "Z1VYKMEN0;");
        EXPECT_EQ(vyk::testing::lines_with(logs.text(), f.log_text).size(), 1u);
    }
}

TEST_F(plain_upload, a_project_without_a_configuration_is_refused_before_anything_is_sent) {
    // With no context the upload is refused with a fixed reason, before anything is sent.
    project.measurement_metadata.context.reset();
    make(task::upload);
    run_to_the_end();
    EXPECT_EQ(errors, std::vector<upload_err>{upload_err::refused});
    EXPECT_EQ(reasons, strings{"the project has no measurement configuration to upload"});
    EXPECT_EQ(canceled, 0);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(link->sent().empty());
}

// A family that cannot format the data refuses it before the device is put
// into measurement mode; the user is told why, and nothing waits for an answer.
TEST_F(plain_upload, data_the_family_refuses_is_reported_with_its_reason_and_the_device_is_left_alone) {
    for (const auto& c : both_tasks) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        vyk::testing::log_capture logs(c.category);
        profile.refusal = "too many filters for this device";
        make(c.kind);
        run_to_the_end();
        EXPECT_EQ(errors, std::vector<upload_err>{upload_err::refused});
        EXPECT_EQ(reasons, strings{"too many filters for this device"});
        EXPECT_EQ(canceled, 0) << "not the cancel path";
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(link->sent().empty()) << "measurement mode was never entered";
        EXPECT_EQ(vyk::testing::lines_with(logs.text(), "too many filters for this device").size(), 1u);
    }
}

namespace {

// The q4 profile's own commands. The processor reports that it is on, so
// entering measurement mode skips the power-on wait; its settling wait is real.
struct q4_upload : upload_fixture {
    // No connection is made here; each test connects with its own settings.
    void SetUp() override {
        vyk::profiles::install_program_catalog();
        profile = vyk::target_profile_manager::lookup("TVP-E7");
        ASSERT_NE(profile, nullptr);
    }

    // Queries each mnemonic once and returns the answers in the order given.
    strings reported(const strings& mnemonics) {
        auto g = std::make_unique<vyk::basic_command_generator>();
        for (const auto& m : mnemonics) g->add_query(1, "query " + m, m);
        std::unique_ptr<vyk::command_generator> owned = std::move(g);
        EXPECT_TRUE(holder->engine.execute_with_retry(owned));
        strings values;
        owned->rewind();
        while (owned->has_next()) values.emplace_back(owned->next().result());
        return values;
    }

    void calculate_project() {
        vyk::testing::calculate_synthetic_project(project, *profile, holder->engine, pool, calculation_log);
    }

    const vyk::target_profile* profile = nullptr;
    vyk::worker_threadpool pool{vyk::worker_threadpool_config{4, std::chrono::seconds(30)}};
    vyk::logger_handle calculation_log{"upload_test"};
};

}  // namespace

TEST_F(q4_upload, a_calculated_project_reaches_the_processor_and_its_progress_starts_again_after_a_retry) {
    connect(profile, R"({"Z1POW": "1", "Z1VYKNAM": "Old", "Z1VYKVAL": "0"})");
    calculate_project();
    // The link drops at the fiftieth program block, and the engine's own
    // reconnect fails too.
    link->fail_send = [blocks = 0](const std::string& text) mutable {
        // Only texts starting with "PRGB0" advance the count, because `&&` stops at the first
        // test; the fiftieth such block fails.
        return text.starts_with("PRGB0") && ++blocks == 50;
    };
    link->take_down_on_failure = true;
    make(task::upload, [this](vyk::upload_proc& p) {
        link->down = false;
        p.resume();
    });
    run_to_the_end();
    ASSERT_EQ(completed, 1);
    EXPECT_EQ(errors, std::vector<upload_err>{upload_err::network});

    const auto reports = progress();
    ASSERT_FALSE(reports.empty());
    // Every report must share the final total, and each `done` must be the previous one plus one.
    // A break is allowed only as a return to 1, and exactly one is expected.
    const std::size_t total = reports.back().second;
    std::size_t restarts = 0;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].second, total);
        const std::size_t expected = i == 0 ? 1 : reports[i - 1].first + 1;
        if (reports[i].first != expected) {
            EXPECT_EQ(reports[i].first, 1u) << "only back to the first command";
            ++restarts;
        }
    }
    EXPECT_EQ(restarts, 1u);
    EXPECT_EQ(reports.back().first, total);
    EXPECT_GT(total, 512u) << "the coefficient image alone takes 513 blocks";

    EXPECT_EQ(link->times_sent("CTRL01;"), 2u) << "measurement mode entered again after the reconnect";
    EXPECT_EQ(link->times_sent("CTRL00;"), 1u) << "and left once";
    // The stored correction is valid, carries the upload's name, and measurement mode is off.
    EXPECT_EQ(reported({"Z1VYKVAL", "Z1VYKNAM", "CTRL0"}), (strings{"1", "Living Room", "0"}));
}

TEST_F(q4_upload, the_correction_stored_on_the_processor_is_removed) {
    connect(profile, R"({"Z1POW": "1", "Z1VYKNAM": "Old", "Z1VYKVAL": "1", "Z1VYKUPL": "01/02/24 10.30"})");
    make(task::removal);
    run_to_the_end();
    ASSERT_EQ(completed, 1);
    EXPECT_TRUE(errors.empty());
    const auto reports = progress();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().first, reports.back().second);
    // The removal clears the valid flag, the upload field and the name, and leaves measurement
    // mode off.
    EXPECT_EQ(reported({"Z1VYKVAL", "Z1VYKUPL", "Z1VYKNAM", "CTRL0"}), (strings{"0", "", "", "0"}));
}
