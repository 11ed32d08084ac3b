/*
 * Drives the data terminal procedure over a real loopback TCP connection. loopback_peer plays the
 * device on its own thread, accepting one client at a time, keeping all it receives and sending
 * what the test pushes. breakable_connection wraps the network connection so one send can be made
 * to fail. terminal_rig wires peer, connection, holder, dispatcher and procedure, recording error
 * codes, send completions and cancels in an event log and received text in a chunk log; tests call
 * listen to start monitoring, push bytes from the peer, and use two_passes to know the read loop
 * has gone round since a given point.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "discovery/connection_holder.h"
#include "log_capture.h"
#include "bounded_wait.h"
#include "procedures/data_terminal_proc_impl.h"
#include "procedures/test_support.h"
#include "transport/dc_exception.h"
#include "transport/network_device_connection.h"

using vyk::connection_helper;
using vyk::connection_holder;
using vyk::data_terminal_proc;
using vyk::data_terminal_proc_impl;
using vyk::testing::counting_dispatcher;
using vyk::testing::event_log;
using vyk::testing::eventually;
using vyk::testing::lines_with;
using strings = std::vector<std::string>;
namespace dac = vyk::mini_pals::discovery_and_connection;

namespace {

// The device end of a loopback TCP connection, on a thread of its own: keeps
// every byte it receives, sends what the test hands it, and can drop the
// connection or stop listening. One client at a time; a new one replaces the
// old.
class loopback_peer {
public:
    // reset makes the close send a TCP reset instead of an orderly shutdown.
    enum class drop { close, reset };

    // Binds port 0 on the loopback address so the system picks a free port, then reads it back
    // with getsockname; on any failure port_ stays 0, which the first test checks. The thread
    // starts either way.
    loopback_peer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof sa;
        if (listener_ >= 0 && ::bind(listener_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0 &&
            ::listen(listener_, 4) == 0 && ::getsockname(listener_, reinterpret_cast<sockaddr*>(&sa), &len) == 0) {
            port_ = ntohs(sa.sin_port);
        }
        thread_ = std::thread([this] { run(); });
    }
    loopback_peer(const loopback_peer&) = delete;
    loopback_peer& operator=(const loopback_peer&) = delete;
    // The flag is set and the thread joined before closing, since run uses the descriptors; the
    // join waits at most one poll timeout of 10 ms.
    ~loopback_peer() {
        stop_ = true;
        thread_.join();
        std::lock_guard lock(mutex_);
        if (client_ >= 0) ::close(client_);
        if (listener_ >= 0) ::close(listener_);
    }

    /// 0 when the peer could not listen.
    std::uint16_t port() const { return port_; }
    // Counts every accept, including one that replaces a client, so a value of 2 shows the
    // terminal reconnected once.
    int connections() const { return accepted_.load(); }
    std::string received() {
        std::lock_guard lock(mutex_);
        return received_;
    }

    /// Writes `bytes` to the current client in one call.
    void push(const std::string& bytes) {
        std::lock_guard lock(mutex_);
        ASSERT_GE(client_, 0) << "no client to push to";
        ASSERT_EQ(::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    void drop_client(drop how) {
        std::lock_guard lock(mutex_);
        ASSERT_GE(client_, 0) << "no client to drop";
        if (how == drop::reset) {
            // Linger on with a zero timeout, so close discards pending data and resets the
            // connection.
            const linger hard{1, 0};
            ::setsockopt(client_, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        }
        ::close(client_);
        client_ = -1;
    }
    /// Later connection attempts are refused.
    void stop_listening() {
        std::lock_guard lock(mutex_);
        ::close(listener_);
        listener_ = -1;
    }

private:
    // Takes the descriptors under the lock, polls them unlocked for up to 10 ms so push and drop
    // are not held up, then handles the results under the lock.
    void run() {
        while (!stop_) {
            std::vector<pollfd> fds;
            {
                std::lock_guard lock(mutex_);
                if (listener_ >= 0) fds.push_back({listener_, POLLIN, 0});
                if (client_ >= 0) fds.push_back({client_, POLLIN, 0});
            }
            // Poll timeouts and errors both loop again; with nothing to poll the thread sleeps 10
            // ms instead.
            if (fds.empty() || ::poll(fds.data(), fds.size(), 10) <= 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(fds.empty() ? 10 : 0));
                continue;
            }
            std::lock_guard lock(mutex_);
            for (const auto& p : fds) {
                // Hang-up and error count as readable, so the recv below sees the end and closes
                // the client.
                if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
                // Compared with the current descriptors, since the listener or client may have
                // been closed between the poll and taking the lock.
                if (p.fd == listener_) {
                    const int c = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                    if (c < 0) continue;
                    // A new client replaces the old, which the reconnect tests rely on after a
                    // drop.
                    if (client_ >= 0) ::close(client_);
                    client_ = c;
                    ++accepted_;
                } else if (p.fd == client_) {
                    char buf[4096];
                    const ssize_t n = ::recv(client_, buf, sizeof buf, 0);
                    // Zero bytes means the terminal closed its end and a negative count an error;
                    // both drop the client, so a later push fails its assert.
                    if (n > 0) {
                        received_.append(buf, static_cast<std::size_t>(n));
                    } else {
                        ::close(client_);
                        client_ = -1;
                    }
                }
            }
        }
    }

    std::mutex mutex_;
    int listener_ = -1;
    int client_ = -1;
    std::uint16_t port_ = 0;
    std::string received_;
    std::atomic<int> accepted_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The received-text callbacks, in order.
class chunk_log {
public:
    // The callback captures this, so the log must outlive the procedure's use of it; the lock is
    // needed because the procedure calls it from its own thread.
    std::function<void(std::string)> callback() {
        return [this](std::string s) {
            std::lock_guard lock(mutex_);
            chunks_.push_back(std::move(s));
        };
    }
    strings chunks() const {
        std::lock_guard lock(mutex_);
        return chunks_;
    }
    std::string joined() const {
        std::string all;
        for (const auto& c : chunks()) all += c;
        return all;
    }

private:
    mutable std::mutex mutex_;
    strings chunks_;
};

// The connection of the test's device, whose next send can be made to fail.
class breakable_connection final : public dac::device_connection {
public:
    explicit breakable_connection(std::shared_ptr<dac::network_device_connection> inner) : inner_(std::move(inner)) {}

    std::atomic<bool> fail_next_send{false};

    hdevice_descriptor_t info() override { return inner_->info(); }
    std::size_t sendBytes(const char* data, std::size_t length) override {
        // exchange clears the flag, so only the next send fails, with the exception a short send
        // would raise.
        if (fail_next_send.exchange(false)) throw dac::dc_exception("number of bytes sent did not match", "send");
        return inner_->sendBytes(data, length);
    }
    std::size_t readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) override {
        return inner_->readBytes(buffer, capacity, timeout_ms);
    }
    bool is_open() override { return inner_->is_open(); }
    void close(const dac::device_connection_interruption_hook& hook) override { inner_->close(hook); }
    void reconnect(const dac::device_connection_interruption_hook& hook) override { inner_->reconnect(hook); }

private:
    std::shared_ptr<dac::network_device_connection> inner_;
};

hdevice_descriptor_t loopback(std::uint16_t port) {
    hdevice_descriptor_t d;
    d.address = "127.0.0.1";
    d.port = port;
    return d;
}

// send_failed becomes "error 0", any other code "error 1".
const char* code_name(data_terminal_proc::err_t code) {
    return code == data_terminal_proc::err_t::send_failed ? "error 0" : "error 1";
}

// A terminal connected over loopback to a peer of the test. Errors, send
// completions and the cancel are recorded in `events`.
struct terminal_rig {
    // First member, so it captures the log from construction on and outlives the procedure.
    vyk::testing::log_capture logs{"DATA_TERMINAL_TOOL"};
    loopback_peer peer;
    event_log events;
    chunk_log replies;
    counting_dispatcher dispatcher;
    // Built from peer.port(), so peer must be declared before it.
    std::shared_ptr<breakable_connection> connection =
        std::make_shared<breakable_connection>(std::make_shared<dac::network_device_connection>(loopback(peer.port())));
    std::shared_ptr<connection_holder> holder = std::make_shared<connection_holder>(
        &dispatcher, vyk::property_container{}, connection_helper(connection), nullptr);
    std::unique_ptr<data_terminal_proc_impl> proc = std::make_unique<data_terminal_proc_impl>(
        holder, [this](data_terminal_proc::err_t code) { events.add(code_name(code)); }, events.recorder("canceled"));

    // Construction is expected to leave exactly one accepted connection before any test step.
    terminal_rig() { EXPECT_TRUE(eventually([&] { return peer.connections() == 1; })); }
    // The procedure goes first so its task ends, then the drain runs posted callbacks while events
    // and replies still exist.
    ~terminal_rig() {
        proc.reset();
        dispatcher.drain();
    }

    void listen() { proc->start_monitoring(replies.callback()); }
    // Sends `text` and waits for its completion.
    void send_and_wait(const std::string& text, const std::string& name) {
        proc->send(text, events.recorder(name));
        ASSERT_TRUE(eventually([&] { return events.has(name); })) << name;
    }
    // Waits until the terminal has read at least once after this call started:
    // the second of two replies can only be read by a pass that began after
    // the first was delivered.
    void two_passes() {
        for (const char* ping : {"ping1", "ping2"}) {
            peer.push(ping);
            ASSERT_TRUE(eventually([&] { return replies.joined().ends_with(ping); })) << ping;
        }
    }
    // Counts exact matches, so repeated reports such as two "error 1" can be told apart.
    std::size_t count(const std::string& event) const {
        std::size_t n = 0;
        for (const auto& e : events.list()) n += e == event;
        return n;
    }
};

// Byte i is (7i + i/256) mod 256; 7 is odd, so each block of 256 holds every value once, and the
// block number shifts the pattern, e.g. byte 1 is 7 and byte 256 is 1.
std::string every_byte_value(std::size_t size) {
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 7 + i / 256) % 256);
    return s;
}

}  // namespace

TEST(data_terminal, sends_each_text_exactly_as_given_with_nothing_added) {
    terminal_rig rig;
    ASSERT_NE(rig.peer.port(), 0);
    rig.listen();
    // The texts hold a NUL, CR LF and spaces, none ending in a terminator, so any added or changed
    // byte shows in the peer's copy.
    const strings texts{"ZVL?;", std::string("a\0b\r\n;", 6), "  no terminator  "};
    std::string all;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        rig.send_and_wait(texts[i], "sent " + std::to_string(i));
        all += texts[i];
    }
    ASSERT_TRUE(eventually([&] { return rig.peer.received().size() >= all.size(); }));
    rig.two_passes();
    EXPECT_EQ(rig.peer.received(), all);
    EXPECT_EQ(rig.events.list(), (strings{"sent 0", "sent 1", "sent 2"}));
    // One "send complete" log line per send.
    EXPECT_EQ(lines_with(rig.logs.text(), "send complete").size(), 3u);
}

TEST(data_terminal, hands_over_the_bytes_of_each_read_unchanged_in_order_at_most_1024_at_a_time) {
    terminal_rig rig;
    rig.listen();
    const std::string burst = every_byte_value(3000);
    // 3000 bytes in one push need at least three reads of at most 1024 bytes each.
    rig.peer.push(burst);
    ASSERT_TRUE(eventually([&] { return rig.replies.joined().size() >= burst.size(); }));
    EXPECT_EQ(rig.replies.joined(), burst);
    const strings chunks = rig.replies.chunks();
    EXPECT_GE(chunks.size(), 3u);
    for (const auto& c : chunks) {
        EXPECT_GT(c.size(), 0u);
        EXPECT_LE(c.size(), 1024u);
    }
}

TEST(data_terminal, a_reply_is_not_cut_into_lines_or_messages) {
    terminal_rig rig;
    rig.listen();
    // 14 bytes with CR, LF and NUL, pushed at once, are expected back as one chunk, not split at
    // line ends or semicolons.
    const std::string reply("MV50;\r\nPW\0ON;\n", 14);
    rig.peer.push(reply);
    ASSERT_TRUE(eventually([&] { return rig.replies.joined().size() >= reply.size(); }));
    EXPECT_EQ(rig.replies.chunks(), strings{reply});
}

TEST(data_terminal, a_second_send_before_the_first_is_taken_replaces_its_text_and_its_callback) {
    terminal_rig rig;
    // Queued while nothing listens: both wait for the task.
    rig.proc->send("first;", rig.events.recorder("sent first"));
    rig.proc->send("second;", rig.events.recorder("sent second"));
    rig.listen();
    ASSERT_TRUE(eventually([&] { return rig.events.has("sent second"); }));
    // 7 is the length of "second;".
    ASSERT_TRUE(eventually([&] { return rig.peer.received().size() >= 7; }));
    rig.two_passes();
    rig.dispatcher.drain();
    EXPECT_EQ(rig.peer.received(), "second;");
    EXPECT_EQ(rig.events.list(), strings{"sent second"});
}

TEST(data_terminal, an_empty_text_sends_nothing_and_its_callback_waits_until_the_next_send_replaces_it) {
    terminal_rig rig;
    rig.listen();
    // The sentinel shows whether the procedure still holds the callback.
    const auto sentinel = std::make_shared<int>(0);
    // The callback holds the sentinel; a use count of 2 means the procedure still keeps a copy of
    // it.
    rig.proc->send("", [sentinel, recorder = rig.events.recorder("sent empty")] { recorder(); });
    rig.two_passes();
    rig.dispatcher.drain();
    EXPECT_EQ(rig.peer.received(), "");
    EXPECT_TRUE(rig.events.list().empty());
    EXPECT_TRUE(lines_with(rig.logs.text(), "send complete").empty());
    EXPECT_EQ(sentinel.use_count(), 2) << "the empty text's callback stays stored";

    rig.send_and_wait("X;", "sent X");
    rig.two_passes();
    rig.dispatcher.drain();
    ASSERT_TRUE(eventually([&] { return rig.peer.received().size() >= 2; }));
    EXPECT_EQ(rig.peer.received(), "X;");
    EXPECT_EQ(rig.events.list(), strings{"sent X"});
    EXPECT_EQ(sentinel.use_count(), 1) << "the next send replaced it";
}

TEST(data_terminal, a_connection_closed_when_listening_starts_is_reported_and_reopened_after_retry) {
    terminal_rig rig;
    // Closed before monitoring starts, so the first thing the task meets is a closed connection.
    rig.connection->close({});
    rig.listen();
    ASSERT_TRUE(eventually([&] { return rig.events.has("error 1"); }));
    EXPECT_EQ(rig.peer.connections(), 1) << "no reconnect before the user's retry";
    // No readBytes line in the log shows the report came before any read.
    EXPECT_TRUE(lines_with(rig.logs.text(), "readBytes").empty()) << "reported before any read";
    rig.proc->resume();
    ASSERT_TRUE(eventually([&] { return rig.peer.connections() == 2; }));
    rig.two_passes();
    rig.send_and_wait("Q;", "sent Q");
    ASSERT_TRUE(eventually([&] { return rig.peer.received() == "Q;"; }));
    EXPECT_EQ(rig.events.list(), (strings{"error 1", "sent Q"}));
}

TEST(data_terminal, a_connection_the_device_breaks_is_reported_and_reopened_after_retry) {
    // Both an orderly close and a reset must lead to one report and a reconnect after resume.
    for (const auto how : {loopback_peer::drop::close, loopback_peer::drop::reset}) {
        SCOPED_TRACE(how == loopback_peer::drop::close ? "closed by the device" : "reset by the device");
        terminal_rig rig;
        rig.listen();
        rig.two_passes();
        rig.peer.drop_client(how);
        ASSERT_TRUE(eventually([&] { return rig.events.has("error 1"); }));
        // Exactly one logged read failure per break.
        EXPECT_EQ(lines_with(rig.logs.text(), "connection->readBytes() failed with error: ").size(), 1u)
            << rig.logs.text();
        rig.proc->resume();
        ASSERT_TRUE(eventually([&] { return rig.peer.connections() == 2; }));
        rig.send_and_wait("again;", "sent again");
        ASSERT_TRUE(eventually([&] { return rig.peer.received() == "again;"; }));
        rig.two_passes();
        EXPECT_EQ(rig.replies.joined(), "ping1ping2ping1ping2");
        EXPECT_EQ(rig.events.list(), (strings{"error 1", "sent again"}));
    }
}

TEST(data_terminal, a_failed_reconnect_is_reported_again_and_a_cancel_ends_the_wait) {
    terminal_rig rig;
    rig.listen();
    // Listening stops before the drop, so the reconnect after resume is refused.
    rig.peer.stop_listening();
    rig.peer.drop_client(loopback_peer::drop::close);
    ASSERT_TRUE(eventually([&] { return rig.count("error 1") == 1; }));
    rig.proc->resume();
    ASSERT_TRUE(eventually([&] { return rig.count("error 1") == 2; }));
    const auto failed = lines_with(rig.logs.text(), "connection->reconnect() failed: ");
    ASSERT_EQ(failed.size(), 1u) << rig.logs.text();
    // The failed reconnect is logged at info level.
    EXPECT_NE(failed[0].find("[info]"), std::string::npos) << failed[0];
    // A single readBytes line shows the retry reported again without reading in between.
    EXPECT_EQ(lines_with(rig.logs.text(), "readBytes").size(), 1u) << "no read between the two reports";
    rig.proc->cancel();
    ASSERT_TRUE(eventually([&] { return rig.events.has("canceled"); }));
    EXPECT_EQ(rig.events.list(), (strings{"error 1", "error 1", "canceled"}));
}

TEST(data_terminal, a_failed_send_is_reported_and_loses_its_text_while_listening_goes_on_over_the_same_connection) {
    terminal_rig rig;
    rig.listen();
    // Fails only this send; the connection itself stays open.
    rig.connection->fail_next_send = true;
    rig.proc->send("lost;", rig.events.recorder("sent lost"));
    ASSERT_TRUE(eventually([&] { return rig.events.has("error 0"); }));
    // The log line names the text and its length, 5 for "lost;".
    const auto failed = lines_with(rig.logs.text(), "connection->sendBytes(lost;, 5) failed with error: ");
    EXPECT_EQ(failed.size(), 1u) << rig.logs.text();
    rig.proc->resume();
    rig.send_and_wait("kept;", "sent kept");
    ASSERT_TRUE(eventually([&] { return rig.peer.received() == "kept;"; }));
    rig.two_passes();
    EXPECT_EQ(rig.events.list(), (strings{"error 0", "sent kept"}));
    // A single accepted connection shows a failed send is not followed by a reconnect.
    EXPECT_EQ(rig.peer.connections(), 1) << "not reconnected for a failed send";
}

TEST(data_terminal, listening_runs_until_a_cancel_and_a_second_start_meanwhile_is_ignored) {
    terminal_rig rig;
    chunk_log second;
    rig.listen();
    // Ignored while the first monitoring runs: "one" reaches only the first callback.
    rig.proc->start_monitoring(second.callback());
    rig.peer.push("one");
    ASSERT_TRUE(eventually([&] { return rig.replies.joined() == "one"; }));

    EXPECT_TRUE(rig.proc->cancel());
    ASSERT_TRUE(eventually([&] { return rig.events.has("canceled"); }));
    // Listening again, with the new callback only.
    rig.proc->start_monitoring(second.callback());
    rig.peer.push("two");
    ASSERT_TRUE(eventually([&] { return second.joined() == "two"; }));
    EXPECT_EQ(rig.replies.joined(), "one");
    EXPECT_EQ(rig.events.list(), strings{"canceled"});
}

TEST(data_terminal, destroying_it_while_it_listens_ends_the_task) {
    terminal_rig rig;
    rig.listen();
    rig.two_passes();
    // Bounded, since a task that does not end would hang the reset; the destructor's log line must
    // appear once.
    vyk::testing::finishes_in_time([&] { rig.proc.reset(); }, "destroying the terminal");
    EXPECT_EQ(lines_with(rig.logs.text(), "~data_terminal_proc_impl()").size(), 1u) << rig.logs.text();
}
