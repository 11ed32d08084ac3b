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

using namespace vyk::mini_pals::discovery_and_connection;
using vyk::test::fake_device;
using vyk::test::loopback;
using vyk::test::full_listener;
using vyk::testing::interrupter;
using vyk::testing::stopped;
using namespace std::chrono_literals;

namespace {

// Every wait here would last 5 s: ended by the hook, it is over well within 2 s.
void ends_when_interrupted(const std::function<void()>& wait) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(wait(), stopped);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

fake_device::handler silent() {
    return [](const std::string&) { return fake_device::reply{}; };
}

}  // namespace

TEST(interruption, a_reconnect_nobody_answers_ends_when_the_hook_asks) {
    full_listener listener;
    ASSERT_NE(listener.port(), 0);
    network_device_connection c(loopback(listener.port()));  // takes the one place
    interrupter cancel;
    cancel.interrupt_after(100ms);
    ends_when_interrupted([&] { c.reconnect(cancel.hook()); });
    EXPECT_TRUE(c.is_open()) << "the connection it had stays";
}

TEST(interruption, a_connect_nobody_answers_ends_when_the_hook_asks) {
    full_listener listener;
    ASSERT_NE(listener.port(), 0);
    network_device_connection first(loopback(listener.port()));  // takes the one place
    network_device_finder finder(1);
    interrupter cancel;
    cancel.interrupt_after(100ms);
    ends_when_interrupted([&] { finder.connect_interruptibly(loopback(listener.port()), cancel.hook()); });
}

TEST(interruption, a_read_from_a_device_that_never_answers_ends_when_the_hook_asks) {
    fake_device device({}, silent());
    network_device_connection c(loopback(device.ready()));
    interrupter cancel;
    cancel.interrupt_after(100ms);
    char buffer[64];
    ends_when_interrupted([&] { c.read_interruptibly(buffer, sizeof buffer, 5000, cancel.hook()); });
}

TEST(interruption, the_engines_waits_end_when_the_hook_asks) {
    std::map<std::string, std::string> registers{{"IDS", "1"}};
    const struct {
        const char* name;
        fake_device::handler device;
        std::function<bool(vyk::connection_helper&)> run;
    } cases[] = {
        {"a reply that never comes", silent(),
         [](vyk::connection_helper& engine) {
             vyk::basic_command c(1, "set volume", "Z1VOL", "-20", 5000);
             return engine.execute(c);
         }},
        {"the time a command gives the device", fake_device::registers(registers),
         [](vyk::connection_helper& engine) {
             vyk::sleep_command c(1, "wait for power on", "IDS", 5000);
             return engine.execute(c);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake_device device({}, c.device);
        interrupter cancel;  // outlives the engine, which holds its hook
        vyk::connection_helper engine(std::make_shared<network_device_connection>(loopback(device.ready())));
        engine.set_interruption_hook(cancel.hook());
        cancel.interrupt_after(100ms);
        ends_when_interrupted([&] { c.run(engine); });
        engine.set_interruption_hook({});
    }
}

TEST(interruption, an_engine_reconnect_nobody_answers_ends_when_the_hook_asks) {
    full_listener listener;
    ASSERT_NE(listener.port(), 0);
    interrupter cancel;  // outlives the engine, which holds its hook
    vyk::connection_helper engine(std::make_shared<network_device_connection>(loopback(listener.port())));
    engine.set_interruption_hook(cancel.hook());
    cancel.interrupt_after(100ms);
    ends_when_interrupted([&] { engine.reconnect(); });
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
