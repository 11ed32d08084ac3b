/*
 * Tests the microphone-selection screen against fake_enumerator and a local HTTP server whose
 * download time limits run on a hand-driven clock. The fixture builds the back end with both
 * server addresses pointing at that server. It gives the screen a factory that counts its calls
 * and always returns the same enumerator, and it empties the calibration folder. Each test
 * activates the screen, waits for the paused state that follows listing, and drives the slots the
 * user interface would call. It then checks state, rows, prompt text and which openings reached
 * the enumerator. Some tests block the worker with a promise to check calls made while work is in
 * flight.
 */
#include "app/bridge/device_entry/fakes.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QThread>
#include <QUrl>

#include "bridge/core/back_end_base.h"
#include "bridge/device_entry/qmicrophone_selection_screen.h"
#include "bridge/downloads/file_controller.h"
#include "bridge/shell/context.h"
#include "app/bridge/downloads/hand_timers.h"
#include "app/bridge/downloads/http_script_server.h"
#include "audio/calibration_file_writer.h"
#include "app/bridge/screens/work_state.h"

// The microphone-selection screen over a microphone list the test sets.
namespace vyk3_qml_cpp {
namespace {

using testing::fake_enumerator;
using testing::within_time;
using testing::ws;

// Sets only the model. The fixture lists models 1, 0 and 2, so index 1 holds model 0, the one the
// tests expect to need a calibration file.
vyk::microphone_descriptor microphone(std::int32_t type) {
    vyk::microphone_descriptor d;
    d.model = type;
    return d;
}

// The calibration server: every file it sends is `body_size` bytes long.
class microphone_selection : public ::testing::Test {
protected:
    microphone_selection() {
        enumerator->entries = {microphone(1), microphone(0), microphone(2)};
        // Ignores the connection it is given and counts each call, so a test can tell whether the
        // screen made an enumerator.
        screen.set_enumerator_factory([this](std::shared_ptr<vyk::connection_holder>) {
            ++enumerators_made;
            return enumerator;
        });
        // Starts from an empty folder so files left by an earlier test never show up as rows.
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        // The download controller's timers follow download_clock, so a time limit passes only when
        // a test advances that clock.
        download_clock.drive(*be.download_controller_);
    }

    // Both the calibration and the update downloads go to the one test server.
    static server_addresses servers_of(const http_script_server& s) {
        server_addresses a;
        a.calibration = s.base();
        a.update = s.base();
        return a;
    }

    QString folder() const { return be.file_controller_->calibration_folder; }

    // A real microphone's calibration file, or an empty one.
    void store(const QString& serial, bool empty = false) {
        // With empty=true, a file of zero bytes is written.
        store_bytes(serial, empty ? std::vector<std::uint8_t>{} : microphone_file(serial, 1.0));
    }

