/*
 * Tests the open-file screen as the back end drives it. Each test points the back end at a path
 * and puts it into RUN_VYK_STATE::OPENING_FILE, which makes the screen current and starts its
 * read. The test then waits for the screen to finish or for a prompt, and checks the taken
 * project, the prompt text, the app state and the recent list. The fixture swaps the screen's
 * clock for one that moves a set step per read and records requested sleeps. It swaps the opener
 * for a reader that logs each path and returns a built project or nothing; some tests use the
 * library's project_files opener instead.
 */
#include "app/bridge/device_entry/fakes.h"

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/speaker_levels.h"
#include "file_management/file_manager.h"
#include "file_management/project_record.h"
#include "model/speaker_profile.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/core/back_end_base.h"
#include "bridge/device_entry/qopen_file_screen.h"
#include "fifo.h"
#include "app/bridge/screens/work_state.h"

// The open-file screen over projects the test makes and a clock it drives.
namespace vyk3_qml_cpp {
namespace {

using testing::within_time;
using testing::ws;
using namespace std::chrono_literals;

// Builds an opened project for the fixed test device: entry i of `progress` becomes the progress
// of the i-th of two speaker profiles, so {2, 3} sets both and {} leaves the project with no
// progress entries.
vyk::file project_at(const std::vector<int>& progress) {
    const std::vector<const vyk::speaker_profile*> profiles{vyk::speaker_profiles::profile_1(),
                                                           vyk::speaker_profiles::profile_2()};
    vyk::file f;
    f.info = vyk::device_info{"Den", "Q4", "Brand", "7"};
    for (std::size_t i = 0; i < progress.size(); ++i) {
        f.profile_progress.insert_or_assign(profiles[i], static_cast<vyk::progress_t>(progress[i]));
    }
    return f;
}

class open_file : public ::testing::Test {
protected:
    open_file() {
        // The recent list lives in the program's settings folder, which every
        // test of this program shares: each test starts from an empty one.
        for (const auto& e : be.file_manager->recent_list().entries()) {
            be.file_manager->recent_list().remove_recent_file(e.file_path, false);
        }
        // Each clock read returns clock_start plus elapsed_per_read times the reads so far, then
        // counts the read: with 500 ms per read the reads give 0, 500 ms, 1 s and so on. The sleep
        // function only records the duration, so the test never waits and can compare the list.
        screen.set_clock({[this]() {
                              std::lock_guard lock(mutex);
                              const auto t = clock_start + elapsed_per_read * reads;
                              ++reads;
                              return t;
                          },
                          [this](std::chrono::steady_clock::duration d) {
                              std::lock_guard lock(mutex);
                              slept.push_back(d);
                          }});
        // The first function stands in for reading the file: it logs the path and yields the
        // project built from `progress`, or nothing when `readable` is false. The second, given
        // the read project, accepts it here; tests that need a refusal or a throw install their
        // own pair.
        screen.set_opener({[this](const std::string& path) -> std::optional<vyk::file> {
                               opened_paths.push_back(path);
                               if (!readable) return std::nullopt;
                               return project_at(progress);
                           },
                           [](vyk::file&) { return true; }});
    }

    // Opens `path` as the back end does and waits for the task's report.
    void open(const std::string& path) {
        // As the back end opens a file: from a fresh project, out of any detour.
        be.reset_project();
        be.set_current_file_path(path);
        be.set_current_run_vyk_state(RUN_VYK_STATE::OPENING_FILE, nullptr);
        ASSERT_EQ(be.current_screen, &screen);
        // The wait ends either on a prompt, such as an error or the incomplete-measurement notice,
        // or once the screen has left running; callers then check which one came.
        ASSERT_TRUE(within_time([&] { return be.prompt->active() || screen.state() != ws::running; }));
    }

    // Paths in list order, newest first: after recording a then b this gives b, a.
    std::vector<std::string> recent_paths() const {
        std::vector<std::string> out;
        for (const auto& e : be.file_manager->recent_list().entries()) out.push_back(e.file_path);
        return out;
    }

    // Guards reads and slept, which the clock functions change and the test reads; both sides take
    // it first.
    std::mutex mutex;
    std::chrono::steady_clock::time_point clock_start{};
    std::chrono::steady_clock::duration elapsed_per_read = 500ms;
    int reads = 0;
    std::vector<std::chrono::steady_clock::duration> slept;
    std::vector<std::string> opened_paths;
    bool readable = true;
    // Default progress for both profiles, which the tests expecting no prompt take as a complete
    // measurement.
    std::vector<int> progress{2, 3};

