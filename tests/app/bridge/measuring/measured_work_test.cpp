// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/file_manager.h"
#include "measuring_back_end.h"
#include "pals/file_functions.h"

#include <signal.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "child_process.h"

// What a measurement has taken so far, saved in the middle of the run by
// every road a save takes, and recovered after a crash.
namespace vyk3_qml_cpp {
namespace {

namespace fs = std::filesystem;

using testing::measuring_back_end;

std::string config_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
}

void drain() { testing::settle(); }

class measured_work : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vyk::profiles::install_program_catalog(); }
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        remove_auto_saves();
    }
    void TearDown() override { remove_auto_saves(); }

    // The auto-save and the recovered ones set aside by earlier runs.
    static void remove_auto_saves() {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(config_folder(), ec)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("auto_save") && name.ends_with(".vyk3")) fs::remove(entry.path());
        }
    }

    std::string path_in_dir(const char* name) const { return (dir.path() + "/" + name).toStdString(); }

    // A project file holds every speaker's takes at positions 1 and 2 and
    // their delays, and opens again at position 3.
    static void expect_two_positions(const std::string& path) {
        const std::optional<vyk::file> saved = vyk::read<vyk::file>(path);
        ASSERT_TRUE(saved.has_value()) << path;
        const vyk::speaker_profile* profile = saved->profile_progress.begin()->first;
        EXPECT_EQ(saved->profile_progress.at(profile), vyk::progress_t::measuring);
        const auto* measured = saved->measurements.find(profile);
        ASSERT_NE(measured, nullptr);
        const auto speakers = saved->measurement_metadata.context->speakers().at(profile);
        for (const vyk::speaker* s : speakers) {
            SCOPED_TRACE(std::string(s->name()));
            const auto* positions = measured->find(s);
            ASSERT_NE(positions, nullptr) << "no takes";
            EXPECT_EQ(positions->size(), 2u);
            EXPECT_NE(positions->find(vyk::measurement_positions::position(1)), nullptr);
            EXPECT_NE(positions->find(vyk::measurement_positions::position(2)), nullptr);
            EXPECT_TRUE(saved->delays_ms.at(profile).contains(s));
        }
        // What the measurement's procedure measures first when the project is opened again.
        const auto pending = saved->measurement_metadata.pending_measurements(
            profile, *measured, true, saved->delays_ms.at(profile), saved->measure_delays_ms);
        ASSERT_FALSE(pending.empty());
        EXPECT_EQ(pending.front().position, vyk::measurement_positions::position(3));
    }

    QTemporaryDir dir;
};

struct save_road {
    const char* name;
    std::function<void(measuring_back_end&, const std::string& path)> take;
};

TEST_F(measured_work, every_save_road_writes_the_positions_measured_so_far) {
    // A road that leaves the step first cancels its procedure, which reports
    // back; the save follows that report.
    const auto canceled = [](measuring_back_end& m) {
        drain();
        m.run.made->cb.canceled();
        drain();
    };
    const save_road roads[] = {
        {"Save, and its shortcut",
         [](measuring_back_end& m, const std::string& path) {
             m.be.set_current_file_path(path);
             m.be.go_to_save();
         }},
        {"Save As",
         [](measuring_back_end& m, const std::string& path) {
             m.be.go_to_save_as(QUrl::fromLocalFile(QString::fromStdString(path)));
         }},
        {"Yes to saving before another file opens",
         [&](measuring_back_end& m, const std::string& path) {
             m.be.set_current_file_path(path);
             m.be.go_to_open_file(QString::fromStdString(path + ".other.vyk3"));
             m.be.prompt->primary_button()->invoke_action();
             canceled(m);
         }},
        {"Close, Yes",
         [&](measuring_back_end& m, const std::string& path) {
             m.be.set_current_file_path(path);
             m.be.go_to_close_vyk_file();
             m.be.prompt->primary_button()->invoke_action();
             canceled(m);
         }},
        {"Quit, Yes",
         [&](measuring_back_end& m, const std::string& path) {
             m.be.quit_application = [] {};
             m.be.set_current_file_path(path);
             m.be.go_to_quit();
             m.be.prompt->primary_button()->invoke_action();
             canceled(m);
         }},
    };
    std::optional<std::string> first_text;
    for (const save_road& road : roads) {
        SCOPED_TRACE(road.name);
        remove_auto_saves();
        const std::string path = path_in_dir("room.vyk3");
        fs::remove(path);
        {
            measuring_back_end measuring;
            measuring.measure_positions(2);
            road.take(measuring, path);
            drain();
        }
        expect_two_positions(path);
        const auto text = vyk::mini_pals::read_regular_file(path);
        ASSERT_TRUE(text);
        if (!first_text) first_text = text.bytes;
        EXPECT_TRUE(text.bytes == *first_text) << "every road writes the same";
    }
}

TEST_F(measured_work, a_save_leaves_the_measurement_going) {
    measuring_back_end measuring;
    measuring.measure_positions(2);
    measuring.be.set_current_file_path(path_in_dir("room.vyk3"));
    measuring.be.go_to_save();
    EXPECT_EQ(measuring.be.current_screen, &measuring.screen);
    EXPECT_EQ(measuring.run.made->cancels, 0);
    EXPECT_EQ(measuring.screen.state(), qsub_screen::paused) << "at the prompt for position 3";
}

struct crash_case {
    const char* name;
    // "prompt": the run reached the prompt for position 3; "no-prompt": it
    // stopped after position 2's last take, as a pause there holds it.
    const char* next;
};

TEST_F(measured_work, a_run_killed_after_two_positions_is_offered_at_the_next_start_and_goes_on_at_the_third) {
    const crash_case cases[] = {
        {"killed at the prompt for position 3", "prompt"},
        {"killed after position 2's last take, before the next prompt", "no-prompt"},
    };
    for (const crash_case& c : cases) {
        SCOPED_TRACE(c.name);
        remove_auto_saves();
        const std::string measured = path_in_dir("measured");
        fs::remove(measured);
        // The child measures two positions: on a loaded machine that takes
        // minutes, and only a child that stopped working is given up on.
        vyk::testing::started_child child(vyk::testing::child_program(
            {VYK_MEASURING_CRASH_CHILD, QCoreApplication::applicationName().toStdString(), "2", measured, c.next}));
        ASSERT_EQ(child.wait_until([&] { return fs::exists(measured); }), "") << "the child did not measure";
        const int status = child.kill();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << vyk::testing::describe_status(status);

        back_end next(testing::nowhere);
        ASSERT_TRUE(next.prompt->active()) << "the next start offers nothing";
        ASSERT_EQ(next.prompt->title(), QStringLiteral("Autosave exists"));
        next.prompt->primary_button()->invoke_action();  // "Save"
        drain();
        const std::string recovered = path_in_dir("recovered.vyk3");
        fs::remove(recovered);
        next.go_to_save_as(QUrl::fromLocalFile(QString::fromStdString(recovered)));
        expect_two_positions(recovered);
    }
}

}  // namespace
}  // namespace vyk3_qml_cpp
