/*
 * Tests for the launch screen, driven through a back end whose state changes activate and leave
 * the screen. An activation starts an update check through the download controller and clears the
 * open file's friendly name. The recent-file list model is checked for the row signals that each
 * replace emits. A version file handed to on_version_file decides whether the back end's prompt
 * offers an update, and a button's action moves the back end to another state.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "bridge/core/back_end_base.h"
#include "bridge/downloads/download_controller.h"
#include "bridge/downloads/file_controller.h"
#include "bridge/screens/qlaunch_screen.h"

namespace vyk3_qml_cpp {
namespace {

// A back end whose download controller asks a closed loopback port, so that
// the checks the screen starts can be counted without reaching any server.
struct launch_fixture {
    // Members are built in declaration order, so be exists before the screen is built from it.
    launch_fixture() : screen(be) {}
    back_end_base be{{QUrl(QStringLiteral("http://127.0.0.1:9")), QUrl(QStringLiteral("http://127.0.0.1:9"))}};
    qlaunch_screen screen;
};

// The first activation starts one check and the second starts none, but the friendly name is
// cleared on both.
TEST(launch_screen, checks_for_updates_on_its_first_activation_only) {
    launch_fixture f;
    f.be.open_file->info.friendly_name = "Den";

    f.be.set_current_state(APP_STATE::LAUNCH, {});
    EXPECT_TRUE(f.screen.update_check_started());
    // No event loop turns between the activation and this read, so the started request is still
    // counted.
    EXPECT_EQ(f.be.download_controller_->downloads_in_flight(), 1);
    EXPECT_EQ(f.be.open_file->info.friendly_name, "");  // reset on every showing

    // Leaving for another state and coming back to LAUNCH makes a second activation.
    f.be.set_current_state(APP_STATE::APP_MODE_SELECTION, {});
    f.be.open_file->info.friendly_name = "Den";
    f.be.set_current_state(APP_STATE::LAUNCH, {});
    EXPECT_EQ(f.be.download_controller_->downloads_in_flight(), 1);
    EXPECT_EQ(f.be.open_file->info.friendly_name, "");
}

// The path is "/rooms/" plus the name, so "e" gives "/rooms/e", the value read back further down.
vyk::recent_file_entry entry(const std::string& name) {
    vyk::recent_file_entry e;
    e.file_name = name;
    e.file_path = "/rooms/" + name;
    return e;
}

std::vector<vyk::recent_file_entry> entries(std::initializer_list<const char*> names) {
    std::vector<vyk::recent_file_entry> out;
    for (const char* n : names) out.push_back(entry(n));
    return out;
}

// In Fatal mode the tester checks the model's consistency on each change and fails at once on a
// broken one.
TEST(launch_screen, the_recent_list_grows_shrinks_and_refreshes_its_rows) {
    recent_file_list_model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.replace(entries({"a", "b", "c"}));
    ASSERT_EQ(inserted.count(), 1);
    // The arguments of rowsInserted are parent, first and last, so three entries arrive as rows 0
    // to 2 in a single signal.
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    EXPECT_EQ(changed.count(), 0);

    // Shrinking from three rows to one removes the tail rows 1 to 2 and refreshes the kept row 0
    // for value_role, even though "c" was the last entry.
    model.replace(entries({"c"}));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(removed[0][2].toInt(), 2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 0);
    EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int>{value_role});

    // At the same size only row 0 is refreshed. Growing to two rows then inserts row 1 and
    // refreshes row 0.
    model.replace(entries({"d"}));
    EXPECT_EQ(changed.count(), 2);
    model.replace(entries({"d", "e"}));
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(changed.count(), 3);  // row 0 refreshed beside the insertion

    // value_role yields a QObject for each row, which exposes the entry's path as a property.
    auto* row = model.data(model.index(1), value_role).value<QObject*>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->property("file_path").toString(), QStringLiteral("/rooms/e"));
    EXPECT_EQ(model.data(model.index(1), value_role).value<QObject*>(), row);  // one object a row

    // Emptying the list removes the last row in a second rowsRemoved signal.
    model.replace({});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(removed.count(), 2);
}

TEST(launch_screen, offers_only_a_newer_release_from_the_version_file) {
    struct version_case {
        QByteArray text;
        bool offered;
    };
    const version_case cases[] = {
        {"1.11.10", true}, {"1.11.3.0", false}, {"1.10.9", false}, {"", false}, {"1.x", false}, {"2.0.0\n", true},
    };
    QTemporaryDir dir;
    for (const version_case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // A fresh fixture for each case keeps one case's prompt from showing in the next.
        launch_fixture f;
        const QString path = dir.path() + QStringLiteral("/version.json");
        QFile file(path);
        // All cases share one path, so Truncate drops the previous case's text. The file is closed
        // before the screen reads it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();

        // The screen is called directly, without activating it and without any download.
        f.screen.on_version_file(path);

        EXPECT_EQ(f.be.prompt->active(), c.offered);
        if (c.offered) {
            EXPECT_TRUE(f.be.prompt->message().contains(QStringLiteral("from version 1.11.3 to version")));
        }
    }
}

TEST(launch_screen, buttons_start_their_flows) {
    launch_fixture f;
    f.be.set_current_state(APP_STATE::LAUNCH, {});
    // Invoking the button's action changes the back end's state at once, with no event loop
    // needed.
    f.screen.firmware_update_button()->invoke_action();
    EXPECT_EQ(f.be.current_state, APP_STATE::FIRMWARE_UPDATE);
    EXPECT_EQ(f.screen.start_button()->text(), QStringLiteral("Start a new VYK File"));
    EXPECT_EQ(f.screen.open_button()->text(), QStringLiteral("Open an existing VYK File"));
}

}  // namespace
}  // namespace vyk3_qml_cpp