    back_end_base be;
    qt_device_information device;
    // Declared after be and device, so both exist when the screen is built with them, and the
    // screen is destroyed before them.
    qopen_file_screen screen{be, device, be.prompt.get()};
};

TEST_F(open_file, the_screen_stays_at_least_two_seconds) {
    struct row {
        std::chrono::steady_clock::duration took;
        std::vector<std::chrono::steady_clock::duration> slept;
    };
    // Each row gives how far the clock moves per read and the sleeps expected. With 500 ms the
    // screen has shown for 500 ms, so one sleep of 1500 ms makes up the two seconds; 2 s and 3 s
    // already reach them and expect none.
    for (const row& r : std::vector<row>{{500ms, {1500ms}}, {2s, {}}, {3s, {}}}) {
        SCOPED_TRACE(std::chrono::duration_cast<std::chrono::milliseconds>(r.took).count());
        // The fixture lives through all rows, so the read count and recorded sleeps start over for
        // each one.
        reads = 0;
        slept.clear();
        elapsed_per_read = r.took;
        open("/projects/a.vyk3");
        ASSERT_TRUE(within_time([&] { return screen.state() == ws::finished; }));
        std::lock_guard lock(mutex);
        EXPECT_EQ(slept, r.slept);
    }
}

TEST_F(open_file, a_finished_project_is_taken_and_its_device_shown_without_a_prompt) {
    open("/projects/a.vyk3");
    ASSERT_TRUE(within_time([&] { return screen.state() == ws::finished; }));
    EXPECT_FALSE(be.prompt->active());
    // The project is taken into the back end as read, the device view shows the same device info,
    // and the path was read exactly once.
    EXPECT_EQ(be.open_file->info, (vyk::device_info{"Den", "Q4", "Brand", "7"}));
    EXPECT_EQ(be.open_file->profile_progress.size(), 2u);
    EXPECT_EQ(device.device, be.open_file->info);
    EXPECT_EQ(opened_paths, (std::vector<std::string>{"/projects/a.vyk3"}));
}

TEST_F(open_file, a_listed_file_keeps_its_place_in_the_recent_list_and_a_new_one_comes_first) {
    be.file_manager->recent_list().record_opened("/projects/a.vyk3", {});
    be.file_manager->recent_list().record_opened("/projects/b.vyk3", {});
    const auto before = be.file_manager->recent_list().entries();
    ASSERT_EQ(recent_paths(), (std::vector<std::string>{"/projects/b.vyk3", "/projects/a.vyk3"}));

    open("/projects/a.vyk3");
    ASSERT_TRUE(within_time([&] { return screen.state() == ws::finished; }));
    EXPECT_EQ(recent_paths(), (std::vector<std::string>{"/projects/b.vyk3", "/projects/a.vyk3"}));
    // Reopening a listed file keeps the order b, a and only moves its access time forward; the
    // test also allows it to stay equal.
    EXPECT_GE(be.file_manager->recent_list().entries()[1].last_access, before[1].last_access);

    // Queued events of the first opening are handled before the app goes back to launch, so the
    // second opening starts from there like the first.
    QCoreApplication::processEvents();
    be.set_current_state(APP_STATE::LAUNCH, {});
    open("/projects/c.vyk3");
    ASSERT_TRUE(within_time([&] { return screen.state() == ws::finished; }));
    EXPECT_EQ(recent_paths(),
              (std::vector<std::string>{"/projects/c.vyk3", "/projects/b.vyk3", "/projects/a.vyk3"}));
}

TEST_F(open_file, an_unreadable_file_names_its_path_and_returns_to_launch_with_the_list_unchanged) {
    be.file_manager->recent_list().record_opened("/projects/a.vyk3", {});
    const auto before = be.file_manager->recent_list().entries();
    // The project files themselves: this one does not exist.
    screen.set_opener(qopen_file_screen::project_files(be.worker_pool.get()));
    open("/nowhere/missing.vyk3");
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("File Corrupted"));
    // The message ends with the path after a blank line. OK leads back to launch with the entries,
    // access times included, as they were.
    EXPECT_EQ(be.prompt->message(), QStringLiteral("Unable to open the file. The file location is not found or the "
                                                   "file is corrupt.\n\n/nowhere/missing.vyk3"));
    be.prompt->primary_button()->invoke_action();
    ASSERT_TRUE(within_time([&] { return be.current_state == APP_STATE::LAUNCH; }));
    EXPECT_EQ(be.file_manager->recent_list().entries(), before);
}

TEST_F(open_file, a_project_whose_takes_hold_no_signal_names_the_speaker_and_returns_to_launch) {
    const auto before = recent_paths();
    // The read succeeds, but preparing the project throws no_signal_error for the subwoofer; the
    // prompt names that speaker twice and adds the path.
    screen.set_opener({[this](const std::string&) -> std::optional<vyk::file> { return project_at({7}); },
                       [](vyk::file&) -> bool {
                           throw vyk::calculations::no_signal_error(vyk::speakers::subwoofer());
                       }});
    open("/projects/silent.vyk3");
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("No Signal Measured"));
    EXPECT_EQ(be.prompt->message(),
              QStringLiteral("The measurements of Subwoofer in this project hold no signal, so no correction can be "
                             "calculated from them. Check microphone and speaker connections and measure Subwoofer "
                             "again.\n\n/projects/silent.vyk3"));
    be.prompt->primary_button()->invoke_action();
    ASSERT_TRUE(within_time([&] { return be.current_state == APP_STATE::LAUNCH; }));
    EXPECT_EQ(recent_paths(), before) << "not offered again";
}

