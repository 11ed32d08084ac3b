/*
 * Tests network_device_connection against loopback fakes: a refused, a malformed and an unanswered
 * connect each raise dc_exception with a message and a place, reads time out, return data and read
 * an orderly close as nothing, and a device's reset shows up on both read and send. The last two
 * tests drive connection_helper over a register-backed fake_device, checking setters, getters and
 * progress reports, and a reconnect after a reset that sends the command list again. unused_port
 * and read_some are helpers the tests share.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "expect_dc_exception.h"
#include "device/commands/command_generators.h"
#include "fake_device.h"
#include "netns.h"
#include "transport/connection_helper.h"
#include "transport/dc_exception.h"
#include "transport/network_device_connection.h"
#include "waiting.h"

using namespace vyk::mini_pals::discovery_and_connection;
using vyk::test::fake_device;
using vyk::test::loopback;

namespace {

// A loopback port on which nothing listens.
std::uint16_t unused_port() {
    // Binding to port 0 lets the system pick a free loopback port; the socket is closed without
    // ever listening, so a connect to that port finds nobody behind it.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof sa;
    ::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    ::close(fd);
    return ntohs(sa.sin_port);
}


// readBytes returns the count read, so the string holds exactly the bytes received, at most 256;
// an empty string means the timeout ran out or the peer closed.
std::string read_some(network_device_connection& c, std::uint64_t timeout_ms = 1000) {
    char buf[256];
    return std::string(buf, c.readBytes(buf, sizeof buf, timeout_ms));
}

}  // namespace

TEST(network_connection, a_refused_connection_is_an_error) {
    const auto port = unused_port();
    vyk::testing::expect_dc_exception([&] { network_device_connection c(loopback(port)); }, "got system error code 111", "connect");
}

// A host name is not looked up: the address must parse as dotted IPv4, and this one fails at
// inet_pton.
TEST(network_connection, an_address_that_is_not_dotted_ipv4_is_refused) {
    auto d = loopback(1);
    d.address = "device.local";
    vyk::testing::expect_dc_exception([&] { network_device_connection c(d); }, "inet_pton failed", "inet_pton");
}

TEST(network_connection, an_unanswered_connect_times_out) {
    // The private namespace keeps the veth pair and its address away from every other test; where
    // it cannot be made, the test is skipped instead of failing.
    if (const auto why = vyk::test::enter_private_netns(); !why.empty()) GTEST_SKIP() << why;
    // The far end of this veth pair has no address: nobody answers for 10.231.7.2, so
    // the handshake never completes.
    if (!vyk::test::run_quietly("ip link add vykdrop0 type veth peer name vykdrop1")) GTEST_SKIP() << "no veth links";
    ASSERT_TRUE(vyk::test::set_ipv4("vykdrop0", "10.231.7.1", "255.255.255.0", "10.231.7.255"));
    ASSERT_TRUE(vyk::test::set_link_up("vykdrop0"));
    ASSERT_TRUE(vyk::test::set_link_up("vykdrop1"));
    auto d = loopback(4000);
    d.address = "10.231.7.2";
    // The second constructor argument, 100, is the connect's time limit, so the failure arrives
    // after about that long instead of the handshake hanging.
    vyk::testing::expect_dc_exception([&] { network_device_connection c(d, 100); }, "got system error code 110", "connect timed out");
}

TEST(network_connection, read_timeout_data_and_orderly_close) {
    // Only BYE gets a reply, after which the fake closes; every other command gets silence, which
    // the timed read below relies on.
    fake_device device({}, [](const std::string& c) -> fake_device::reply {
        if (c == "BYE") return {"BYE;", fake_device::then::close};
        return {};  // silence
    });
    const auto port = device.ready();
    ASSERT_NE(port, 0);
    network_device_connection c(loopback(port));
    EXPECT_TRUE(c.is_open());
    EXPECT_EQ(c.info().friendly_name, "fake");

    c.sendBytes("HUSH;", 5);
    // Timing the empty read checks that it really waited, with 40 ms accepted against the 50
    // asked.
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(read_some(c, 50), "");
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(40)) << "waited about the timeout";

    EXPECT_EQ(c.sendBytes("BYE;", 4), 4u);
    EXPECT_EQ(read_some(c), "BYE;");
    EXPECT_EQ(read_some(c), "") << "an orderly close reads as nothing";
    EXPECT_FALSE(c.is_open()) << "and leaves the connection closed";
    // After the orderly close the socket is invalid, so a send raises with the place "SOCKET"
    // instead of writing.
    vyk::testing::expect_dc_exception([&] { c.sendBytes("X;", 2); }, "attempted to convert an invalid Socket to the raw type", "SOCKET");

    // Reconnecting with an empty hook opens a fresh socket to the same device on the same port.
    c.reconnect({});
    EXPECT_TRUE(c.is_open());
    c.sendBytes("BYE;", 4);
    EXPECT_EQ(read_some(c), "BYE;") << "the reconnected socket talks to the device again";
    c.close({});
    c.close({});  // twice is fine
    EXPECT_FALSE(c.is_open());
}

TEST(network_connection, a_reset_connection_throws_on_read) {
    // The fake resets on any command, so the read after the send meets the reset; the exception's
    // place is "send" even on this read.
    fake_device device({}, [](const std::string&) { return fake_device::reply{"", fake_device::then::reset}; });
    const auto port = device.ready();
    ASSERT_NE(port, 0);
    network_device_connection c(loopback(port));
    c.sendBytes("X;", 2);
    vyk::testing::expect_dc_exception([&] { read_some(c); }, "remote has reset the connection", "send");
}

TEST(network_connection, sending_after_the_peer_is_gone_throws_instead_of_killing_the_process) {
    fake_device device({}, [](const std::string&) { return fake_device::reply{"", fake_device::then::reset}; });
    const auto port = device.ready();
    ASSERT_NE(port, 0);
    network_device_connection c(loopback(port));
    c.sendBytes("X;", 2);
    // Sends go out until the device's reset arrives; then EPIPE/ECONNRESET, never SIGPIPE.
    std::string where;
    // The lambda returns true only once a send throws, recording the exception's place for the
    // check below.
    EXPECT_TRUE(vyk::testing::eventually([&] {
        try {
            c.sendBytes("Y;", 2);
            return false;
        } catch (const dc_exception& e) {
            where = e.where();
            return true;
        }
    })) << "sending into a reset connection succeeded";
    EXPECT_EQ(where, "send");
}

TEST(network_connection, a_scripted_device_answers_setters_and_getters_through_the_engine) {
    // The setters below change Z1VOL and Z1MUT; IDS is only read by the query.
    std::map<std::string, std::string> regs{{"Z1VOL", "-40"}, {"Z1MUT", "1"}, {"IDS", "VYK-AVR"}};
    fake_device device({}, fake_device::registers(regs));
    const auto port = device.ready();
    ASSERT_NE(port, 0);
    auto connection = std::make_shared<network_device_connection>(loopback(port));
    vyk::connection_helper helper(connection);

    auto query = std::make_shared<vyk::basic_command>(vyk::pure_query, 1, "identity", "IDS");
    vyk::basic_command_generator gen;
    // Three commands: two setters and a volume query, which is why progress ends at {3, 3} and why
    // the third next() after rewind is the query reading back the -20 just set.
    gen.add(0, "volume", "Z1VOL", "-20").add(1, "mute", "Z1MUT", "0").add_query(1, "volume?", "Z1VOL");
    std::unique_ptr<vyk::command_generator> owned = std::make_unique<vyk::basic_command_generator>(std::move(gen));
    std::vector<std::pair<size_t, size_t>> progress;
    // The guard returned here is kept for the rest of the test; the callback records every
    // progress report as a pair.
    const auto guard = helper.override_settings({[&](size_t d, size_t t) { progress.emplace_back(d, t); }, true, true});
    EXPECT_TRUE(helper.execute_with_retry(owned));
    EXPECT_TRUE(helper.execute(*query));
    EXPECT_EQ(query->result(), "VYK-AVR");
    EXPECT_EQ(progress.back(), (std::pair<size_t, size_t>{3, 3}));
    owned->rewind();
    owned->next();
    owned->next();
    EXPECT_EQ(owned->next().result(), "-20");
    EXPECT_EQ(regs["Z1MUT"], "0");
}

// The first command the device receives gets a reset and every later one goes to the register map,
// so execute_with_retry has to reconnect and send the list again: A ends at 5 and the device has
// seen two connections.
TEST(network_connection, the_engine_reconnects_after_the_device_resets_and_repeats_the_list) {
    std::map<std::string, std::string> regs{{"A", "0"}};
    int calls = 0;
    auto inner = fake_device::registers(regs);
    fake_device device({}, [&](const std::string& c) {
        if (++calls == 1) return fake_device::reply{"", fake_device::then::reset};
        return inner(c);
    });
    const auto port = device.ready();
    ASSERT_NE(port, 0);
    vyk::connection_helper helper(std::make_shared<network_device_connection>(loopback(port)));
    // The lambda, called at once, turns what make_basic_command_generator returns into the owning
    // command_generator pointer that execute_with_retry takes.
    std::unique_ptr<vyk::command_generator> gen = [] {
        auto g = vyk::make_basic_command_generator();
        g->add(0, "a", "A", "5");
        return std::unique_ptr<vyk::command_generator>(std::move(g));
    }();
    EXPECT_TRUE(helper.execute_with_retry(gen));
    EXPECT_EQ(regs["A"], "5");
    EXPECT_EQ(device.connections(), 2);
}
