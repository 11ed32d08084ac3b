/*
 * Tests download_controller against a local scripted HTTP server, with a temporary folder tree for
 * the calibration and temp files. serve() starts the server with a handler that decides each
 * answer. It then builds the controller with both server addresses on that server and hands its
 * time limits to a hand-driven clock. Each download reports through an outcome's callbacks.
 * Parameterized suites feed the controller answers of each kind, bodies that grow too large and
 * servers that never finish, and check the callbacks, requests, stored files, downloads in flight
 * and logged failure reason.
 */
#include "bridge/downloads/download_controller.h"

#include "bridge/downloads/file_controller.h"
#include "bridge/downloads/release_version.h"
#include "file_writing.h"
#include "hand_timers.h"
#include "http_script_server.h"
#include "waiting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using vyk3_qml_cpp::download_controller;
using vyk3_qml_cpp::file_controller;

// An unreadable or missing file reads as empty, so an absent file compares equal to an empty body.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using vyk3_qml_cpp::testing::write;

// What one download reported through its callbacks.
struct outcome {
    QStringList finished;
    int errors = 0;
    int progress_reports = 0;

    // Done on the first report of either kind. The callbacks hold a pointer to this outcome, so it
    // must outlive any download that may still call them.
    bool done() const { return !finished.isEmpty() || errors > 0; }
    download_controller::finished_callback on_finished() {
        return [this](QString path) { finished.append(path); };
    }
    download_controller::progress_callback on_progress() {
        return [this](qint64, qint64) { ++progress_reports; };
    }
    download_controller::error_callback on_error() {
        return [this] { ++errors; };
    }
};

class DownloadTest : public ::testing::Test {
protected:
    // Called once per test before any download. The controller sends both calibration and update
    // requests to this server, and its time limits run on `clock`, which only the test moves.
    void serve(http_script_server::handler handler) {
        server = std::make_unique<http_script_server>(std::move(handler));
        ASSERT_TRUE(server->listening());
        controller = std::make_unique<download_controller>(
            folders, vyk3_qml_cpp::server_addresses{server->base(), server->base()});
        clock.drive(*controller);
    }
    void download(const QString& serial, outcome& o) {
        controller->download_calibration_file(serial, o.on_finished(), o.on_progress(), o.on_error());
    }
    static bool wait_for(const std::function<bool()>& condition) { return vyk::testing::within_time(condition); }
    // Limits a test reaches quickly: 16 KiB, and a pause of 400 ms or 1.5 s
    // in all.
    static vyk3_qml_cpp::download_limits small_limits() {
        vyk3_qml_cpp::download_limits limits;
        limits.calibration_file_bytes = 16384;
        limits.stall = std::chrono::milliseconds(400);
        limits.total = std::chrono::milliseconds(1500);
        return limits;
    }
    // Once `o` has ended: it ended as one failure for `reason`, nothing
    // followed however long the time went on, and the stored file is as it was.
    void expect_one_failure_that_kept_the_stored_file(const outcome& o, const char* reason);
    QString cal(const QString& name) const { return folders.calibration_folder + "/" + name; }
    // Hidden files are listed too, so a leftover temporary file would show up.
    QStringList stored() const { return QDir(folders.calibration_folder).entryList(QDir::Files | QDir::Hidden); }

    // Declared before folders, which is built on its path. controller is declared last, so it is
    // destroyed before the clock and server it uses.
    QTemporaryDir root;
    file_controller folders{nullptr, root.path(), root.path()};
    std::unique_ptr<http_script_server> server;
    // The time limits of `controller`'s downloads run on this clock.
    vyk3_qml_cpp::testing::hand_timers clock;
    std::unique_ptr<download_controller> controller;
};

struct download_case {
    const char* what;
    QByteArray answer;     // what the server sends before it closes
    bool old_file;         // a good calibration file is stored already
    bool succeeds;
};

void PrintTo(const download_case& c, std::ostream* os) { *os << c.what; }

