// The commands that end a sweep reach a network device whole, even when a
// cancel or a pause has already come: the device is never left sweeping.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "device/commands/command_generators.h"
#include "procedure_base/progress_token.h"
#include "procedures/stop_commands.h"
#include "transport/connection_helper.h"
#include "transport/fake_device.h"
#include "transport/network_device_connection.h"

using vyk::progress_token;
using vyk::test::fake_device;

TEST(stop_commands, every_one_reaches_a_network_device_after_a_cancel_or_a_pause) {
    const struct {
        const char* name;
        std::function<void(progress_token&)> interrupt;
    } cases[] = {
        {"cancel", [](progress_token& t) { ASSERT_TRUE(t.cancel()); }},
        {"pause", [](progress_token& t) { t.pause(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> registers{{"SWPA", "1"}, {"SWPB", "1"}, {"SWPC", "1"}};
        // Each answer takes a moment, as a busy device's does.
        fake_device device({}, [echo = fake_device::registers(registers)](const std::string& command) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return echo(command);
        });
        hdevice_descriptor_t address;
        address.address = "127.0.0.1";
        address.port = device.ready();
        ASSERT_NE(address.port, 0);
        progress_token token;  // outlives the engine, which holds its hook
        ASSERT_TRUE(token.start());
        vyk::connection_helper engine(
            std::make_shared<vyk::mini_pals::discovery_and_connection::network_device_connection>(address));
        engine.set_interruption_hook(token.make_hook());
        auto generator = std::make_unique<vyk::basic_command_generator>();
        for (const auto& [mn, value] : registers) generator->add_setter("stop " + mn, mn, "0");
        const std::unique_ptr<vyk::command_generator> stop = std::move(generator);

        c.interrupt(token);
        bool stopped = false;
        EXPECT_NO_THROW(stopped = vyk::send_stop_commands(engine, stop));
        EXPECT_TRUE(stopped);
        for (const auto& [mn, value] : registers) EXPECT_EQ(value, "0") << mn;
        engine.set_interruption_hook({});
    }
}
