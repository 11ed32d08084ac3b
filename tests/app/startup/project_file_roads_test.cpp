// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/file_manager.h"
#include "file_management/processor_project.h"

#include "startup/vyk_application.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUrl>

#include "app/bridge/back_end/settings_folder.h"
#include "app/bridge/back_end/step_edits.h"
#include "bridge/back_end/back_end.h"
#include "bridge/controllers/flow_controllers.h"
#include "bridge/device_entry/qopen_file_screen.h"
#include "bridge/screens/qlaunch_screen.h"

namespace vyk3_qml_cpp {
namespace {

namespace fs = std::filesystem;

using folder_bytes = std::map<std::string, std::string>;

// Every file of `folder` and below, with its bytes.
folder_bytes files_in(const fs::path& folder) {
    folder_bytes files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// The files made, changed or removed between two looks at a folder.
std::vector<std::string> changed(const folder_bytes& before, const folder_bytes& after) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : after) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != bytes) names.push_back(name);
    }
    for (const auto& [name, bytes] : before) {
        if (!after.contains(name)) names.push_back(name);
    }
    return names;
}

void drain() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Each road ends where the user is left by it; the project the test then
// starts must have no file until the user names one.
enum class road {
    offer_saved,               ///< an earlier run's work offered at start, saved under a name
    offer_save_cancelled,      ///< ... its save dialog cancelled
    offer_save_failed,         ///< ... its save failed (a folder that is not there)
    offer_discarded,           ///< ... discarded
    damaged_from_open_dialog,  ///< File > Open of a project cut short
    damaged_from_launch_list,  ///< the same project chosen in the launch screen's list
    missing_on_command_line,   ///< a file named on the command line that is not there
    opened_then_closed,        ///< a sound project named on the command line, then File > Close
    open_cancelled_in_read,    ///< ... its open cancelled while the file is read
    opened_saves_in_place,     ///< the control: an opened project saves to its own file
};

struct road_case {
    const char* name;
    road taken;
};

class project_file_roads : public ::testing::Test {
protected:
    project_file_roads() : app(*static_cast<vyk_application*>(QCoreApplication::instance())) {
        app.back_end_ = nullptr;
        app.file_to_open.clear();
        testing::install_processor_catalog();
        testing::remove_auto_saves();
    }
    ~project_file_roads() override {
        app.back_end_ = nullptr;
        app.file_to_open.clear();
        testing::remove_auto_saves();
    }

    std::string in_dir(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }

    vyk_application& app;
    QTemporaryDir dir;
};

bool showing(const back_end& be, const char* title) {
    return be.prompt->active() && be.prompt->title() == QString::fromUtf8(title);
}

bool at(const back_end& be, APP_STATE state, RUN_VYK_STATE step = RUN_VYK_STATE::DISCOVERY) {
    return be.current_state == state && (state != APP_STATE::RUN_VYK || be.run_vyk_state == step);
}