// The stored file's content in the old_file rows, and the body a good download writes.
const QByteArray old_body(800, 'o');
const QByteArray body_500(500, 'n');

// headers_of_1000 announces a 1000-byte body, so the rows that send only 600 bytes after it end
// early. The rows put the smallest accepted calibration body at 500 bytes: 499 fails.
std::vector<download_case> download_cases() {
    const QByteArray headers_of_1000 =
        "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n";
    return {
        {"200 with 500 bytes", http_script_server::response(200, body_500), false, true},
        {"200 with 500 bytes over a stored file", http_script_server::response(200, body_500), true, true},
        {"200 with 499 bytes", http_script_server::response(200, QByteArray(499, 'n')), false, false},
        {"200 with 499 bytes over a stored file", http_script_server::response(200, QByteArray(499, 'n')), true, false},
        {"302 over a stored file",
         http_script_server::response(302, QByteArray(600, 'r'), "Location: /downloads/elsewhere.php\r\n"), true,
         false},
        {"302 without a stored file",
         http_script_server::response(302, QByteArray(600, 'r'), "Location: /downloads/elsewhere.php\r\n"), false,
         false},
        {"connection dropped after 600 of 1000 bytes", headers_of_1000 + QByteArray(600, 'n'), false, false},
        {"connection dropped over a stored file", headers_of_1000 + QByteArray(600, 'n'), true, false},
        {"404 over a stored file", http_script_server::response(404, QByteArray(600, 'e')), true, false},
        // neither an error nor a redirect for the network layer
        {"300 over a stored file", http_script_server::response(300, QByteArray(600, 'm')), true, false},
    };
}

class CalibrationDownload : public DownloadTest, public ::testing::WithParamInterface<download_case> {};

TEST_P(CalibrationDownload, ReplacesTheStoredFileOnlyWithACompleteCalibrationFile) {
    const download_case& c = GetParam();
    serve([&](QTcpSocket* socket, const QByteArray&) { http_script_server::answer(socket, c.answer); });
    if (c.old_file) write(cal("123456.cal"), old_body);

    outcome o;
    download("123456", o);
    ASSERT_TRUE(wait_for([&] { return o.done(); }));
    QTest::qWait(50);  // nothing more may follow

    ASSERT_EQ(server->requests().size(), 1);  // a redirect is not followed
    // The serial goes into the query of the calibration path.
    EXPECT_TRUE(server->requests()[0].startsWith("GET /downloads/cal.php?serial=123456 HTTP/1.1\r\n"));
    if (c.succeeds) {
        EXPECT_EQ(o.finished, QStringList{cal("123456.cal")});
        EXPECT_EQ(o.errors, 0);
        EXPECT_EQ(read(cal("123456.cal")), body_500);
        EXPECT_GT(o.progress_reports, 0);
    } else {
        // A failure reports one error and nothing finished; read() gives empty when no file was
        // stored before.
        EXPECT_TRUE(o.finished.isEmpty());
        EXPECT_EQ(o.errors, 1);
        EXPECT_EQ(read(cal("123456.cal")), c.old_file ? old_body : QByteArray());
    }
    // No partial or temporary file is left behind.
    EXPECT_EQ(stored(), (c.succeeds || c.old_file) ? QStringList{"123456.cal"} : QStringList{});
    EXPECT_EQ(controller->downloads_in_flight(), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, CalibrationDownload, ::testing::ValuesIn(download_cases()));

TEST_F(DownloadTest, RefusesSerialNumbersOtherThanSixAsciiDigitsBeforeAnyRequest) {
    serve([](QTcpSocket* socket, const QByteArray&) {
        http_script_server::answer(socket, http_script_server::response(200, body_500));
    });
    const std::vector<QString> serials = {
        "12345", "1234567", "12a456", "../../x", "123 45", "", "12345\n", "/12345",
        QString::fromUtf8("\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4\xd9\xa5\xd9\xa6"),  // Arabic-Indic digits
        QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93\xef\xbc\x94\xef\xbc\x95\xef\xbc\x96"),  // fullwidth
    };
    // Each serial must fail within the call itself, with no request made.
    for (const QString& serial : serials) {
        SCOPED_TRACE(serial.toStdString());
        outcome o;
        download(serial, o);
        EXPECT_EQ(o.errors, 1);  // at once, not later from the event loop
        EXPECT_TRUE(o.finished.isEmpty());
    }
    // The wait gives any stray connection time to arrive before the server's count is checked.
    // Afterwards neither the calibration folder nor the root holds a file.
    QTest::qWait(100);
    EXPECT_EQ(server->connections(), 0);
    EXPECT_EQ(stored(), QStringList{});
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList{});
    EXPECT_EQ(controller->downloads_in_flight(), 0);
}

