/*
 * Runs auto_meas_context_proc_impl against a demo processor shim preset with three settings. The
 * shim is reached through a connection_holder built on a demo_link, with the q4 profile looked up
 * by the shim's model name. make wires the procedure's error, cancel and result callbacks into
 * fixture fields, and the error callback then runs an answer chosen by the test on the procedure.
 * wait_for_the_end waits for a result or cancel, destroys the procedure and drains the dispatcher,
 * so callback data is read only after that. The tests cover a plain query, a network failure
 * answered with resume, session stop commands on both endings, and a cancel that interrupts a
 * connection wait.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "device/commands/command_generators.h"
#include "device/target_profile_manager.h"
#include "discovery/connection_holder.h"
#include "log_capture.h"
#include "model/speaker_profile.h"
#include "procedures/auto_meas_context_proc_impl.h"
#include "bounded_wait.h"
#include "procedures/demo_link.h"
#include "procedures/test_support.h"
#include "profiles/catalog.h"
#include "profiles/q4/q4_measurement_context.h"
#include "transport/demo/device_shim_kvrc11b.h"
#include "transport/fake_device.h"
#include "transport/network_device_connection.h"

// The measurement-context query against the demo processor with the q4
// profile, through the engine; the processor reports a current host.

using vyk::testing::happens_in_time;

namespace {

using context_err = vyk::auto_meas_context_proc::err_t;
namespace dac = vyk::mini_pals::discovery_and_connection;

// A network connection whose waits for data and for a connect last an hour,
// far beyond the tests' patience: only its hook ends one in a test's time. It
// tells which thread waits last.
class unhurried_connection final : public dac::network_device_connection {
public:
    // One hour, used both as the connection's timeout and as every read's timeout, so in a test
    // only the interruption hook can end a wait.
    static constexpr std::chrono::milliseconds wait = std::chrono::hours(1);

    // The hour is passed as milliseconds in an int: 3,600,000 fits easily.
    explicit unhurried_connection(const hdevice_descriptor_t& device)
        : network_device_connection(device, static_cast<int>(wait.count())) {}

    // The timeout argument is ignored in favour of wait. The calling thread is recorded first, so
    // the test can poll until that thread is asleep in the read.
    std::size_t read_interruptibly(char* buffer, std::size_t capacity, std::uint64_t,
                                   const dac::device_connection_interruption_hook& hook) override {
        waiter = ::gettid();
        return network_device_connection::read_interruptibly(buffer, capacity, wait.count(), hook);
    }
    // Records the thread before reconnecting, for the closed-connection case, which waits here and
    // not in a read.
    void reconnect(const dac::device_connection_interruption_hook& hook) override {
        waiter = ::gettid();
        network_device_connection::reconnect(hook);
    }

    // Kernel thread id of the last thread to enter a wait; 0 until the first wait begins.
    std::atomic<pid_t> waiter{0};
};

struct context_query : ::testing::Test {
    void SetUp() override {
        // Preset settings for the shim; the first test expects units read from GCDU and the
        // surrounds flag from SSSP18.
        shim = std::make_shared<vyk::device_shim::device_shim_kvrc11b>(
            "", std::istringstream(R"({"Z1POW": "1", "GCDU": "0", "SSSP18": "1"})"), true, false);
        link = std::make_shared<vyk::testing::demo_link>(shim, shim->describe(0));
        // The program catalog is installed before the lookup by model name, which must find a
        // profile for the ASSERT to pass.
        vyk::profiles::install_program_catalog();
        profile = vyk::target_profile_manager::lookup(shim->model_name());
        ASSERT_NE(profile, nullptr);
        holder = std::make_shared<vyk::connection_holder>(&dispatcher, vyk::property_container{},
                                                          vyk::connection_helper(link), profile, true);
    }
    // proc is reset while the holder, link and dispatcher it was given still exist.
    void TearDown() override { proc.reset(); }

    // The error callback records the code and then does what `answer` says.
    void make(std::function<void(vyk::auto_meas_context_proc&)> answer) {
        proc = std::make_unique<vyk::auto_meas_context_proc_impl>(
            holder,
            [this, answer](context_err code) {
                errors.push_back(code);
                // The answer runs from inside the error callback with the procedure itself, for
                // example to cancel it or to resume it.
                answer(*proc);
            },
            [this] { ++canceled; },
            [this](std::unique_ptr<vyk::measurement_context> c, std::string code) {
                // The result callback takes ownership of the context and the model code and counts
                // one result.
                context = std::move(c);
                model_code = std::move(code);
                ++results;
            });
    }
    void wait_for_the_end() {
        // Any result or cancel ends the wait. Destroying the procedure and then draining ensures
        // every posted callback has run before the fields are read.
        happens_in_time([&] { return results + canceled > 0; }, "the end of the query");
        vyk::testing::finishes_in_time([&] { proc.reset(); }, "the procedure's destruction");
        dispatcher.drain();
    }

    vyk::testing::counting_dispatcher dispatcher;
    std::shared_ptr<vyk::device_shim::device_shim_kvrc11b> shim;
    std::shared_ptr<vyk::testing::demo_link> link;
    const vyk::target_profile* profile = nullptr;
    std::shared_ptr<vyk::connection_holder> holder;
    std::unique_ptr<vyk::auto_meas_context_proc_impl> proc;

    // Written on the dispatcher thread, read after the drain.
    std::vector<context_err> errors;
    // Atomic because the test thread polls these while callbacks write them.
    std::atomic<int> results{0};
    std::atomic<int> canceled{0};
    std::unique_ptr<vyk::measurement_context> context;
    std::string model_code;
};

}  // namespace

TEST_F(context_query, posts_the_configuration_read_from_the_device_and_the_code_its_profile_is_registered_under) {
    // Any error cancels the procedure, so an error here would end without a result and fail the
    // first ASSERT.
    make([](vyk::auto_meas_context_proc& p) { p.cancel(); });
    proc->start();
    wait_for_the_end();
    ASSERT_EQ(results, 1);
    EXPECT_EQ(canceled, 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(model_code, shim->model_name());
    EXPECT_EQ(vyk::target_profile_manager::lookup(model_code), profile);
    ASSERT_NE(context, nullptr);
    // A reference dynamic_cast throws std::bad_cast if the context is not the q4 type.
    const auto& q4 = dynamic_cast<const vyk::q4_priv::kvr_q4_measurement_context&>(*context);
    EXPECT_EQ(q4.configuration().units, vyk::distance_units::imperial) << "read from GCDU";
    EXPECT_TRUE(q4.entry_at(vyk::speaker_profiles::profile_1()).surrounds) << "read from SSSP18";
    EXPECT_EQ(link->sent().back(), "GCDU?;") << "the configuration queries, nothing after them";
}

TEST_F(context_query, after_a_network_failure_and_the_users_retry_it_reconnects_and_posts_the_result_once) {
    vyk::testing::log_capture logs("UPLOAD");
    // The first IDS?; send fails and takes the link down. The error answer brings the link back
    // and resumes, so exactly one error and one result follow.
    link->fail_send = vyk::testing::fail_first("IDS?;");
    link->take_down_on_failure = true;
    make([this](vyk::auto_meas_context_proc& p) {
        link->down = false;
        p.resume();
    });
    proc->start();
    wait_for_the_end();
    EXPECT_EQ(errors, std::vector<context_err>{context_err::network});
    EXPECT_EQ(results, 1);
    EXPECT_EQ(canceled, 0);
    // The critical line is logged once, for the single failure.
    EXPECT_EQ(vyk::testing::lines_with(logs.text(), "Critical network error - couldn't query measurement context")
                  .size(),
              1u);
    // GCDU?; is sent only after the resume, once, so the failed attempt never reached it.
    EXPECT_EQ(link->times_sent("GCDU?;"), 1u) << "the query ran once the link was back";
    ASSERT_NE(context, nullptr);
}

// Another procedure may have left session commands installed; the query runs
// them however it ends, and drops them.
TEST_F(context_query, runs_the_stop_commands_installed_in_the_engine_however_it_ends) {
    struct ending {
        const char* name;
        bool link_fails;
        int results;
        int canceled;
    };
    // Two endings: a normal result, and a link failure whose error answer cancels.
    for (const ending& e : {ending{"with the result", false, 1, 0}, ending{"canceled at an error", true, 0, 1}}) {
        SCOPED_TRACE(e.name);
        // The fixture is shared across both cases, so the counters start again from zero.
        results = 0;
        canceled = 0;
        auto leave = std::make_unique<vyk::basic_command_generator>();
        leave->add_setter("leave", "Z1VYKMEN", "0");
        // Installs a session stop command whose setter sends Z1VYKMEN0; which the counts below
        // track.
        ASSERT_TRUE(holder->engine.set_session_commands(nullptr, std::move(leave)));
        if (e.link_fails) {
            link->fail_send = vyk::testing::fail_first("IDS?;");
            link->take_down_on_failure = true;
        }
        // The link recovers, but the user gives up.
        make([this](vyk::auto_meas_context_proc& p) {
            link->down = false;
            p.cancel();
        });
        // Counting from the value before this case keeps sends from the earlier case out of the
        // check.
        const auto before = link->times_sent("Z1VYKMEN0;");
        proc->start();
        wait_for_the_end();
        EXPECT_EQ(results, e.results);
        EXPECT_EQ(canceled, e.canceled);
        // The procedure ran the stop command exactly once, whichever way it ended.
        EXPECT_EQ(link->times_sent("Z1VYKMEN0;"), before + 1);
        // Running the stop commands again still succeeds but sends nothing, so the procedure
        // dropped them after running them.
        EXPECT_TRUE(holder->engine.run_stop_commands());
        EXPECT_EQ(link->times_sent("Z1VYKMEN0;"), before + 1) << "dropped after they ran";
        // Restores the link so the next case starts without failures.
        link->fail_send = nullptr;
        link->take_down_on_failure = false;
    }
}

// Over the network, with a device that has stopped answering: the user's
// cancel ends the wait at once instead of after the connection's or the
// command's own time.
TEST_F(context_query, a_cancel_ends_a_wait_for_a_device_that_never_answers_at_once) {
    // The fake device answers every command with an empty reply. The other listener supplies the
    // port for the reconnect case.
    vyk::test::fake_device silent({}, [](const std::string&) { return vyk::test::fake_device::reply{}; });
    vyk::test::full_listener unanswered;
    const struct {
        const char* name;
        std::uint16_t port;
        bool closed;
    } waits[] = {
        {"for a reply", silent.ready(), false},
        {"for a reconnect", unanswered.port(), true},
    };
    for (const auto& w : waits) {
        SCOPED_TRACE(w.name);
        ASSERT_NE(w.port, 0);
        hdevice_descriptor_t device;
        device.address = "127.0.0.1";
        device.port = w.port;
        // Each case gets a fresh connection and holder aimed at the local port, so the reconnect
        // case does not inherit an open socket.
        auto connection = std::make_shared<unhurried_connection>(device);
        holder = std::make_shared<vyk::connection_holder>(&dispatcher, vyk::property_container{},
                                                          vyk::connection_helper(connection), profile, true);
        // Disconnecting first makes the query go through reconnect, which the override times by
        // the hour as well.
        if (w.closed) holder->engine.disconnect();
        results = 0;
        canceled = 0;
        // An empty answer leaves any error unhandled; the test expects no error at all.
        make([](vyk::auto_meas_context_proc&) {});
        proc->start();
        // The worker blocks nowhere else once it came to the connection's wait.
        happens_in_time([&] { return vyk::testing::sleeps(connection->waiter.load()); }, "the device's wait");
        // The cancel must end the hour-long wait within the test's patience, giving one cancel and
        // no result.
        proc->cancel();
        happens_in_time([&] { return results + canceled > 0; }, "the end of the device's wait at the cancel");
        EXPECT_EQ(canceled, 1);
        EXPECT_EQ(results, 0);
        vyk::testing::finishes_in_time([&] { proc.reset(); }, "the procedure's destruction");
        dispatcher.drain();
        EXPECT_TRUE(errors.empty());
    }
}
