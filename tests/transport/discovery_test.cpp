/*
 * Exercises network_device_finder, which collects the answers that devices send to the discovery
 * port. The tests feed it raw datagrams on the loopback address, stop and restart it, and take the
 * port away on one address. Finally they find a fake device in a second network namespace, joined
 * by a veth pair, and run a command on it over TCP with connection_helper. next() does not wait:
 * it reports a pending valid answer or returns false, so the tests poll it until a deadline.
 */
#include <gtest/gtest.h>

#include <sys/syscall.h>

#include <chrono>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "device/commands/basic_command.h"
#include "fake_device.h"
#include "netns.h"
#include "transport/connection_helper.h"
#include "transport/ndevice_descriptor.h"
#include "transport/network_device_finder.h"
#include "waiting.h"

using namespace vyk::mini_pals::discovery_and_connection;
using vyk::test::fake_device;

namespace {

// Builds the answer a device would send: the magic bytes, version 1 in big-endian order, and the
// three texts copied without their terminating null into the fixed-size fields.
ndevice_descriptor_t identity(const char* name, const char* model, const char* serial) {
    ndevice_descriptor_t d;
    d.magic = {'P', 'V', 'Y', 'K'};
    put_u32_be(d.version, 1);
    std::memcpy(d.friendly_name.data(), name, std::strlen(name));
    std::memcpy(d.model_code.data(), model, std::strlen(model));
    std::memcpy(d.serial_number.data(), serial, std::strlen(serial));
    return d;
}

// Sends raw bytes to the discovery port of 127.0.0.1 from a socket of its own.
void send_to_finder(const void* data, std::size_t length) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(discovery_port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(fd, data, length, 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    ::close(fd);
}

// Asks the finder until it reports a device or the deadline passes.
bool next_within(network_device_finder& finder, hdevice_descriptor_t& d,
                 std::chrono::milliseconds limit = vyk::testing::patience, bool search_again = false) {
    // Polls next() every 5 ms. With search_again it also calls search() at once and then every 200
    // ms, so a device that missed an earlier request gets another one.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto next_search = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < deadline) {
        if (search_again && std::chrono::steady_clock::now() >= next_search) {
            finder.search();
            next_search += std::chrono::milliseconds(200);
        }
        if (finder.next(d)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

struct discovery : ::testing::Test {
    void SetUp() override {
        // The finder binds port 14999: every test gets a network namespace of its own.
        if (const auto why = vyk::test::enter_private_netns(); !why.empty()) GTEST_SKIP() << why;
    }
};

}  // namespace

TEST_F(discovery, only_whole_valid_answers_are_reported) {
    // The finder is created with index 1, which comes back as finder_index in every descriptor it
    // reports.
    network_device_finder finder(1);
    EXPECT_EQ(finder.socket_count(), 2u) << "127.0.0.1 and the wildcard";
    hdevice_descriptor_t d;
    EXPECT_FALSE(finder.next(d)) << "nothing pending: false at once";

    const auto answer = datagram_bytes(identity("Den", "AVR", "123"));
    std::vector<std::uint8_t> longer(answer.begin(), answer.end());
    longer.push_back(0);
    // Four datagrams are sent: the answer cut to 63 bytes, the answer with one byte too many, a
    // request instead of an answer, and finally the valid answer. Only the last may be reported.
    send_to_finder(answer.data(), 63);
    send_to_finder(longer.data(), longer.size());
    const auto request = datagram_bytes(make_discovery_request());
    send_to_finder(request.data(), request.size());
    send_to_finder(answer.data(), answer.size());

    ASSERT_TRUE(next_within(finder, d));
    EXPECT_EQ(d.address, "127.0.0.1");
    EXPECT_EQ(d.friendly_name, "Den");
    EXPECT_EQ(d.model_code, "AVR");
    EXPECT_EQ(d.serial_number, "123");
    EXPECT_EQ(d.finder_index, 1u);
    EXPECT_FALSE(next_within(finder, d, std::chrono::milliseconds(50))) << "the other datagrams were dropped";
}

TEST_F(discovery, after_stop_the_sockets_are_reopened) {
    network_device_finder finder(1);
    // The answer sent below can only be read if search() opened the sockets again after stop().
    finder.stop();
    finder.search();
    const auto answer = datagram_bytes(identity("Den", "AVR", "123"));
    send_to_finder(answer.data(), answer.size());
    hdevice_descriptor_t d;
    EXPECT_TRUE(next_within(finder, d));
}

TEST_F(discovery, an_address_that_cannot_be_bound_does_not_stop_the_others) {
    if (!vyk::test::run_quietly("ip link add vykbusy0 type veth peer name vykbusy1")) GTEST_SKIP() << "no veth links";
    ASSERT_TRUE(vyk::test::set_ipv4("vykbusy0", "10.231.8.1", "255.255.255.0", "10.231.8.255"));
    ASSERT_TRUE(vyk::test::set_link_up("vykbusy0"));
    // Someone else holds the discovery port on 10.231.8.1 (without address reuse), which
    // also keeps the wildcard socket from binding: only 127.0.0.1 is left.
    const int holder = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(discovery_port);
    ::inet_pton(AF_INET, "10.231.8.1", &sa.sin_addr);
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);

    network_device_finder finder(1);
    EXPECT_EQ(finder.socket_count(), 3u);
    finder.search();
    const auto answer = datagram_bytes(identity("Den", "AVR", "123"));
    send_to_finder(answer.data(), answer.size());
    hdevice_descriptor_t d;
    EXPECT_TRUE(next_within(finder, d));
    EXPECT_EQ(d.friendly_name, "Den");
    ::close(holder);
}

// The finder in this namespace, a device in a second one, linked by a veth pair: the
// request travels as a real broadcast and the device is then spoken to over TCP.
TEST_F(discovery, finds_a_device_across_a_veth_pair_and_talks_to_it) {
    if (!vyk::test::run_quietly("ip link add vykhost type veth peer name vykdev")) GTEST_SKIP() << "no veth links";

    // Two promises order the set-up across threads. The device thread reports its thread id once
    // it has its own namespace. It then waits until the link has been moved there before it
    // configures the link.
    std::promise<pid_t> device_thread;
    std::promise<void> link_moved;
    auto moved = link_moved.get_future().share();
    fake_device::options o;
    o.discovery = true;
    o.identity = identity("Fake receiver", "VYKAVR1", "SN-0042");
    ::inet_pton(AF_INET, "10.231.0.2", &o.address);
    o.setup = [&] {
        // This thread alone moves into a namespace of its own, the device's side.
        const bool own = ::unshare(CLONE_NEWNET) == 0;
        // A thread id of 0 marks a failed unshare, so the main thread does not try to move the
        // link.
        device_thread.set_value(own ? static_cast<pid_t>(::syscall(SYS_gettid)) : 0);
        moved.wait();
        vyk::test::set_link_up("lo");
        vyk::test::set_ipv4("vykdev", "10.231.0.2", "255.255.255.0", "10.231.0.255");
        vyk::test::set_link_up("vykdev");
    };
    std::map<std::string, std::string> regs{{"IDS", "VYKAVR1"}};
    fake_device device(o, fake_device::registers(regs));
    const pid_t tid = device_thread.get_future().get();
    // "ip link set ... netns" with the thread id moves vykdev into that thread's namespace.
    const bool ok = tid != 0 && vyk::test::run_quietly("ip link set vykdev netns " + std::to_string(tid));
    // The promise is fulfilled before the assertion, so the device thread is not left waiting when
    // the move failed.
    link_moved.set_value();
    ASSERT_TRUE(ok) << "could not give the device its own namespace";
    ASSERT_TRUE(vyk::test::set_ipv4("vykhost", "10.231.0.1", "255.255.255.0", "10.231.0.255"));
    ASSERT_TRUE(vyk::test::set_link_up("vykhost"));
    // ready() gives the device's port, nonzero once it listens; the descriptor found below must
    // carry that port.
    ASSERT_NE(device.ready(), 0);

    network_device_finder finder(1);
    EXPECT_EQ(finder.socket_count(), 3u) << "two addresses and the wildcard";
    hdevice_descriptor_t d;
    // The request must cross the veth pair, so the finder asks again every 200 ms until the device
    // answers or patience runs out.
    ASSERT_TRUE(next_within(finder, d, vyk::testing::patience, true));
    EXPECT_EQ(d.address, "10.231.0.2");
    EXPECT_EQ(d.friendly_name, "Fake receiver");
    EXPECT_EQ(d.model_code, "VYKAVR1");
    EXPECT_EQ(d.serial_number, "SN-0042");
    EXPECT_EQ(d.port, device.ready());
    EXPECT_FALSE(d.withdrawn);

    // The helper talks over the connection made to the found address and port. IDS is a pure
    // query, answered from the fake device's registers.
    vyk::connection_helper helper(finder.connect(d));
    vyk::basic_command ids(vyk::pure_query, 1, "identity", "IDS");
    EXPECT_TRUE(helper.execute(ids));
    EXPECT_EQ(ids.result(), "VYKAVR1");
}