TEST_F(DownloadTest, OverlappingDownloadsEachKeepTheirOwnFileAndCallbacks) {
    // Both requests are held until both have arrived; the second is answered first.
    std::vector<std::pair<QTcpSocket*, QByteArray>> held;
    // Holds each request until both are in, then answers from the last one back, each by its
    // serial: 111111 gets 600 bytes of 'a', the other 700 bytes of 'b'.
    serve([&](QTcpSocket* socket, const QByteArray& head) {
        held.emplace_back(socket, head);
        if (held.size() < 2) return;
        for (auto it = held.rbegin(); it != held.rend(); ++it) {
            const bool first = it->second.contains("serial=111111");
            http_script_server::answer(
                it->first, http_script_server::response(200, QByteArray(first ? 600 : 700, first ? 'a' : 'b')));
        }
    });
    outcome one;
    outcome two;
    download("111111", one);
    download("222222", two);
    // Both are counted right after starting, before any answer.
    EXPECT_EQ(controller->downloads_in_flight(), 2);
    ASSERT_TRUE(wait_for([&] { return one.done() && two.done(); }));
    QTest::qWait(50);

    EXPECT_EQ(one.finished, QStringList{cal("111111.cal")});
    EXPECT_EQ(two.finished, QStringList{cal("222222.cal")});
    EXPECT_EQ(one.errors + two.errors, 0);
    EXPECT_EQ(read(cal("111111.cal")), QByteArray(600, 'a'));
    EXPECT_EQ(read(cal("222222.cal")), QByteArray(700, 'b'));
    EXPECT_EQ(controller->downloads_in_flight(), 0);
}

TEST_F(DownloadTest, VersionFileOfEachChannelIsReadBackWithoutItsLineBreak) {
    serve([](QTcpSocket* socket, const QByteArray& head) {
        // The answer depends on the channel in the query and ends with a line break that the
        // read-back text no longer has.
        const QByteArray version = head.contains("build=beta") ? "1.12.0-3\n" : "1.11.4\n";
        http_script_server::answer(socket, http_script_server::response(200, version));
    });
    for (const bool beta : {false, true}) {
        SCOPED_TRACE(beta);
        outcome o;
        controller->check_for_updates(beta, o.on_finished(), o.on_progress(), o.on_error());
        ASSERT_TRUE(wait_for([&] { return o.done(); }));
        ASSERT_EQ(o.finished, QStringList{folders.temp_folder + "/version.json"});  // short, still accepted
        // Only the request line, up to the first CRLF, is compared.
        EXPECT_EQ(server->requests().back().left(server->requests().back().indexOf("\r\n")),
                  beta ? "GET /downloads/current.php?build=beta HTTP/1.1"
                       : "GET /downloads/current.php?build=current HTTP/1.1");
        const QString text = file_controller::read_text_file(o.finished[0]);
        EXPECT_EQ(text, beta ? "1.12.0-3" : "1.11.4");
        // Both fetched versions compare as newer than 1.11.3.
        EXPECT_EQ(vyk3_qml_cpp::compare_fetched_version(text, "1.11.3").outcome,
                  vyk3_qml_cpp::update_check_result::verdict::newer);
    }
}

