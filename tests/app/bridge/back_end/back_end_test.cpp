#include <memory>

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "bridge/back_end/back_end.h"
#include "app/unreachable_servers.h"

namespace vyk3_qml_cpp {
namespace {

using testing::nowhere;

// Until a mode has been chosen the first launch goes on: the back end asks
// for the mode, on its own screen, before anything else.
TEST(back_end, starts_in_the_mode_selection_on_the_first_launch_only) {
    for (const bool first_launch : {true, false}) {
        {
            back_end earlier(nowhere);
            earlier.settings_controller->get_settings();
            earlier.settings_controller->current().is_first_time_launch = first_launch;
            earlier.settings_controller->submit();
        }
        back_end be(nowhere);
        ASSERT_EQ(be.settings_controller->get_settings().is_first_time_launch, first_launch);
        EXPECT_EQ(be.current_state, first_launch ? APP_STATE::APP_MODE_SELECTION : APP_STATE::LAUNCH)
            << "first launch: " << first_launch;
        ASSERT_NE(be.app_mode_selection_screen, nullptr);
        EXPECT_EQ(be.current_screen, first_launch ? static_cast<qscreen_base*>(be.app_mode_selection_screen)
                                                  : static_cast<qscreen_base*>(be.launch_screen));
        EXPECT_EQ(be.property("app_mode_selection_screen").value<QObject*>(), be.app_mode_selection_screen);
    }
}

// The documents read the back end's objects through its properties: a
// pointer whose meta type Qt does not know reads as nothing there (the
// wizard headers stayed empty so).
TEST(back_end, every_object_property_reaches_the_documents) {
    back_end be(nowhere);
    const QMetaObject* meta = be.metaObject();
    int pointers = 0;
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!QByteArray(property.typeName()).endsWith('*')) continue;
        ++pointers;
        EXPECT_TRUE(property.read(&be).isValid()) << property.name() << " (" << property.typeName() << ")";
    }
    EXPECT_GT(pointers, 10);
    EXPECT_NE(be.property("header").value<QObject*>(), nullptr);
}

TEST(back_end, show_save_as_is_announced_also_when_unchanged) {
    back_end be(nowhere);
    QSignalSpy changes(&be, &back_end::show_save_as_changed);

    be.set_show_save_as(false);
    be.set_show_save_as(true);
    be.save_as_dismissed();

    EXPECT_FALSE(be.show_save_as());
    EXPECT_EQ(changes.count(), 3);
}

TEST(back_end, last_used_file_path_is_kept_in_the_settings) {
    const QTemporaryDir rooms;
    const QUrl folder = QUrl::fromLocalFile(rooms.path());
    {
        back_end be(nowhere);
        EXPECT_TRUE(be.last_used_file_path().isLocalFile());  // the documents folder
        QSignalSpy changes(&be, &back_end::last_used_file_path_changed);
        be.set_last_used_file_path(folder);
        EXPECT_EQ(changes.count(), 1);
    }
    back_end later(nowhere);
    EXPECT_EQ(later.last_used_file_path(), folder);
}

// A dialog handed a folder that is not there starts in the program's working
// folder: a stored folder since removed, or none, gives one that exists.
TEST(back_end, the_file_dialogs_start_in_a_folder_that_exists) {
    QString gone;
    {
        const QTemporaryDir removed;
        gone = removed.path();
    }
    for (const QString& stored : {QString(), gone}) {
        SCOPED_TRACE(stored.toStdString());
        {
            back_end earlier(nowhere);
            earlier.settings_controller->get_settings();
            earlier.settings_controller->current().last_used_file_path = stored.toStdString();
            earlier.settings_controller->submit();
        }
        const back_end later(nowhere);
        const QUrl folder = later.last_used_file_path();
        EXPECT_TRUE(folder.isLocalFile());
        EXPECT_TRUE(QFileInfo(folder.toLocalFile()).isDir()) << folder.toString().toStdString();
    }
}

TEST(back_end, new_file_resets_the_project_and_asks_for_the_measurement) {
    back_end be(nowhere);
    be.open_file->profile_progress.insert_or_assign(vyk::speaker_profiles::profile_1(), vyk::progress_t::done);

    be.new_file_clicked();

    EXPECT_TRUE(be.open_file->profile_progress.empty());
    EXPECT_EQ(be.current_state, APP_STATE::RUN_VYK);
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::DISCOVERY);
    EXPECT_TRUE(be.in_detour);
    EXPECT_EQ(be.detour_target, RUN_VYK_STATE::MEASUREMENT);
}

}  // namespace
}  // namespace vyk3_qml_cpp