// Whatever road led to the launch screen, a new project has no file: its
// Save, and the Yes to the quit question, ask for a name and write nothing.
// The control row's opened project saves to its own file and to no other.
TEST_F(project_file_roads, a_save_writes_only_the_open_projects_own_file_or_asks_for_a_name) {
    const std::string room = in_dir("Room.vyk3");
    const std::string damaged = in_dir("Damaged.vyk3");
    const std::string kept = in_dir("Kept.vyk3");
    const road_case cases[] = {
        {"the offer saved under a name", road::offer_saved},
        {"the offer's save dialog cancelled", road::offer_save_cancelled},
        {"the offer's save failed", road::offer_save_failed},
        {"the offer discarded", road::offer_discarded},
        {"a damaged project from File > Open", road::damaged_from_open_dialog},
        {"a damaged project from the launch list", road::damaged_from_launch_list},
        {"a missing file on the command line", road::missing_on_command_line},
        {"a project on the command line, closed", road::opened_then_closed},
        {"a sound project's open cancelled while it is read", road::open_cancelled_in_read},
        {"an opened project saves in place", road::opened_saves_in_place},
    };
    // Each row in a call of its own: a row that stops early lets the next ones run.
    const auto take = [&](const road_case& c) {
        SCOPED_TRACE(c.name);
        testing::remove_auto_saves();
        for (const auto& entry : fs::directory_iterator(dir.path().toStdString())) fs::remove_all(entry.path());
        ASSERT_TRUE(testing::write_saved_project(room));
        {
            // A sound project cut to its first 1,000 bytes.
            const std::string whole = files_in(dir.path().toStdString()).at(room);
            std::ofstream(damaged, std::ios::binary) << whole.substr(0, 1000);
        }
        const bool offered = c.taken == road::offer_saved || c.taken == road::offer_save_cancelled ||
                             c.taken == road::offer_save_failed || c.taken == road::offer_discarded;
        if (offered) {
            ASSERT_TRUE(testing::leave_earlier_work(testing::settings_folder()));
        }

        testing::opened_project start;
        back_end& be = start.be;
        qprompt& prompt = *be.prompt;
        int quits = 0;
        be.quit_application = [&quits]() { ++quits; };
        app.back_end_ = &be;
        ASSERT_EQ(showing(be, "Autosave exists"), offered);

        switch (c.taken) {
            case road::offer_saved:
            case road::offer_save_cancelled:
            case road::offer_save_failed:
                prompt.primary_button()->invoke_action();  // "Save"
                drain();
                ASSERT_TRUE(be.show_save_as());
                if (c.taken == road::offer_save_cancelled) {
                    be.save_as_dismissed();
                    break;
                }
                be.go_to_save_as(QUrl::fromLocalFile(
                    QString::fromStdString(c.taken == road::offer_saved ? kept : in_dir("missing/Kept.vyk3"))));
                if (c.taken == road::offer_save_failed) {
                    ASSERT_TRUE(showing(be, "Unable to save"));
                    prompt.primary_button()->invoke_action();  // "OK"
                } else {
                    ASSERT_TRUE(fs::exists(kept));
                }
                break;
            case road::offer_discarded:
                prompt.secondary_button()->invoke_action();  // "Discard"
                break;
            case road::damaged_from_open_dialog:
            case road::damaged_from_launch_list:
            case road::missing_on_command_line: {
                if (c.taken == road::damaged_from_open_dialog) {
                    be.go_to_open_file(QUrl::fromLocalFile(QString::fromStdString(damaged)));
                } else if (c.taken == road::damaged_from_launch_list) {
                    be.go_to_open_file(QString::fromStdString(damaged));
                } else {
                    app.take_command_line({"vyk3", QString::fromStdString(in_dir("Missing.vyk3"))});
                    app.open_pending_file();
                }
                ASSERT_TRUE(vyk::testing::within_time([&] { return showing(be, "File Corrupted"); }));
                EXPECT_EQ(be.formatted_file_path().toStdString(), "") << "a file that did not open is no project's";
                prompt.primary_button()->invoke_action();  // "OK"
                break;
            }
            case road::opened_then_closed:
            case road::opened_saves_in_place:
                app.take_command_line({"vyk3", QString::fromStdString(room)});
                app.open_pending_file();
                ASSERT_TRUE(vyk::testing::within_time([&] { return at(be, APP_STATE::RUN_VYK, RUN_VYK_STATE::TARGETS); }));
                ASSERT_EQ(be.formatted_file_path().toStdString(), " (Room.vyk3)");
                if (c.taken == road::opened_then_closed) {
                    be.go_to_close_vyk_file();
                    ASSERT_TRUE(showing(be, "Closing File"));
                    prompt.secondary_button()->invoke_action();  // "No"
                }
                break;
            case road::open_cancelled_in_read: {
                // The real read, held until Cancel has been pressed: the
                // Cancel lands during the read however late the worker runs.
                // A row that stops early drops `cancel_pressed`, which lets
                // the read go on as well.
                qopen_file_screen& opening = *start.flow.get_open_file_screen();
                const qopen_file_screen::opener files = qopen_file_screen::project_files(be.worker_pool.get());
                const auto reading = std::make_shared<std::atomic<bool>>(false);
                std::promise<void> cancel_pressed;
                opening.set_opener({[files, reading, pressed = cancel_pressed.get_future().share()](
                                        const std::string& path) {
                                        *reading = true;
                                        pressed.wait();
                                        return files.read(path);
                                    },
                                    files.prepare});
                app.take_command_line({"vyk3", QString::fromStdString(room)});
                app.open_pending_file();
                ASSERT_TRUE(vyk::testing::within_time([&] { return reading->load(); }));
                ASSERT_TRUE(at(be, APP_STATE::RUN_VYK, RUN_VYK_STATE::OPENING_FILE));
                EXPECT_EQ(be.formatted_file_path().toStdString(), " (Room.vyk3)") << "named while it opens";
                opening.cancel_button()->invoke_action();  // "Cancel"
                const auto after_cancel = opening.state();
                cancel_pressed.set_value();
                ASSERT_EQ(after_cancel, qsub_screen::cancel_pending) << "the Cancel was taken during the read";
                break;
            }
        }
        drain();

        const folder_bytes before = files_in(dir.path().toStdString());
        const auto changed_since_road = [&]() { return changed(before, files_in(dir.path().toStdString())); };
        if (c.taken == road::opened_saves_in_place) {
            be.open_file->info.friendly_name = "Edited";
            be.go_to_save();  // File > Save
            EXPECT_FALSE(be.show_save_as());
            EXPECT_EQ(changed_since_road(), std::vector<std::string>{room}) << "its own file, and no other";
            be.go_to_quit();
            ASSERT_TRUE(showing(be, "Closing Application"));
            prompt.primary_button()->invoke_action();  // "Yes"
            drain();
            EXPECT_EQ(quits, 1) << "saved in place, the program quits";
            EXPECT_EQ(changed_since_road(), std::vector<std::string>{room});
            const auto saved = vyk::read<vyk::persisted_file>(room);
            EXPECT_EQ(saved ? saved->info.friendly_name : std::string(), "Edited");
            app.back_end_ = nullptr;
            return;
        }

        ASSERT_TRUE(vyk::testing::within_time([&] { return at(be, APP_STATE::LAUNCH) && !prompt.active(); }))
            << prompt.title().toStdString();
        EXPECT_EQ(be.formatted_file_path().toStdString(), "") << "the title names no file";
        be.get_launch_screen()->start_button()->invoke_action();  // "Start a new VYK File"
        drain();
        ASSERT_EQ(be.current_state, APP_STATE::RUN_VYK);
        // Past its configuration, as a demo device and Continue bring it.
        be.run_vyk_state = RUN_VYK_STATE::CONFIGURATION;
        // A project a save can write.
        be.open_file->measurement_metadata.model_name = std::string(processor_project::processor().model_code());
        be.open_file->info.friendly_name = "New";
        EXPECT_EQ(be.formatted_file_path().toStdString(), "");

        be.go_to_save();  // File > Save
        EXPECT_TRUE(be.show_save_as()) << "Save asks for a name";
        EXPECT_FALSE(prompt.active()) << prompt.title().toStdString();
        be.save_as_dismissed();
        be.go_to_quit();
        ASSERT_TRUE(showing(be, "Closing Application"));
        prompt.primary_button()->invoke_action();  // "Yes"
        drain();
        EXPECT_TRUE(be.show_save_as()) << "Yes asks for a name";
        EXPECT_EQ(quits, 0);
        be.save_as_dismissed();
        EXPECT_EQ(changed_since_road(), std::vector<std::string>()) << "no file was written";
        app.back_end_ = nullptr;
    };
    for (const road_case& c : cases) take(c);
}

}  // namespace
}  // namespace vyk3_qml_cpp