TEST_F(DownloadTest, AnUnwritableTargetFailsBeforeAnyRequest) {
    serve([](QTcpSocket* socket, const QByteArray&) {
        http_script_server::answer(socket, http_script_server::response(200, body_500));
    });
    // With the calibration folder gone the target cannot be written, and the download fails before
    // connecting.
    ASSERT_TRUE(QDir(folders.calibration_folder).removeRecursively());
    outcome o;
    download("123456", o);
    EXPECT_EQ(o.errors, 1);
    QTest::qWait(100);
    EXPECT_EQ(server->connections(), 0);
}

TEST_F(DownloadTest, DestroyingTheControllerEndsItsDownloadsSilently) {
    serve([](QTcpSocket*, const QByteArray&) {});  // never answers
    write(cal("123456.cal"), old_body);
    outcome o;
    download("123456", o);
    ASSERT_TRUE(wait_for([&] { return server->requests().size() == 1; }));
    // Destroying the controller while the request is unanswered calls no callback and leaves the
    // stored file untouched.
    controller.reset();
    QTest::qWait(100);
    EXPECT_FALSE(o.done());
    EXPECT_EQ(stored(), QStringList{"123456.cal"});
    EXPECT_EQ(read(cal("123456.cal")), old_body);
}

// The reasons the controller logs for failed downloads, while it lives.
class failure_log {
public:
    // The handler is a plain function pointer with no context, so the lines go to one static list,
    // cleared on each construction. The destructor puts the previous handler back.
    failure_log() { previous_ = qInstallMessageHandler(&failure_log::handle); lines().clear(); }
    ~failure_log() { qInstallMessageHandler(previous_); }
    static QStringList& lines() {
        static QStringList all;
        return all;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text) {
        // Only the controller's failure lines are kept; other messages are dropped, not passed on
        // to the previous handler.
        if (text.startsWith("ERROR: Download Failed:")) lines().append(text);
    }
    QtMessageHandler previous_ = nullptr;
};

void DownloadTest::expect_one_failure_that_kept_the_stored_file(const outcome& o, const char* reason) {
    // An hour on the clock lets any time limit still pending fire, so a second report would show
    // up here.
    clock.advance(std::chrono::hours(1));
    QTest::qWait(100);  // nothing more may follow
    EXPECT_EQ(o.errors, 1);
    EXPECT_TRUE(o.finished.isEmpty());
    // Exactly one failure line, starting with the expected reason.
    ASSERT_EQ(failure_log::lines().size(), 1);
    EXPECT_TRUE(failure_log::lines()[0].startsWith(QStringLiteral("ERROR: Download Failed: ") + reason))
        << failure_log::lines()[0].toStdString();
    EXPECT_EQ(read(cal("123456.cal")), old_body);
    EXPECT_EQ(stored(), QStringList{"123456.cal"});
    EXPECT_EQ(controller->downloads_in_flight(), 0);
}

// Servers that send too much: the download ends on its size limit, as a
// failure, and leaves the stored file as it was.
struct oversized_case {
    const char* what;
    std::function<void(QTcpSocket*)> serve;
    const char* reason;
};

void PrintTo(const oversized_case& c, std::ostream* os) { *os << c.what; }

// Sends `chunk` every `interval_ms` for as long as the connection lasts.
void keep_sending(QTcpSocket* socket, const QByteArray& head, const QByteArray& chunk, int interval_ms) {
    socket->write(head);
    // The timer belongs to the socket, so it goes away with it; writes stop once the socket is no
    // longer connected.
    auto* timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, chunk] {
        if (socket->state() == QAbstractSocket::ConnectedState) socket->write(chunk);
    });
    timer->start(interval_ms);
}

