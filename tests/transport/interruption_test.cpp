// A device that never answers must not hold a cancel for the length of a
// timeout: the waits of the network transport and of the engine end as soon
// as the interruption hook asks, while the stop commands still run to the end.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "device/commands/basic_command.h"
#include "device/commands/command_generators.h"
#include "device/commands/command_kinds.h"
#include "fake_device.h"
#include "transport/interrupter.h"
#include "transport/connection_helper.h"
#include "transport/network_device_connection.h"
#include "transport/network_device_finder.h"
#include "transport/scripted_connection.h"

using namespace vyk::mini_pals::discovery_and_connection;
using vyk::test::fake_device;
using vyk::test::loopback;
using vyk::test::full_listener;
using vyk::testing::an_hour_ms;
using vyk::testing::end_of_interrupted_wait;
using vyk::testing::interrupter;
using vyk::testing::stopped;

namespace {

fake_device::handler silent() {
    return [](const std::string&) { return fake_device::reply{}; };
}

}  // namespace

TEST(interruption, a_reconnect_nobody_answers_ends_when_the_hook_asks) {
    full_listener listener;
    ASSERT_NE(listener.port(), 0);
    network_device_connection c(loopback(listener.port()), an_hour_ms);  // takes the one place
    interrupter cancel;
    EXPECT_EQ(end_of_interrupted_wait(cancel, [&] { c.reconnect(cancel.hook()); }), "stopped");
    EXPECT_TRUE(c.is_open()) << "the connection it had stays";
}

TEST(interruption, a_connect_nobody_answers_ends_when_the_hook_asks) {
    full_listener listener;
    ASSERT_NE(listener.port(), 0);
    network_device_connection first(loopback(listener.port()));  // takes the one place
    interrupter cancel;
    const auto connect = [&] { const network_device_connection c(loopback(listener.port()), cancel.hook(), an_hour_ms); };
    EXPECT_EQ(end_of_interrupted_wait(cancel, connect), "stopped");
}

// The finder's connect is the connection's above, with the hook handed on: a
// cancel that came before it ends it at once, as the connection's own install
// of the hook raises. (Its wait is the fixed one of a connect; had the hook
// not been handed on, the connect would run into that wait's end and fail.)
TEST(interruption, a_connect_through_the_finder_goes_through_the_hook) {
    full_listener listener;
    ASSERT_NE(listener.port(), 0);
    network_device_connection first(loopback(listener.port()));  // takes the one place
    network_device_finder finder(1);
    interrupter cancel;
    cancel.interrupt();
    EXPECT_THROW(finder.connect_interruptibly(loopback(listener.port()), cancel.hook()), stopped);
}

TEST(interruption, a_read_from_a_device_that_never_answers_ends_when_the_hook_asks) {
    fake_device device({}, silent());
    network_device_connection c(loopback(device.ready()));
    interrupter cancel;
    char buffer[64];
    EXPECT_EQ(end_of_interrupted_wait(
                  cancel, [&] { c.read_interruptibly(buffer, sizeof buffer, an_hour_ms, cancel.hook()); }),
              "stopped");
}

TEST(interruption, the_engines_waits_end_when_the_hook_asks) {
    fake_device silent_device({}, silent());
    const struct {
        const char* name;
        std::function<std::shared_ptr<device_connection>()> connect;
        std::function<bool(vyk::connection_helper&)> run;
    } cases[] = {
        {"a reply that never comes",
         [&] { return std::make_shared<network_device_connection>(loopback(silent_device.ready())); },
         [](vyk::connection_helper& engine) {
             vyk::basic_command c(1, "set volume", "Z1VOL", "-20", an_hour_ms);
             return engine.execute(c);
         }},
        // The device answers at once, so that the engine waits nowhere but
        // in the time the command gives it.
        {"the time a command gives the device",
         [] {
             auto device = std::make_shared<vyk::test::scripted_connection>();
             device->respond = [](const std::string& sent) -> std::vector<std::string> {
                 if (sent == "IDS?;") return {"IDS1;"};
                 return {};
             };
             return device;
         },
         [](vyk::connection_helper& engine) {
             vyk::sleep_command c(1, "wait for power on", "IDS", an_hour_ms);
             return engine.execute(c);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        interrupter cancel;  // outlives the engine, which holds its hook
        vyk::connection_helper engine(c.connect());
        engine.set_interruption_hook(cancel.hook());
        EXPECT_EQ(end_of_interrupted_wait(cancel, [&] { c.run(engine); }), "stopped");
        engine.set_interruption_hook({});
    }
}

TEST(interruption, an_engine_reconnect_nobody_answers_ends_when_the_hook_asks) {
    full_listener listener;
    ASSERT_NE(listener.port(), 0);
    interrupter cancel;  // outlives the engine, which holds its hook
    vyk::connection_helper engine(std::make_shared<network_device_connection>(loopback(listener.port()), an_hour_ms));
    engine.set_interruption_hook(cancel.hook());
    EXPECT_EQ(end_of_interrupted_wait(cancel, [&] { engine.reconnect(); }), "stopped");
    engine.set_interruption_hook({});
}

// However the task ended, the stop commands bring the device back.
TEST(interruption, the_stop_commands_run_to_their_end_after_an_interruption) {
    std::map<std::string, std::string> registers{{"Z1VYKMEN", "1"}};
    fake_device device({}, fake_device::registers(registers));
    interrupter cancel;  // outlives the engine, which holds its hook
    vyk::connection_helper engine(std::make_shared<network_device_connection>(loopback(device.ready())));
    auto leave = std::make_unique<vyk::basic_command_generator>();
    leave->add_setter("leave", "Z1VYKMEN", "0");
    ASSERT_TRUE(engine.set_session_commands(nullptr, std::move(leave)));
    engine.set_interruption_hook(cancel.hook());
    cancel.interrupt();
    bool left = false;
    EXPECT_NO_THROW(left = engine.run_stop_commands());
    engine.set_interruption_hook({});
    EXPECT_TRUE(left);
    EXPECT_EQ(registers["Z1VYKMEN"], "0");
}

// A wait of seconds (a device settling after its power-on) must not look like
// a standstill: while the observer is installed, the wait is told in steps.
TEST(interruption, a_commands_fixed_wait_is_told_to_the_wait_observer_step_by_step) {
    std::map<std::string, std::string> registers{{"IDS", "1"}};
    fake_device device({}, fake_device::registers(registers));
    vyk::connection_helper engine(std::make_shared<network_device_connection>(loopback(device.ready())));
    std::vector<std::pair<long long, long long>> told;
    {
        const auto observing = engine.report_waits([&](std::chrono::milliseconds waited, std::chrono::milliseconds whole) {
            told.emplace_back(waited.count(), whole.count());
        });
        vyk::sleep_command c(1, "wait for the device to settle", "IDS", 600);
        ASSERT_TRUE(engine.execute(c));
    }
    EXPECT_EQ(told, (std::vector<std::pair<long long, long long>>{{250, 600}, {500, 600}, {600, 600}}));
    vyk::sleep_command again(1, "wait for the device to settle", "IDS", 300);
    ASSERT_TRUE(engine.execute(again));
    EXPECT_EQ(told.size(), 3u) << "nothing is told once the observer's guard is gone";
}