TEST_F(open_file, an_incomplete_measurement_is_announced_and_ok_continues) {
    // Partial progress, a single zero entry and no entries at all are each expected to count as
    // incomplete, unlike the fixture's default {2, 3}.
    for (const auto& p : std::vector<std::vector<int>>{{1, 3}, {0}, {}}) {
        SCOPED_TRACE(p.size());
        progress = p;
        // Hides any prompt left from the previous row, so open() cannot return on a stale one.
        be.prompt->hide();
        open("/projects/a.vyk3");
        ASSERT_TRUE(be.prompt->active());
        EXPECT_EQ(be.prompt->title(), QStringLiteral("Incomplete Measurements Detected"));
        EXPECT_EQ(be.prompt->message(), QStringLiteral("The file you have opened has an incomplete measurement.\n\n"
                                                       "Click OK to connect to a device and resume measurements."));
        // The screen waits on the notice while still running. It finishes only when OK is pressed,
        // taking the project with its progress entries as read.
        EXPECT_EQ(screen.state(), ws::running);
        be.prompt->primary_button()->invoke_action();
        EXPECT_EQ(screen.state(), ws::finished);
        EXPECT_EQ(be.open_file->profile_progress.size(), p.size());
        QCoreApplication::processEvents();
        be.set_current_state(APP_STATE::LAUNCH, {});
    }
}

// Unlike open(), this does not call reset_project, and Cancel is pressed right after the read
// starts. The read still ends and, with progress {1}, raises the incomplete notice. OK then ends
// the screen as canceled, and the back end's project holds no progress.
TEST_F(open_file, cancel_lets_the_read_end_and_does_not_take_the_project) {
    progress = {1};
    be.set_current_file_path("/projects/a.vyk3");
    be.set_current_run_vyk_state(RUN_VYK_STATE::OPENING_FILE, nullptr);
    screen.cancel_button()->invoke_action();
    EXPECT_EQ(screen.state(), ws::cancel_pending);
    ASSERT_TRUE(within_time([&] { return be.prompt->active(); }));
    be.prompt->primary_button()->invoke_action();
    EXPECT_EQ(screen.state(), ws::canceled);
    EXPECT_TRUE(be.open_file->profile_progress.empty());
    ASSERT_TRUE(within_time([&] { return be.current_state == APP_STATE::LAUNCH; }));
}

}  // namespace
}  // namespace vyk3_qml_cpp

namespace vyk3_qml_cpp {
namespace {

TEST_F(open_file, cancel_during_a_failing_read_still_returns_to_launch) {
    // The read yields nothing. Cancel pressed during it still gets the File Corrupted prompt
    // first, and only its OK ends the screen as canceled and returns to launch.
    readable = false;
    be.reset_project();
    be.set_current_file_path("/projects/broken.vyk3");
    be.set_current_run_vyk_state(RUN_VYK_STATE::OPENING_FILE, nullptr);
    screen.cancel_button()->invoke_action();
    ASSERT_EQ(screen.state(), ws::cancel_pending);
    ASSERT_TRUE(within_time([&] { return be.prompt->active(); }));
    EXPECT_EQ(be.prompt->title(), QStringLiteral("File Corrupted"));
    be.prompt->primary_button()->invoke_action();
    EXPECT_EQ(screen.state(), ws::canceled);
    ASSERT_TRUE(within_time([&] { return be.current_state == APP_STATE::LAUNCH; }));
}

}  // namespace
}  // namespace vyk3_qml_cpp

