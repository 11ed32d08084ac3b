// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "discovery/connection_holder.h"
#include "runtime/async_dispatch_queue.h"
#include "transport/connection_helper.h"
#include "transport/dc_exception.h"
#include "transport/device_connection.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "bridge/core/back_end_base.h"
#include "bridge/tools/qdata_terminal_screen.h"
#include "waiting.h"

// The data terminal's screen over its real procedure, talking to the test
// through a local socket pair.
namespace vyk3_qml_cpp {
namespace {

namespace dac = vyk::mini_pals::discovery_and_connection;

using vyk::testing::within_time;

// The terminal's end of a socket pair. Its reads can be held (the terminal
// then waits inside a read until released) and its next send made to fail.
class pair_connection final : public dac::device_connection {
public:
    // Owns the terminal's end of the pair: the destructor closes it, so the fixture closes only
    // the device's end.
    explicit pair_connection(int fd) : fd_(fd) {}
    ~pair_connection() { ::close(fd_); }

    hdevice_descriptor_t info() override { return {}; }
    std::size_t sendBytes(const char* data, std::size_t length) override {
        // exchange(false) clears the flag as it reads it, so one request fails exactly one send
        // and the next goes out normally.
        if (fail_next_send.exchange(false)) throw dac::dc_exception("send failed", "send");
        std::size_t done = 0;
        // A stream socket may take fewer bytes than asked, so this loops until all are written;
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a signal, and any error
        // or zero-byte send becomes a dc_exception.
        while (done < length) {
            const ssize_t n = ::send(fd_, data + done, length - done, MSG_NOSIGNAL);
            if (n <= 0) throw dac::dc_exception("send failed", "send");
            done += static_cast<std::size_t>(n);
        }
        return length;
    }
    /// The bytes sent to the terminal that it has not read yet.
    int unread() const {
        int count = 0;
        // FIONREAD gives the count of bytes queued on this end; -1 reports that the ioctl itself
        // failed.
        return ::ioctl(fd_, FIONREAD, &count) == 0 ? count : -1;
    }
    std::size_t readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) override {
        {
            // A held read consumes nothing from the socket: it tells hold_reads the terminal is
            // inside it, sleeps until release_reads, then returns 0 as if the wait timed out
            // empty.
            std::unique_lock lock(mutex_);
            if (held_) {
                in_held_read_ = true;
                changed_.notify_all();
                changed_.wait(lock, [&] { return !held_; });
                in_held_read_ = false;
                return 0;
            }
        }
        pollfd p{fd_, POLLIN, 0};
        // Timeout and poll error both return 0 bytes, which the terminal treats as nothing
        // received yet.
        if (::poll(&p, 1, static_cast<int>(timeout_ms)) <= 0) return 0;
        const ssize_t n = ::recv(fd_, buffer, capacity, 0);
        // A zero-byte recv after POLLIN means the device's end was closed, reported as a
        // dc_exception.
        if (n <= 0) throw dac::dc_exception("peer closed", "recv");
        return static_cast<std::size_t>(n);
    }
    // The socket lives as long as this object, so close and reconnect do nothing and the
    // connection always says it is open.
    bool is_open() override { return true; }
    void close(const dac::device_connection_interruption_hook&) override {}
    void reconnect(const dac::device_connection_interruption_hook&) override {}

    /// Holds the next read and waits until the terminal is inside it.
    bool hold_reads() {
        // Returns false if the terminal does not enter a read within patience; held_ stays set
        // either way, and TearDown's release_reads clears it.
        std::unique_lock lock(mutex_);
        held_ = true;
        return changed_.wait_for(lock, vyk::testing::patience, [&] { return in_held_read_; });
    }
    void release_reads() {
        std::lock_guard lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }

    // Atomic because the test sets it while the terminal's worker reads it during a send.
    std::atomic<bool> fail_next_send{false};

private:
    int fd_;
    std::mutex mutex_;
    std::condition_variable changed_;
    // Both flags are read and written only under mutex_ and signalled through changed_.
    bool held_ = false;
    bool in_held_read_ = false;
};

class data_terminal : public ::testing::Test {
protected:
    void SetUp() override {
        int fds[2];
        // A stream pair keeps the bytes in order, so received text can be compared as one string.
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        // fds[0] becomes the terminal's connection; fds[1] stays with the test as the device's
        // end.
        device_fd = fds[1];
        connection = std::make_shared<pair_connection>(fds[0]);
        be.device_connection = std::make_shared<vyk::connection_holder>(
            be.dispatcher.get(), vyk::property_container{}, vyk::connection_helper(connection), nullptr);
        // Entering the data-terminal state makes the screen current, which the assertion checks
        // before any test runs.
        be.set_current_data_terminal_state(DATA_TERMINAL_STATE::DATA_TERMINAL);
        ASSERT_EQ(be.current_screen, &screen);
    }
    void TearDown() override {
        // Released first, so a terminal left inside a held read returns from it.
        connection->release_reads();
        screen.deactivate();
        // Members are destroyed in reverse order, so screen goes before be; be must not keep
        // pointing at it.
        be.current_screen = nullptr;
        ::close(device_fd);
    }