std::vector<oversized_case> oversized_cases() {
    return {
        {"a body without end",
         [](QTcpSocket* s) {
             // No length is announced. Four 4096-byte chunks make exactly 16384 bytes, so the
             // fifth is the first to take the body past the limit.
             keep_sending(s, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", QByteArray(4096, 'n'), 2);
         },
         "larger than 16384 bytes"},
        {"a body announced larger than the limit",
         [](QTcpSocket* s) { s->write("HTTP/1.1 200 OK\r\nContent-Length: 10000000\r\n\r\n" + QByteArray(600, 'n')); },
         "announced 10000000 bytes, more than 16384"},
    };
}

class OversizedDownload : public DownloadTest, public ::testing::WithParamInterface<oversized_case> {};

TEST_P(OversizedDownload, EndsOnItsSizeLimitAsAFailureAndKeepsTheStoredFile) {
    const oversized_case& c = GetParam();
    serve([&](QTcpSocket* socket, const QByteArray&) { c.serve(socket); });
    // Limits are set after serve() built the controller and before the download starts.
    controller->set_limits(small_limits());
    write(cal("123456.cal"), old_body);
    const failure_log log;

    outcome o;
    download("123456", o);
    ASSERT_TRUE(wait_for([&] { return o.done(); }));
    expect_one_failure_that_kept_the_stored_file(o, c.reason);
}

INSTANTIATE_TEST_SUITE_P(Servers, OversizedDownload, ::testing::ValuesIn(oversized_cases()));

// Servers that never finish: the download ends when one of its time limits
// runs out, not a millisecond earlier or later, as a failure, and leaves the
// stored file as it was. Its clock moves on only by the test's steps, so no
// other limit comes first however late the test's thread runs.
struct endless_case {
    const char* what;
    QByteArray first;  // sent once the clock has moved on by one step from the start
    QByteArray then;   // sent at every further step
    std::chrono::milliseconds step;
    std::chrono::milliseconds ends_after;  // from the start of the download
    const char* reason;
};

void PrintTo(const endless_case& c, std::ostream* os) { *os << c.what; }

std::vector<endless_case> endless_cases() {
    using ms = std::chrono::milliseconds;
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n";
    return {
        {"a server that never answers", "", "", ms(100), ms(400), "no data for 400 ms"},
        // The pause counts from the last byte.
        {"a body that stops half-way", head + QByteArray(600, 'n'), "", ms(100), ms(500), "no data for 400 ms"},
        {"a byte now and then, never stalling and never done", head + "n", "n", ms(300), ms(1500),
         "not finished within 1500 ms"},
    };
}

class EndlessDownload : public DownloadTest, public ::testing::WithParamInterface<endless_case> {};

TEST_P(EndlessDownload, EndsWhenItsTimeLimitRunsOutAsAFailureAndKeepsTheStoredFile) {
    using std::chrono::milliseconds;
    const endless_case& c = GetParam();
    QTcpSocket* socket = nullptr;
    serve([&](QTcpSocket* s, const QByteArray&) { socket = s; });
    const vyk3_qml_cpp::download_limits limits = small_limits();
    controller->set_limits(limits);
    write(cal("123456.cal"), old_body);
    const failure_log log;

    outcome o;
    download("123456", o);
    ASSERT_TRUE(wait_for([&] { return socket != nullptr; }));
    // The clock moves one step at a time up to the last step before ends_after. The first step
    // sends `first` and later ones send `then`.
    for (milliseconds t = c.step; t < c.ends_after; t += c.step) {
        clock.advance(c.step);
        const QByteArray bytes = t == c.step ? c.first : c.then;
        if (!bytes.isEmpty()) {
            socket->write(bytes);
            // The bytes are in once the pause limit counts from now.
            ASSERT_TRUE(wait_for([&] { return o.done() || clock.fires_at(clock.now() + limits.stall); }))
                << "the pause limit did not start again on the bytes sent at " << t.count() << " ms";
        }
        ASSERT_FALSE(o.done()) << "ended at " << t.count() << " ms";
    }
    // Trace for the half-way row: the head and 600 bytes at 100 ms restart the 400 ms pause, and
    // nothing follows at 200 to 400 ms. The clock then goes to 499 ms with the download still
    // open, and at 500 ms it ends. In the byte-now-and-then row a byte every 300 ms keeps each
    // pause under 400 ms, so only the 1500 ms total ends it.
    clock.advance(c.ends_after - clock.now() - milliseconds(1));
    ASSERT_FALSE(o.done()) << "ended before " << c.ends_after.count() << " ms";
    clock.advance(milliseconds(1));
    ASSERT_TRUE(o.done()) << "not ended at " << c.ends_after.count() << " ms";
    expect_one_failure_that_kept_the_stored_file(o, c.reason);
}

INSTANTIATE_TEST_SUITE_P(Servers, EndlessDownload, ::testing::ValuesIn(endless_cases()));

// The controller's own timers: a download from a server that never answers
// ends on either time limit, the other one set far beyond any wait here.
TEST_F(DownloadTest, TheQtTimersEndADownloadOnEitherTimeLimit) {
    using std::chrono::milliseconds;
    serve([](QTcpSocket*, const QByteArray&) {});
    struct row {
        milliseconds stall;
        milliseconds total;
        const char* reason;
    };
    for (const row& r : {row{milliseconds(300), std::chrono::hours(1), "no data for 300 ms"},
                         row{std::chrono::hours(1), milliseconds(300), "not finished within 300 ms"}}) {
        SCOPED_TRACE(r.reason);
        // This controller is not handed to `clock`, so its limits run on real time. It is built
        // anew for each row and destroyed at the row's end.
        download_controller own(folders, vyk3_qml_cpp::server_addresses{server->base(), server->base()});
        vyk3_qml_cpp::download_limits limits;
        limits.stall = r.stall;
        limits.total = r.total;
        own.set_limits(limits);
        const failure_log log;
        outcome o;
        own.download_calibration_file("123456", o.on_finished(), o.on_progress(), o.on_error());
        // The server never answers, so only the 300 ms limit can end the download within the wait.
        ASSERT_TRUE(wait_for([&] { return o.done(); }));
        EXPECT_EQ(o.errors, 1);
        ASSERT_EQ(failure_log::lines().size(), 1);
        EXPECT_TRUE(failure_log::lines()[0].startsWith(QStringLiteral("ERROR: Download Failed: ") + r.reason))
            << failure_log::lines()[0].toStdString();
    }
}

TEST_F(DownloadTest, AVersionFileIsHeldToItsOwnSmallerLimit) {
    serve([](QTcpSocket* socket, const QByteArray&) {
        http_script_server::answer(socket, http_script_server::response(200, QByteArray(5000, '1')));
    });
    outcome o;
    controller->check_for_updates(false, o.on_finished(), o.on_progress(), o.on_error());
    ASSERT_TRUE(wait_for([&] { return o.done(); }));
    // The default limits apply here, and a 5000-byte version body exceeds their 4096-byte version
    // limit: one error, and no version.json left in the temp folder.
    EXPECT_EQ(controller->limits().version_file_bytes, 4096);
    EXPECT_EQ(o.errors, 1);
    EXPECT_FALSE(QFile::exists(folders.temp_folder + "/version.json"));
}

TEST(ServerAddresses, BuildTheQueriesOnTheGivenBases) {
    QTemporaryDir root;
    file_controller folders(nullptr, root.path(), root.path());
    const download_controller controller(
        folders, {QUrl("https://cal.test:8443/prefix/"), QUrl("https://up.test")});
    // A base with a port and a path prefix keeps both, and the query path is added after the
    // prefix.
    EXPECT_EQ(controller.calibration_file_url("012345").toString(),
              "https://cal.test:8443/prefix/downloads/cal.php?serial=012345");
    EXPECT_EQ(controller.version_file_url(true).toString(), "https://up.test/downloads/current.php?build=beta");
    // The installer page uses the update base, the current build and os=win64.
    EXPECT_EQ(controller.installer_page(false).toString(),
              "https://up.test/downloads/current.php?build=current&os=win64");
    // Default-built addresses use https for both servers.
    const vyk3_qml_cpp::server_addresses defaults;
    EXPECT_EQ(defaults.calibration.scheme(), "https");
    EXPECT_EQ(defaults.update.scheme(), "https");
}

}  // namespace