namespace vyk3_qml_cpp {
namespace {

// Only a project that opened is offered again: one that could not be read or
// prepared (or that would bring the program down while it is prepared) is
// never listed, and a cancelled opening lists nothing either.
TEST_F(open_file, a_file_is_listed_in_the_recent_files_only_once_it_has_opened) {
    // How preparing the read project ends in each row, and whether new.vyk3 should then be listed.
    enum class ending { prepared, refused, failed, canceled };
    struct row {
        const char* what;
        ending end;
        bool listed;
    };
    for (const row& r : std::vector<row>{{"preparation refuses it", ending::refused, false},
                                         {"preparation fails", ending::failed, false},
                                         {"canceled while preparing", ending::canceled, false},
                                         {"opened", ending::prepared, true}}) {
        SCOPED_TRACE(r.what);
        // Each row starts from launch with no prompt and with the list holding b before a, without
        // new.vyk3.
        QCoreApplication::processEvents();
        be.set_current_state(APP_STATE::LAUNCH, {});
        be.prompt->hide();
        be.file_manager->recent_list().remove_recent_file("/projects/new.vyk3", false);
        be.file_manager->recent_list().record_opened("/projects/a.vyk3", {});
        be.file_manager->recent_list().record_opened("/projects/b.vyk3", {});
        // Lets the preparing function block until the test has pressed Cancel; the shared future
        // can be copied into the lambda, which a plain future could not.
        std::promise<void> canceled;
        auto canceled_seen = canceled.get_future().share();
        screen.set_opener({[this](const std::string&) -> std::optional<vyk::file> { return project_at(progress); },
                           [&r, canceled_seen](vyk::file&) {
                               if (r.end == ending::canceled) canceled_seen.wait();
                               if (r.end == ending::failed) throw std::out_of_range("no such entry");
                               return r.end != ending::refused;
                           }});
        be.reset_project();
        be.set_current_file_path("/projects/new.vyk3");
        be.set_current_run_vyk_state(RUN_VYK_STATE::OPENING_FILE, nullptr);
        if (r.end == ending::canceled) {
            screen.cancel_button()->invoke_action();
            // The state is read while preparation is still held, so cancel_pending is seen before
            // the release lets the screen end as canceled.
            const auto after_cancel = screen.state();
            canceled.set_value();
            ASSERT_EQ(after_cancel, ws::cancel_pending);
            ASSERT_TRUE(within_time([&] { return screen.state() == ws::canceled; }));
        } else if (r.listed) {
            ASSERT_TRUE(within_time([&] { return screen.state() == ws::finished; }));
        } else {
            ASSERT_TRUE(within_time([&] { return be.prompt->active(); }));
            EXPECT_EQ(be.prompt->title(), QStringLiteral("File Corrupted"));
            be.prompt->primary_button()->invoke_action();
        }
        // Only the opened row adds new.vyk3, and it goes to the front.
        EXPECT_EQ(recent_paths(), r.listed ? (std::vector<std::string>{"/projects/new.vyk3", "/projects/b.vyk3",
                                                                        "/projects/a.vyk3"})
                                           : (std::vector<std::string>{"/projects/b.vyk3", "/projects/a.vyk3"}));
    }
}

// A FIFO named like a project would hold the read (and with it the screen's
// Cancel) for ever: it is refused at once as a file that cannot be opened.
TEST_F(open_file, a_fifo_is_refused_at_once_and_cancel_still_returns_to_launch) {
    const auto before = be.file_manager->recent_list().entries();
    // The process id in the name keeps parallel test runs from sharing one FIFO.
    vyk::testing::fifo pipe(std::filesystem::temp_directory_path() /
                            ("vyk_open_fifo_" + std::to_string(QCoreApplication::applicationPid()) + ".vyk3"));
    screen.set_opener(qopen_file_screen::project_files(be.worker_pool.get()));
    be.reset_project();
    be.set_current_file_path(pipe.string());
    be.set_current_run_vyk_state(RUN_VYK_STATE::OPENING_FILE, nullptr);
    // Cancel is pressed at once. The FIFO is still reported as File Corrupted, and OK ends the
    // screen as canceled with the list unchanged.
    screen.cancel_button()->invoke_action();
    ASSERT_TRUE(within_time([&] { return be.prompt->active(); }));
    EXPECT_EQ(be.prompt->title(), QStringLiteral("File Corrupted"));
    be.prompt->primary_button()->invoke_action();
    EXPECT_EQ(screen.state(), ws::canceled);
    ASSERT_TRUE(within_time([&] { return be.current_state == APP_STATE::LAUNCH; }));
    EXPECT_EQ(be.file_manager->recent_list().entries(), before);
}

}  // namespace
}  // namespace vyk3_qml_cpp