    void store_bytes(const QString& serial, const std::vector<std::uint8_t>& bytes) {
        QFile file(folder() + QStringLiteral("/") + serial + QStringLiteral(".cal"));
        // ASSERT_TRUE in a void helper ends only the helper; the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }

    // The version 3 file of microphone `serial`: flat at `magnitude` from
    // 20 Hz to 20 kHz, 1/3 octave apart, but `dip` times that from 20 to
    // 200 Hz.
    static std::vector<std::uint8_t> microphone_file(const QString& serial, double magnitude, double dip = 1.0) {
        audio_test::calibration_points p;
        // k runs from 0 to 30, giving 31 points from 20 Hz to 20·2^10 = 20480 Hz. Points with f up
        // to 200 Hz are k = 0 to 9 (k = 9 is 160 Hz, k = 10 is about 201.6 Hz), ten points in all.
        for (int k = 0; k <= 30; ++k) {
            const double f = 20.0 * std::pow(2.0, k / 3.0);
            p.freqs.push_back(f);
            p.re.push_back(f <= 200.0 ? magnitude * dip : magnitude);
            p.im.push_back(0.0);
        }
        // The responses are real (imaginary parts 0); the serial number is written as an unsigned
        // integer parsed from `serial`.
        return audio_test::calibration_file(3, p, 0, serial.toUInt());
    }

    // Shows the screen and waits for the list.
    void show() {
        // Listing runs off the GUI thread; paused is the state the screen reaches once the list is
        // ready.
        screen.activate();
        ASSERT_TRUE(within_time([&] { return screen.state() == ws::paused; }));
    }

    static std::vector<std::string> serials(const qmicrophone_selection_screen& s) {
        std::vector<std::string> out;
        for (const auto* row : s.serial_number_list().rows()) out.push_back(row->name().toStdString());
        return out;
    }

    // Bodies are `c` bytes. The download test shows that 499 bytes are refused and 500 are listed,
    // so 600 passes.
    int body_size = 600;
    bool server_answers = true;
    // When server_answers is false, the request is taken and no reply is ever sent.
    http_script_server server{[this](QTcpSocket* socket, const QByteArray&) {
        if (!server_answers) return;
        http_script_server::answer(socket, http_script_server::response(200, QByteArray(body_size, 'c')));
    }};
    // The time limits of the downloads run on this clock.
    testing::hand_timers download_clock;
    // Members are built in declaration order: server before be, whose constructor reads
    // server.base(), and be and enumerator before screen, which takes be.
    back_end_base be{servers_of(server)};
    std::shared_ptr<fake_enumerator> enumerator = std::make_shared<fake_enumerator>();
    int enumerators_made = 0;
    qmicrophone_selection_screen screen{be, RUN_VYK_STATE::MICROPHONE_SELECTION, be.prompt.get()};
};

TEST_F(microphone_selection, lists_the_microphones_and_the_stored_serial_numbers) {
    store(QStringLiteral("123456"));
    // A zero-byte file produces no row.
    store(QStringLiteral("654321"), true);  // an empty file is no calibration
    show();
    EXPECT_EQ(screen.microphone_list().count(), 3);
    EXPECT_EQ(serials(screen), (std::vector<std::string>{"123456"}));
    EXPECT_FALSE(screen.busy());
}

TEST_F(microphone_selection, a_type_0_microphone_asks_for_its_calibration_others_open_and_continue) {
    struct row {
        int index;
        bool needs_calibration;
        ws state;
    };
    // Index 1 (model 0) stays paused and opens nothing; indexes 0 and 2 open at once and finish.
    // The microphone and the recorded openings are cleared first so each row starts fresh.
    for (const row& r : std::vector<row>{{1, true, ws::paused}, {0, false, ws::finished}, {2, false, ws::finished}}) {
        SCOPED_TRACE(r.index);
        be.microphone.reset();
        enumerator->opened.clear();
        show();
        screen.on_microphone_selected(r.index);
        EXPECT_EQ(screen.needs_calibration_file(), r.needs_calibration);
        EXPECT_EQ(screen.selected_index(), r.index);
        if (r.state == ws::finished) {
            ASSERT_TRUE(within_time([&] { return screen.state() == ws::finished; }));
            ASSERT_NE(be.microphone, nullptr);
            EXPECT_EQ(enumerator->opened.size(), 1u);
        } else {
            // Lets any queued work run before checking that no opening happened.
            QCoreApplication::processEvents();
            EXPECT_EQ(screen.state(), ws::paused);
            EXPECT_EQ(be.microphone, nullptr);
            EXPECT_TRUE(enumerator->opened.empty());
        }
        screen.deactivate();
    }
}

TEST_F(microphone_selection, a_stored_serial_number_opens_the_microphone_with_its_file) {
    store(QStringLiteral("123456"));
    show();
    screen.on_microphone_selected(1);
    screen.on_serial_number_selected(QStringLiteral("123456"));
    ASSERT_TRUE(within_time([&] { return screen.state() == ws::finished; }));
    ASSERT_EQ(enumerator->opened.size(), 1u);
    EXPECT_EQ(QString::fromStdString(enumerator->opened[0].calibration_path),
              folder() + QStringLiteral("/123456.cal"));
    ASSERT_NE(be.microphone, nullptr);
    // The serial handed to the opening is the file name, extension included.
    EXPECT_EQ(be.microphone->calibration_serial, "123456.cal");
}

TEST_F(microphone_selection, a_calibration_file_no_microphone_has_is_refused_with_its_name_and_the_reason) {
    struct row {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;  // nullptr: the microphone opens with it
    };
    const QString serial = QStringLiteral("123456");
    std::vector<std::uint8_t> damaged = microphone_file(serial, 1.0);
    // Flips the lowest bit of one byte inside the file.
    damaged[40] ^= 1;
    // The levels, worked: -170 dB is a magnitude of 10^-8.5; the 58 dB dip scales the ten points
    // up to 160 Hz by about 0.00126, and the 30 dB dip by about 0.0316.
    const row rows[] = {
        {"a real microphone's file", microphone_file(serial, 1.0), nullptr},
        {"a damaged file", damaged, "The file is damaged, or it belongs to another microphone than its name says."},
        {"another microphone's file", microphone_file(QStringLiteral("123457"), 1.0),
         "The file is damaged, or it belongs to another microphone than its name says."},
        {"a file 170 dB below a microphone's level", microphone_file(serial, std::pow(10.0, -170.0 / 20.0)),
         "The file's overall level lies far outside that of any measurement microphone."},
        {"a file with a 58 dB dip from 20 to 200 Hz", microphone_file(serial, 1.0, std::pow(10.0, -58.0 / 20.0)),
         "The file's response varies more between 15 Hz and 20 kHz than any measurement microphone's."},
        {"a file with a 30 dB dip from 20 to 200 Hz", microphone_file(serial, 1.0, std::pow(10.0, -30.0 / 20.0)),
         "The file would raise or lower the subwoofer band against the speakers' band further than any "
         "measurement microphone does."},
    };
    // Each row clears the folder, the prompt, the microphone and the recorded openings, so only
    // that row's file is present.
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        be.prompt->hide();
        be.microphone = nullptr;
        enumerator->opened.clear();
        store_bytes(serial, r.bytes);
        show();
        screen.on_microphone_selected(1);
        screen.on_serial_number_selected(serial);
        if (r.reason == nullptr) {
            ASSERT_TRUE(within_time([&] { return screen.state() == ws::finished; }));
            EXPECT_FALSE(be.prompt->active());
            EXPECT_NE(be.microphone, nullptr);
        } else {
            ASSERT_TRUE(within_time([&] { return be.prompt->active(); }));
            EXPECT_EQ(be.prompt->title(), QStringLiteral("Calibration File Refused"));
            EXPECT_EQ(be.prompt->message(),
                      QStringLiteral("The calibration file 123456.cal cannot be used. ") + QString::fromUtf8(r.reason));
            EXPECT_EQ(screen.state(), ws::paused) << "the user picks another file";
            EXPECT_TRUE(enumerator->opened.empty()) << "not opened with the file";
            EXPECT_EQ(be.microphone, nullptr);
        }
        screen.deactivate();
    }
}

// before_open holds the worker inside the first opening. The later picks and the file open are
// made while it is held, and state and selection are read before it is released.
TEST_F(microphone_selection, a_pick_while_a_microphone_opens_is_ignored_and_the_opening_goes_on) {
    store(QStringLiteral("123456"));
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> opening{false};
    enumerator->before_open = [&] {
        opening = true;
        released.wait();
    };
    show();
    screen.on_microphone_selected(1);
    screen.on_serial_number_selected(QStringLiteral("123456"));
    const bool held = within_time([&] { return opening.load(); });
    screen.on_microphone_selected(2);
    screen.on_serial_number_selected(QStringLiteral("123456"));
    screen.go_to_open_calibration_file(QUrl::fromLocalFile(folder() + QStringLiteral("/123456.cal")));
    const ws during = screen.state();
    const int selected = screen.selected_index();
    // Released before any ASSERT, because an early return would leave the worker waiting on this
    // test's locals after they are gone.
    release.set_value();

    ASSERT_TRUE(held);
    EXPECT_EQ(during, ws::running);
    EXPECT_EQ(selected, 1);
    ASSERT_TRUE(within_time([&] { return screen.state() == ws::finished; }));
    ASSERT_EQ(enumerator->opened.size(), 1u);
    EXPECT_EQ(enumerator->opened[0].index, 1u);
    ASSERT_NE(be.microphone, nullptr);
}

TEST_F(microphone_selection, the_opened_microphone_reaches_the_back_end_only_on_the_gui_thread) {
    // Shared: a post may still be signalled while the connection goes.
    auto worker = std::make_shared<std::atomic<pid_t>>(0);
    auto posted = std::make_shared<std::atomic<bool>>(false);
    // gettid gives the kernel thread id, so the slot below can tell the opening worker from the
    // GUI thread.
    enumerator->before_open = [worker] { *worker = ::gettid(); };
    // The opening worker's first post after it opened the microphone, seen as
    // it is queued on the GUI thread's context.
    context& gui = *be.gui_context();
    // DirectConnection runs the slot on whichever thread emits do_on_context_queued, that is, the
    // thread queuing the post.
    const auto connection = QObject::connect(
        &gui, &context::do_on_context_queued, &gui,
        [worker, posted] {
            if (::gettid() == worker->load()) *posted = true;
        },
        Qt::DirectConnection);
    show();
    screen.on_microphone_selected(0);
    const bool handed_over = vyk::testing::eventually([&] { return posted->load(); });
    QObject::disconnect(connection);
    ASSERT_TRUE(handed_over) << "the worker handed the microphone to the GUI thread";
    // No event loop has run since: the hand-over is still queued.
    EXPECT_EQ(be.microphone, nullptr) << "the worker set the back end's microphone itself";
    ASSERT_TRUE(within_time([&] { return screen.state() == ws::finished; }));
    EXPECT_NE(be.microphone, nullptr);
}

TEST_F(microphone_selection, a_serial_number_the_listing_did_not_give_reaches_no_path) {
    store(QStringLiteral("123456"));
    show();
    screen.on_microphone_selected(1);
    // A relative path, an unlisted serial and a name with the extension; none of them is in the
    // listing, so none may select or delete a file.
    for (const char* serial : {"../123456", "999999", "123456.cal"}) {
        SCOPED_TRACE(serial);
        screen.on_serial_number_selected(QString::fromUtf8(serial));
        EXPECT_EQ(screen.state(), ws::paused);
        screen.on_delete_serial_number(QString::fromUtf8(serial));
    }
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/123456.cal")));
    EXPECT_TRUE(enumerator->opened.empty());
}

TEST_F(microphone_selection, an_index_outside_the_list_is_ignored) {
    show();
    QSignalSpy changed(&screen, &qmicrophone_selection_screen::needs_calibration_file_changed);
    // -1, 3 (one past the three entries) and 100 all fall outside the list.
    for (int index : {-1, 3, 100}) {
        SCOPED_TRACE(index);
        screen.on_microphone_selected(index);
        EXPECT_EQ(screen.selected_index(), -1);
        EXPECT_EQ(screen.state(), ws::paused);
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(enumerator->opened.empty());
}

TEST_F(microphone_selection, a_download_is_listed_only_when_it_can_be_a_calibration_file) {
    struct row {
        int size;
        bool listed;
    };
    // 499 and 500 bytes sit on the boundary between refusing a download and listing it.
    for (const row& r : std::vector<row>{{499, false}, {500, true}}) {
        SCOPED_TRACE(r.size);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        be.prompt->hide();
        body_size = r.size;
        show();
        screen.on_microphone_selected(1);
        screen.on_submit_serial_number(QStringLiteral("123456"));
        // The button is disabled as soon as the submit is made and is enabled again only when the
        // download ends, either way.
        EXPECT_FALSE(screen.submit_button()->enabled());
        ASSERT_TRUE(within_time([&] { return screen.submit_button()->enabled(); }));
        EXPECT_FALSE(screen.submit_button()->loading());
        EXPECT_EQ(serials(screen), r.listed ? std::vector<std::string>{"123456"} : std::vector<std::string>{});
        EXPECT_EQ(be.prompt->active(), !r.listed);
        if (!r.listed) {
            EXPECT_EQ(be.prompt->title(), QStringLiteral("Calibration file not found"));
            EXPECT_EQ(be.prompt->message(), QStringLiteral("Error: Unable to download calibration file"));
        }
        // Listed, not opened: the user picks it.
        EXPECT_EQ(screen.state(), ws::paused);
        screen.deactivate();
    }
}

// A server that takes the request and never answers: the download ends on its
// time limit, the user hears of it and can submit again.
TEST_F(microphone_selection, a_download_that_never_ends_gives_the_submit_button_back_with_an_error) {
    server_answers = false;
    show();
    screen.on_microphone_selected(1);
    screen.on_submit_serial_number(QStringLiteral("123456"));
    ASSERT_TRUE(within_time([&] { return server.requests().size() == 1; }));
    EXPECT_FALSE(screen.submit_button()->enabled());
    // Advancing the hand clock by the total limit ends the download that the server never answers.
    download_clock.advance(be.download_controller_->limits().total);
    ASSERT_TRUE(within_time([&] { return screen.submit_button()->enabled(); }));
    EXPECT_FALSE(screen.submit_button()->loading());
    EXPECT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->message(), QStringLiteral("Error: Unable to download calibration file"));
    EXPECT_EQ(serials(screen), std::vector<std::string>{});
    // Still one request: the time limit causes no retry.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(screen.state(), ws::paused);
}

TEST_F(microphone_selection, deleting_a_serial_number_removes_its_file_and_row) {
    store(QStringLiteral("123456"));
    store(QStringLiteral("222222"));
    show();
    screen.on_delete_serial_number(QStringLiteral("123456"));
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/123456.cal")));
    EXPECT_EQ(serials(screen), (std::vector<std::string>{"222222"}));
}

TEST_F(microphone_selection, refresh_lists_again_and_clears_the_selection) {
    show();
    screen.on_microphone_selected(1);
    ASSERT_TRUE(screen.needs_calibration_file());
    enumerator->entries = {microphone(2)};
    screen.on_refresh_microphone_list();
    EXPECT_EQ(screen.selected_index(), -1);
    EXPECT_FALSE(screen.needs_calibration_file());
    EXPECT_EQ(screen.microphone_list().count(), 1);
}

TEST_F(microphone_selection, refresh_makes_an_enumerator_when_there_is_none_yet) {
    // Refresh without activate still makes an enumerator and lists its three entries; the count is
    // checked right after the call, without waiting.
    screen.on_refresh_microphone_list();
    EXPECT_EQ(enumerators_made, 1);
    EXPECT_EQ(screen.microphone_list().count(), 3);
}

TEST_F(microphone_selection, refresh_while_the_list_is_being_made_is_ignored) {
    // The enumeration waits until the test lets it go.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> waiting{false};
    screen.set_enumerator_factory([&](std::shared_ptr<vyk::connection_holder>) {
        // exchange returns false only on the first call, so only the first enumeration blocks.
        if (!waiting.exchange(true)) released.wait();
        return enumerator;
    });
    screen.activate();
    ASSERT_TRUE(within_time([&] { return waiting.load(); }));
    screen.on_refresh_microphone_list();
    // The refresh made while listing is in progress does not list again.
    EXPECT_EQ(enumerator->lists, 0);
    release.set_value();
    ASSERT_TRUE(within_time([&] { return screen.state() == ws::paused; }));
    EXPECT_EQ(enumerator->lists, 1);
    EXPECT_EQ(screen.microphone_list().count(), 3);
}

TEST_F(microphone_selection, a_listing_failure_is_reported_on_the_gui_thread_and_the_user_may_refresh) {
    enumerator->fail_listing = true;
    std::atomic<bool> elsewhere{false};
    // DirectConnection makes the slot run on the thread that changes the prompt, so `elsewhere`
    // records any change made outside the GUI thread.
    QObject::connect(
        be.prompt.get(), &qprompt::active_changed, be.prompt.get(),
        [&] {
            if (QThread::currentThread() != QCoreApplication::instance()->thread()) elsewhere = true;
        },
        Qt::DirectConnection);
    show();
    EXPECT_FALSE(elsewhere);
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Microphone Error"));
    EXPECT_EQ(screen.microphone_list().count(), 0);
    enumerator->fail_listing = false;
    // After the failure cleared, one refresh lists all three entries.
    screen.on_refresh_microphone_list();
    EXPECT_EQ(screen.microphone_list().count(), 3);
}

}  // namespace
}  // namespace vyk3_qml_cpp