    // What reached the device once it has `at_least` bytes, or when `limit`
    // ran out (a shorter limit: to see that nothing more comes).
    std::string device_received(std::size_t at_least, std::chrono::milliseconds limit = vyk::testing::patience) {
        // Drains whatever is waiting without blocking and appends it to got, which keeps
        // everything from earlier calls, so at_least counts all bytes of the test. The first test
        // asks for 13 bytes within 300 ms after getting 12, and checks the size is still 12.
        within_time(
            [&] {
                pollfd p{device_fd, POLLIN, 0};
                char buffer[256];
                while (::poll(&p, 1, 0) > 0) {
                    const ssize_t n = ::recv(device_fd, buffer, sizeof buffer, 0);
                    if (n <= 0) break;
                    got.append(buffer, static_cast<std::size_t>(n));
                }
                return got.size() >= at_least;
            },
            limit);
        // Returns what arrived even when the limit ran out; the caller's comparison shows the
        // shortfall.
        return got;
    }
    void device_sends(const std::string& bytes) {
        // One send must take the whole string, else the test fails here.
        ASSERT_EQ(::send(device_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    void type_and_send(const QString& text) {
        screen.set_command_text(text);
        screen.send_command();
    }

    back_end_base be;
    qt_device_information device;
    // Built from be and be.prompt, so be must be declared before screen.
    qdata_terminal_screen screen{be, be.prompt.get(), &device};
    std::shared_ptr<pair_connection> connection;
    int device_fd = -1;
    // Never cleared within a test, so device_received results grow across calls.
    std::string got;
};

TEST_F(data_terminal, the_typed_text_goes_out_byte_for_byte_with_nothing_appended) {
    type_and_send(QString::fromUtf8("ZVL?; caf\xC3\xA9\t"));
    // The button is off straight after send_command, before the worker has sent anything.
    EXPECT_FALSE(screen.send_command_button()->enabled()) << "until the text is out";
    // 12 bytes, the é counting as two UTF-8 bytes; no line end is added.
    EXPECT_EQ(device_received(12), "ZVL?; caf\xC3\xA9\t");
    EXPECT_TRUE(within_time([&] { return screen.send_command_button()->enabled(); }));
    EXPECT_EQ(screen.command_text(), QString::fromUtf8("ZVL?; caf\xC3\xA9\t")) << "the text stays in the field";
    // Waits for a 13th byte and gets none, so nothing was appended after the text.
    EXPECT_EQ(device_received(13, std::chrono::milliseconds(300)).size(), 12u) << "nothing follows";
}

TEST_F(data_terminal, replies_are_shown_as_latin1_and_appended_until_cleared) {
    // A single 0xE9 byte, taken as Latin-1, is the character é, written in the expected literal as
    // its UTF-8 form.
    device_sends("ok\xE9");
    ASSERT_TRUE(within_time([&] { return screen.rx_text() == QString::fromUtf8("ok\xC3\xA9"); })) << screen.rx_text().toStdString();
    screen.clear();
    EXPECT_TRUE(screen.rx_text().isEmpty());
    // The two bytes of a UTF-8 é arrive as two Latin-1 characters, again written in the literal as
    // their UTF-8 forms.
    device_sends("\xC3\xA9");
    EXPECT_TRUE(within_time([&] { return screen.rx_text() == QString::fromUtf8("\xC3\x83\xC2\xA9"); }))
        << "a UTF-8 character shows as its two bytes";
}

TEST_F(data_terminal, a_text_not_yet_sent_is_replaced_by_a_newer_one) {
    // The terminal sits inside the held read, so neither text can go out before release; the
    // second replaces the first, and only its 6 bytes reach the device.
    ASSERT_TRUE(connection->hold_reads());
    type_and_send("first");
    type_and_send("second");
    connection->release_reads();
    EXPECT_EQ(device_received(6), "second");
    EXPECT_TRUE(within_time([&] { return screen.send_command_button()->enabled(); }));
}

TEST_F(data_terminal, after_send_failed_and_ok_the_next_text_goes_out) {
    // Makes the terminal's next send throw dc_exception.
    connection->fail_next_send = true;
    type_and_send("lost");
    // The prompt comes from the failure report, so the test waits for it.
    ASSERT_TRUE(within_time([&] { return be.prompt->active(); }));
    EXPECT_EQ(be.prompt->title(), "Send Failed");
    EXPECT_EQ(be.prompt->message(), "Failed to send the message");
    EXPECT_EQ(be.prompt->primary_button()->text(), "OK");
    EXPECT_EQ(screen.rx_text().toStdString(), "> lost\nFailed to send the message\n") << "the terminal says so too";
    // Dismissing the prompt with OK turns send back on at once, with no further wait.
    be.prompt->primary_button()->invoke_action();
    EXPECT_TRUE(screen.send_command_button()->enabled());
    type_and_send("again");
    EXPECT_EQ(device_received(5), "again");
    device_sends("pong");
    // endsWith, because the earlier lines stay in the text.
    EXPECT_TRUE(within_time([&] { return screen.rx_text().endsWith("> again\npong"); })) << "receiving goes on too";
}

TEST_F(data_terminal, each_sent_text_shows_on_a_line_of_its_own_with_its_reply_after_it) {
    type_and_send("Z1POW?;");
    ASSERT_EQ(device_received(7), "Z1POW?;");
    device_sends("Z1POW0;");
    ASSERT_TRUE(within_time([&] { return screen.rx_text().endsWith("Z1POW0;"); })) << screen.rx_text().toStdString();
    EXPECT_FALSE(screen.awaiting_reply()) << "the reply ends the wait for it";
    type_and_send("IDS?;");
    // Checked straight after the send without waiting: the echo line "> IDS?;" is already added,
    // each reply following on the line after its echo.
    EXPECT_EQ(screen.rx_text().toStdString(), "> Z1POW?;\nZ1POW0;\n> IDS?;\n");
}

TEST_F(data_terminal, a_text_the_device_does_not_answer_is_reported_and_an_unended_command_is_pointed_out) {
    struct case_t {
        const char* text;
        const char* said;
    };
    // "IDS?" gets the hint about ";", while "IDS?; " has a ";" (followed by a space) and gets
    // none.
    for (const case_t& c : {case_t{"IDS?", "> IDS?\nNo reply within 0 s. A command ends with \";\".\n"},
                            case_t{"IDS?; ", "> IDS?; \nNo reply within 0 s.\n"}}) {
        // Cleared per case so each whole text can be compared exactly.
        screen.clear();
        // A zero wait makes the no-reply report come at once, and the message says "0 s".
        screen.set_reply_wait(std::chrono::milliseconds(0));
        type_and_send(c.text);
        EXPECT_TRUE(within_time([&] { return screen.rx_text() == c.said; }))
            << c.text << ": " << screen.rx_text().toStdString();
    }
}

TEST_F(data_terminal, an_empty_text_is_not_handed_over_and_leaves_send_enabled) {
    // The empty text goes nowhere; the following "x" shows send still works and that no bytes came
    // before it.
    type_and_send("");
    EXPECT_TRUE(screen.send_command_button()->enabled());
    type_and_send("x");
    EXPECT_EQ(device_received(1), "x");
}

TEST_F(data_terminal, back_stops_the_terminal_and_returns_to_discovery) {
    screen.disconnect_button()->invoke_action();
    // Busy and the button disabled while the terminal stops, until the state reaches DISCOVERY.
    EXPECT_TRUE(screen.busy());
    EXPECT_FALSE(screen.disconnect_button()->enabled());
    ASSERT_TRUE(within_time([&] { return be.get_data_terminal_state() == DATA_TERMINAL_STATE::DISCOVERY; }));
    EXPECT_FALSE(screen.busy());
}

TEST_F(data_terminal, a_stop_reported_by_a_terminal_already_gone_is_dropped) {
    // Leaving through the back end destroys the terminal, whose end posts
    // its stop; coming back at once must keep the new terminal.
    screen.deactivate();
    screen.activate();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(be.get_data_terminal_state(), DATA_TERMINAL_STATE::DATA_TERMINAL);
    type_and_send("alive");
    EXPECT_EQ(device_received(5), "alive");
}

TEST_F(data_terminal, a_device_that_keeps_talking_shows_only_the_last_part_with_a_line_saying_so) {
    // Far more than the terminal keeps. What stays is its last
    // shown_text_limit characters from the first line that begins in them,
    // whether it came in one batch while the window was busy or in the reads
    // the window takes as they come.
    std::string flood;
    // Lines such as "Z1VOL0;\r\n" until the flood passes 1 MiB, then "END;" with no line end, so
    // the last text can be awaited.
    for (int i = 0; flood.size() < 1024 * 1024; ++i) flood += "Z1VOL" + std::to_string(i) + ";\r\n";
    flood += "END;";
    // bound is where the last shown_text_limit characters begin; searching from bound - 1 keeps a
    // line that starts exactly at bound whole.
    const std::size_t bound = flood.size() - qdata_terminal_screen::shown_text_limit;
    const std::string kept = flood.substr(flood.find('\n', bound - 1) + 1);
    // The lines are short, so kept falls under the limit by fewer than 16 characters.
    ASSERT_LT(kept.size(), static_cast<std::size_t>(qdata_terminal_screen::shown_text_limit));
    ASSERT_GT(kept.size(), static_cast<std::size_t>(qdata_terminal_screen::shown_text_limit) - 16);
    struct case_t {
        const char* how;
        bool in_one_batch;
    };
    for (const case_t& c : {case_t{"in one batch", true}, case_t{"as it comes", false}}) {
        SCOPED_TRACE(c.how);
        screen.clear();
        // The device sends 4096-byte pieces and stops at the first short or failed send.
        std::thread device([&] {
            for (std::size_t at = 0; at < flood.size(); at += 4096) {
                const std::string piece = flood.substr(at, 4096);
                if (::send(device_fd, piece.data(), piece.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(piece.size())) return;
            }
        });
        bool all_read = true;
        // The test runs on the GUI thread, so while it waits here nothing posted to the window is
        // taken; it waits until the terminal has read every byte, parks it in its next read, and
        // runs an empty task through the dispatcher's sync_impl before releasing it.
        if (c.in_one_batch) {
            // The window takes nothing until the terminal has read the whole
            // flood and handed each read over.
            device.join();
            all_read = vyk::testing::eventually([&] { return connection->unread() == 0; }) && connection->hold_reads();
            be.dispatcher->sync_impl([] {});
            connection->release_reads();
        }
        const bool ended = within_time([&] { return screen.rx_text().endsWith(QStringLiteral("END;")); });
        // Joined before the assertions: a std::thread destroyed while joinable ends the program.
        if (device.joinable()) device.join();
        ASSERT_TRUE(all_read);
        ASSERT_TRUE(ended);
        const QString shown = screen.rx_text();
        ASSERT_TRUE(shown.startsWith(QStringLiteral("Earlier text was dropped.\n"))) << shown.left(40).toStdString();
        // "Earlier text was dropped.\n" is 26 characters; toLatin1 turns the rest back into the
        // received bytes.
        const QByteArray after = shown.mid(26).toLatin1();
        EXPECT_EQ(after.size(), static_cast<int>(kept.size())) << "characters kept under the line";
        EXPECT_TRUE(after.toStdString() == kept)
            << "what follows is the device's last text, from the first line that begins in its last "
            << qdata_terminal_screen::shown_text_limit << " characters; it begins with "
            << after.left(std::max(0, static_cast<int>(after.indexOf('\r')))).toStdString();
    }
}

// A terminal procedure the test drives: it hands out the callbacks the screen
// gave it, so the test plays the worker that reads and sends.
class driven_terminal final : public vyk::data_terminal_proc {
public:
    // Filled by the procedure with what the screen hands it, so the test can call them from its
    // own threads.
    struct callbacks {
        std::function<void(std::string)> received;
        std::function<void()> sent;
    };
    // to_ is not owned; it points at the fixture's callbacks.
    explicit driven_terminal(callbacks* to) : to_(to) {}
    bool cancel() override { return false; }
    void resume() override {}
    void start_monitoring(std::function<void(std::string)> received) override { to_->received = std::move(received); }
    // The text itself is dropped; only the sent callback is kept, so a send completes only when
    // the test calls it.
    void send(std::string, std::function<void()> sent) override { to_->sent = std::move(sent); }

private:
    callbacks* to_;
};

// The screen over a driven procedure, its GUI thread busy (taking no events)
// until the test lets it run.
class streaming_terminal : public ::testing::Test {
protected:
    void SetUp() override {
        // Every procedure the screen makes is a driven_terminal writing into procedure.
        screen.set_procedure_factory([this](qdata_terminal_screen::procedure_inputs) {
            return std::make_unique<driven_terminal>(&procedure);
        });
        be.set_current_data_terminal_state(DATA_TERMINAL_STATE::DATA_TERMINAL);
        ASSERT_EQ(be.current_screen, &screen);
        // Entering the state has started monitoring, so received is set.
        ASSERT_TRUE(procedure.received);
        // Records the text at each change, so shown.size() counts updates.
        QObject::connect(&screen, &qdata_terminal_screen::rx_text_changed, [this] { shown.push_back(screen.rx_text()); });
    }
    void TearDown() override {
        screen.deactivate();
        be.current_screen = nullptr;
    }

    /// `count` chunks of `size` bytes from the reading worker, numbered from `first`.
    void device_sends(int first, int count, std::size_t size = 1024) {
        // The calls come from another thread and are joined before return, so each report is
        // posted while the GUI thread takes no events.
        std::thread worker([&] {
            for (int i = first; i < first + count; ++i) procedure.received(chunk(i, size));
        });
        worker.join();
    }
    static std::string chunk(int i, std::size_t size) {
        // "<i>" padded with '.' to size; chunk(1000, 8) is "<1000>.." (six characters and two
        // dots); resize also cuts a tag longer than size.
        std::string text = "<" + std::to_string(i) + ">";
        text.resize(size, '.');
        return text;
    }
    /// The GUI thread takes what was posted to it meanwhile.
    static void gui_runs() {
        // Five rounds of processEvents deliver what the workers posted.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    back_end_base be;
    qt_device_information device;
    qdata_terminal_screen screen{be, be.prompt.get(), &device};
    driven_terminal::callbacks procedure;
    std::vector<QString> shown;
};

TEST_F(streaming_terminal, replies_that_came_while_the_window_was_busy_are_shown_in_one_update) {
    // Past the bound, the batch keeps exactly the last shown_text_limit
    // characters (these chunks hold no line to begin with) wherever the
    // bound falls: just past it, just past the point where a growing batch
    // is cut back, long past it, and in one chunk larger than the bound.
    constexpr std::size_t limit = qdata_terminal_screen::shown_text_limit;
    struct case_t {
        const char* name;
        int chunks;
        std::size_t size;
        bool dropped;
    };
    for (const case_t& c : {case_t{"less than the terminal keeps", 20, 1024, false},
                            case_t{"one chunk more than it keeps", 129, 1024, true},
                            case_t{"half as much again and one chunk", 193, 1024, true},
                            case_t{"many times what it keeps", 2000, 1024, true},
                            case_t{"one chunk thrice what it keeps", 1, 3 * limit, true}}) {
        SCOPED_TRACE(c.name);
        screen.clear();
        shown.clear();
        device_sends(0, c.chunks, c.size);
        gui_runs();
        // All chunks were posted before the GUI ran, and the screen shows them in a single update.
        ASSERT_EQ(shown.size(), 1u) << "one update for all the chunks";
        std::string sent;
        // Rebuilds exactly what the worker sent, to compare with what is shown.
        for (int i = 0; i < c.chunks; ++i) sent += chunk(i, c.size);
        const QString& text = shown.front();
        if (!c.dropped) {
            EXPECT_EQ(text.toStdString(), sent);
            continue;
        }
        ASSERT_TRUE(text.startsWith(QStringLiteral("Earlier text was dropped.\n"))) << text.left(40).toStdString();
        // Skips the 26-character "Earlier text was dropped.\n" line.
        const std::string kept = text.mid(26).toStdString();
        EXPECT_EQ(kept.size(), limit) << "characters kept under the line";
        EXPECT_TRUE(sent.ends_with(kept)) << "the last characters received, the last chunk at the end";
    }
}

TEST_F(streaming_terminal, clear_answers_before_the_replies_still_coming_and_they_follow_on_an_empty_text) {
    // The click is queued after these 500 reports and before the next 500.
    device_sends(0, 500);
    // The click comes while the replies keep arriving.
    QMetaObject::invokeMethod(screen.clear_button(), [this] { screen.clear_button()->invoke_action(); },
                              Qt::QueuedConnection);
    device_sends(500, 500);
    gui_runs();
    const auto cleared = std::find_if(shown.begin(), shown.end(), [](const QString& text) { return text.isEmpty(); });
    ASSERT_NE(cleared, shown.end()) << "Clear empties the terminal";
    // At most one update comes before the empty text.
    EXPECT_LE(cleared - shown.begin(), 1) << "the click waits for one update at most";
    // The empty text is the last update.
    EXPECT_EQ(cleared + 1, shown.end()) << "nothing received before the click shows after it";
    device_sends(1000, 1, 8);
    gui_runs();
    // Only the new 8-byte chunk follows the clear.
    EXPECT_EQ(screen.rx_text(), QStringLiteral("<1000>.."));
}

TEST_F(streaming_terminal, a_reply_that_comes_after_the_text_went_out_ends_the_wait_for_it) {
    // An hour's wait, so only a reply can end it within the test.
    screen.set_reply_wait(std::chrono::hours(1));
    // These stay posted but untaken when the text goes out.
    device_sends(0, 3);  // the window is still busy with these
    screen.set_command_text(QStringLiteral("IDS?;"));
    screen.send_command();
    ASSERT_TRUE(procedure.sent);
    std::thread worker([&] {
        // sent comes before received on the worker, which is the order the test checks.
        procedure.sent();
        procedure.received("IDS:DEMO;");
    });
    worker.join();
    gui_runs();
    EXPECT_TRUE(screen.rx_text().endsWith(QStringLiteral("IDS:DEMO;")));
    EXPECT_FALSE(screen.awaiting_reply()) << "the reply came after the text went out";
}

}  // namespace
}  // namespace vyk3_qml_cpp
