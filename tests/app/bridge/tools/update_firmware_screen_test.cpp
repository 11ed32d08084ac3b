// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "measuring_fixture.h"
#include "procedures/firmware_update_proc.h"

#include <QUrl>

#include "bridge/tools/qupdate_firmware_screen.h"
#include "app/bridge/screens/work_state.h"

// The firmware-update tool against a scripted update procedure.
namespace vyk3_qml_cpp {
namespace {

using testing::settle;
using vyk::testing::within_time;
using testing::ws;
using update_error = vyk::firmware_update_proc::err_t;

// A scripted firmware update procedure; only starts are counted here, while cancels and resumes
// come from the scripted base.
class scripted_update final : public testing::scripted_procedure<vyk::firmware_update_proc> {
public:
    using scripted_procedure::scripted_procedure;
    void start() override { ++starts; }
    int starts = 0;
};

// Fixture with fixed device names and a factory that records the inputs and how many update
// procedures were made.
class firmware_tool : public testing::measuring_step {
protected:
    void SetUp() override {
        measuring_step::SetUp();
        stand_in_connection();
        device.device.friendly_name = "Den";
        device.device.model_name = "TVP-E7";
        device.device.brand_name = "Kavera";
        screen.set_procedure_factory([this](qupdate_firmware_screen::procedure_inputs in) {
            inputs = in;
            auto p = std::make_unique<scripted_update>(be.dispatcher.get());
            made = p.get();
            ++made_count;
            return p;
        });
    }
    // Entering opens the file dialog; within_time polls because it may become visible only after
    // queued work runs.
    void enter() {
        be.set_current_state(APP_STATE::FIRMWARE_UPDATE, {});
        be.set_current_firmware_update_state(FIRMWARE_UPDATE_STATE::FIRMWARE_UPDATE);
        ASSERT_EQ(be.current_screen, &screen);
        ASSERT_TRUE(within_time([this] { return screen.file_dialog_visible(); }));
    }
    // Choosing a local file is what makes the procedure, so `made` must be set afterwards.
    void choose_file() {
        screen.set_update_file_path(QUrl::fromLocalFile(QStringLiteral("/tmp/new.upd")));
        ASSERT_NE(made, nullptr);
    }

    qt_device_information device;
    qupdate_firmware_screen screen{be, be.prompt.get(), &device};
    qupdate_firmware_screen::procedure_inputs inputs;
    scripted_update* made = nullptr;
    int made_count = 0;
};

// The screen is already running while the dialog shows. Closing the dialog without a file makes no
// procedure, hides the dialog and returns to LAUNCH.
TEST_F(firmware_tool, rejecting_the_dialog_returns_to_launch_without_starting) {
    enter();
    EXPECT_EQ(screen.state(), ws::running);
    screen.file_dialog_closed();
    EXPECT_EQ(made_count, 0);
    EXPECT_EQ(be.get_current_state(), APP_STATE::LAUNCH);
    EXPECT_FALSE(screen.file_dialog_visible());
}

// A typed path is only stored. The procedure is made from the chosen URL's local path,
// /tmp/new.upd, not from the typed one, and it starts at once.
TEST_F(firmware_tool, writing_the_path_stores_it_and_only_the_chosen_file_starts_the_update) {
    enter();
    screen.write_update_file_path(QStringLiteral("/tmp/typed.upd"));
    EXPECT_EQ(screen.update_file_path(), QStringLiteral("/tmp/typed.upd"));
    EXPECT_EQ(made_count, 0);
    choose_file();
    EXPECT_EQ(inputs.update_file_path, "/tmp/new.upd");
    EXPECT_EQ(made->starts, 1);
    EXPECT_EQ(screen.status_message(), QStringLiteral("Den TVP-E7 Kavera"));
    EXPECT_TRUE(screen.cancel_button()->enabled());
}

// A progress of 42.5 fills the percentage on the second line of the status text, without rounding.
TEST_F(firmware_tool, progress_fills_the_percent_of_the_progress_line) {
    enter();
    choose_file();
    inputs.progress(42.5);
    settle();
    EXPECT_EQ(screen.status_message(), QStringLiteral("Update in progress.\n42.5% complete."));
}

// Version {2, 10, 3} is written as 2.10.3. The status line uses only the friendly name, and the
// prompt adds "Your" and a full stop.
TEST_F(firmware_tool, completion_names_the_device_and_the_new_version_in_both_texts) {
    enter();
    choose_file();
    inputs.completed(vyk::version_t{2, 10, 3});
    settle();
    EXPECT_FALSE(screen.busy());
    EXPECT_FALSE(screen.cancel_button()->enabled());
    EXPECT_EQ(screen.status_message(), QStringLiteral("Den updated to 2.10.3"));
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Firmware update complete"));
    EXPECT_EQ(be.prompt->message(), QStringLiteral("Your Den has been updated to 2.10.3."));
    be.prompt->primary_button()->invoke_action();
    EXPECT_EQ(be.get_current_state(), APP_STATE::LAUNCH);
}

// Only connection_lost offers Retry next to Cancel; not_possible and failed offer Cancel alone,
// and all three share the power-cycle message. The errors arrive one after another on the same
// procedure, each replacing the prompt.
TEST_F(firmware_tool, a_lost_connection_offers_retry_and_a_failure_only_cancel) {
    struct expected {
        update_error code;
        const char* title;
        const char* primary;
        const char* secondary;
    };
    const expected cases[] = {
        {update_error::connection_lost, "Device connection lost.", "Retry", "Cancel"},
        {update_error::not_possible, "Update Failed.", "Cancel", ""},
        {update_error::failed, "Update Failed.", "Cancel", ""},
    };
    enter();
    choose_file();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        inputs.error(c.code);
        settle();
        ASSERT_TRUE(be.prompt->active());
        EXPECT_EQ(be.prompt->title(), QString::fromUtf8(c.title));
        EXPECT_EQ(be.prompt->message(), QStringLiteral("Please power cycle the audio device and try again"));
        EXPECT_EQ(be.prompt->primary_button()->text(), QString::fromUtf8(c.primary));
        EXPECT_EQ(be.prompt->secondary_button()->text(), QString::fromUtf8(c.secondary));
        EXPECT_EQ(be.prompt->tertiary_button()->text(), QString());
    }
    // Read after the loop, so only the press of the last prompt's Cancel is measured.
    const int cancels = made->cancels;
    be.prompt->primary_button()->invoke_action();  // the failure's Cancel
    EXPECT_EQ(made->cancels, cancels + 1);
}

// While the update runs, a request to go to LAUNCH is ignored: the state, the current screen and
// the procedure stay. Only Cancel ends it, through canceling and then the canceled report.
TEST_F(firmware_tool, no_state_change_interrupts_the_update_but_cancel_does) {
    enter();
    choose_file();
    inputs.progress(10.0);
    settle();
    EXPECT_TRUE(screen.busy());
    be.set_current_state(APP_STATE::LAUNCH, {});
    EXPECT_EQ(be.get_current_state(), APP_STATE::FIRMWARE_UPDATE);
    EXPECT_EQ(be.current_screen, &screen);
    EXPECT_EQ(made->cancels, 0) << "the procedure is still there, flashing";

    screen.cancel_button()->invoke_action();
    EXPECT_EQ(made->cancels, 1);
    EXPECT_EQ(screen.state(), ws::canceling);
    inputs.canceled();
    settle();
    EXPECT_EQ(be.get_current_state(), APP_STATE::LAUNCH);
}

// A second chosen file while updating makes no new procedure and does not change the path the
// running update was given.
TEST_F(firmware_tool, a_second_chosen_file_leaves_the_running_update_alone) {
    enter();
    choose_file();
    scripted_update* first = made;
    screen.set_update_file_path(QUrl::fromLocalFile(QStringLiteral("/tmp/other.upd")));
    EXPECT_EQ(made_count, 1);
    EXPECT_EQ(made, first);
    EXPECT_EQ(first->starts, 1);
    EXPECT_EQ(inputs.update_file_path, "/tmp/new.upd");
    EXPECT_TRUE(screen.busy());
}

// A URL that is not a local file makes no procedure; the screen shows a message and ends up
// canceled and not busy.
TEST_F(firmware_tool, a_file_that_is_not_local_is_refused_with_a_message) {
    enter();
    screen.set_update_file_path(QUrl(QStringLiteral("https://example.invalid/new.upd")));
    EXPECT_EQ(made_count, 0);
    ASSERT_TRUE(be.prompt->active());
    EXPECT_EQ(be.prompt->message(), QStringLiteral("The chosen update file is not a local file."));
    EXPECT_EQ(screen.state(), ws::canceled);
    EXPECT_FALSE(screen.busy());
}

// `plain` keeps the screen's own procedure factory, and the back end's connection is dropped.
// Choosing a file must then end the tool at LAUNCH rather than leave it busy.
TEST_F(firmware_tool, without_a_connected_device_the_tool_ends_instead_of_staying_busy) {
    // The program's own procedure factory, on a back end that holds no connection.
    qupdate_firmware_screen plain{be, be.prompt.get(), &device};
    be.device_connection.reset();
    be.set_current_state(APP_STATE::FIRMWARE_UPDATE, {});
    // The back end picks the screen from this table, so every entry pointing at the fixture's
    // screen is moved to `plain`.
    for (auto& entry : be.firmware_update_screens) {
        if (entry.second == &screen) entry.second = &plain;
    }
    be.set_current_firmware_update_state(FIRMWARE_UPDATE_STATE::FIRMWARE_UPDATE);
    ASSERT_EQ(be.current_screen, &plain);
    plain.set_update_file_path(QUrl::fromLocalFile(QStringLiteral("/tmp/new.upd")));
    EXPECT_FALSE(plain.busy());
    EXPECT_EQ(be.get_current_state(), APP_STATE::LAUNCH);
}

}  // namespace
}  // namespace vyk3_qml_cpp
