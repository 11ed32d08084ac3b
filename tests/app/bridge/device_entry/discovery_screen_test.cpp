/*
 * Tests qdiscovery_screen and qreconnecting_to_screen against a fake discovery that counts starts
 * and cancels and lets the test report found, updated and lost devices and errors. show activates
 * a screen and waits until discovery has started. The test then reports devices and checks the
 * order and filter of each flow's device list. Later tests keep a visit's report callbacks and
 * call them after leaving or from another thread. They check that late reports change nothing and
 * that leaving never waits on a report that is blocked.
 */
#include "app/bridge/device_entry/fakes.h"

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "bridge/core/back_end_base.h"
#include "bridge/device_entry/qdiscovery_screen.h"

// The discovery and reconnecting screens over a discovery the test plays.
namespace vyk3_qml_cpp {
namespace {

using testing::device;
using testing::fake_device;
using testing::fake_discovery;
using testing::within_time;

class discovery : public ::testing::Test {
protected:
    discovery() {
        auto lib = std::make_shared<testing::fake_lib>();
        fake = &lib->procedure;
        be.library = lib;
    }

    // Shows the screen and waits until it has started discovery.
    void show(qdiscovery_screen& screen) {
        const int before = fake->starts;
        screen.activate();
        // Discovery starts asynchronously, so the test waits for the start count to rise above its
        // value from before activation.
        ASSERT_TRUE(within_time([&] { return fake->starts > before; }));
    }

    // The friendly names in list order, which is what the ordering and filter checks compare.
    static std::vector<std::string> names(const qdiscovery_screen& screen) {
        std::vector<std::string> out;
        for (const auto* row : screen.device_list().rows()) out.push_back(row->friendly_name().toStdString());
        return out;
    }

    back_end_base be;
    fake_discovery* fake = nullptr;
    // Filled by the screen when a device is chosen and read by the reconnecting screen.
    qt_device_information info;
};

TEST_F(discovery, lists_demo_devices_first_newest_first_and_real_devices_in_order_of_arrival) {
    qdiscovery_screen screen(be, info, RUN_VYK_STATE::DISCOVERY);
    show(screen);
    fake->found(device({.friendly_name = "A"}));
    fake->found(device({.friendly_name = "D", .demo = true}));
    fake->found(device({.friendly_name = "B"}));
    // Demo devices go on top, the latest first, while real devices are appended in order of
    // arrival: A, D, B lists as D, A, B, and E then takes the top.
    EXPECT_EQ(names(screen), (std::vector<std::string>{"D", "A", "B"}));
    fake->found(device({.friendly_name = "E", .demo = true}));
    EXPECT_EQ(names(screen), (std::vector<std::string>{"E", "D", "A", "B"}));
}

TEST_F(discovery, each_flow_lists_only_the_devices_its_filter_takes) {
    // Every kind of device, each named after what it is.
    const std::vector<fake_device::fields> devices{
        {.friendly_name = "correction"},
        {.friendly_name = "no correction", .correction = false},
        {.friendly_name = "updatable", .firmware_update = true, .correction = false},
        {.friendly_name = "demo updatable", .demo = true, .firmware_update = true},
        {.friendly_name = "pairable", .pairing = true, .correction = false},
        {.friendly_name = "demo pairable", .demo = true, .pairing = true, .correction = false},
    };
    struct flow {
        const char* name;
        std::function<std::unique_ptr<qdiscovery_screen>()> make;
        std::vector<std::string> listed;
    };
    // The factories capture these by reference; be and info outlive the loop in which the
    // factories run.
    qt_device_information& i = info;
    back_end_base& b = be;
    const std::vector<flow> flows{
        {"wizard", [&] { return std::make_unique<qdiscovery_screen>(b, i, RUN_VYK_STATE::DISCOVERY); },
         {"demo updatable", "correction"}},
        {"quick measure", [&] { return std::make_unique<qdiscovery_screen>(b, i, QUICK_MEASURE_STATE::DISCOVERY); },
         {"demo updatable", "correction"}},
        {"reset equalization",
         [&] { return std::make_unique<qdiscovery_screen>(b, i, RESET_EQUALIZATION_STATE::DISCOVERY); },
         {"demo updatable", "correction"}},
        {"firmware update",
         [&] { return std::make_unique<qdiscovery_screen>(b, i, FIRMWARE_UPDATE_STATE::DISCOVERY); },
         {"updatable"}},
        {"pairing tool", [&] { return std::make_unique<qdiscovery_screen>(b, i, PAIRING_TOOL_STATE::DISCOVERY); },
         {"pairable"}},
        {"data terminal", [&] { return std::make_unique<qdiscovery_screen>(b, i, DATA_TERMINAL_STATE::DISCOVERY); },
         {"demo pairable", "demo updatable", "correction", "no correction", "updatable", "pairable"}},
    };
    for (const flow& f : flows) {
        SCOPED_TRACE(f.name);
        auto screen = f.make();
        show(*screen);
        // Each flow gets the same six devices in the same order, so only its filter and ordering
        // differ.
        for (const auto& d : devices) fake->found(device(d));
        EXPECT_EQ(names(*screen), f.listed);
        screen->deactivate();
    }
}

TEST_F(discovery, an_update_emits_only_the_texts_that_changed) {
    qdiscovery_screen screen(be, info, RUN_VYK_STATE::DISCOVERY);
    show(screen);
    auto d = device({.friendly_name = "Den", .serial_number = "1"});
    fake->found(d);
    const qt_device_handle* row = screen.device_list().rows().at(0);
    QSignalSpy name(row, &qt_device_handle::friendly_name_changed);
    QSignalSpy serial(row, &qt_device_handle::serial_number_changed);
    QSignalSpy model(row, &qt_device_handle::model_name_changed);
    QSignalSpy brand(row, &qt_device_handle::brand_name_changed);
    QSignalSpy path(row, &qt_device_handle::path_changed);

    // Only the friendly name changes, so only its signal fires; texts with equal values emit
    // nothing.
    d->set({.friendly_name = "Kitchen", .serial_number = "1"});
    fake->updated(d);
    EXPECT_EQ(name.count(), 1);
    EXPECT_EQ(row->friendly_name(), QStringLiteral("Kitchen"));
    EXPECT_EQ(serial.count() + model.count() + brand.count() + path.count(), 0);
}

TEST_F(discovery, a_lost_device_leaves_the_list_and_one_never_listed_changes_nothing) {
    qdiscovery_screen screen(be, info, FIRMWARE_UPDATE_STATE::DISCOVERY);
    show(screen);
    auto listed = device({.friendly_name = "listed", .firmware_update = true});
    auto filtered = device({.friendly_name = "filtered"});
    fake->found(listed);
    fake->found(filtered);
    QSignalSpy removed(screen.devices(), &QAbstractItemModel::rowsRemoved);
    // The lost report for a device the filter dropped removes no row; only the loss of the listed
    // device does.
    fake->lost(filtered);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(names(screen), (std::vector<std::string>{"listed"}));
    fake->lost(listed);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_TRUE(names(screen).empty());
}

TEST_F(discovery, errors_show_their_prompt_and_leave_the_list_as_it_is) {
    qdiscovery_screen screen(be, info, RUN_VYK_STATE::DISCOVERY);
    show(screen);
    fake->found(device({.friendly_name = "A"}));
    struct row {
        int code;
        const char* title;
        const char* message;
    };
    // Each code picks a title and message; code 9 still brings up a prompt, with empty texts.
    const std::vector<row> table{
        {1, "Network Error", "A network error has occurred. Please check your network connections."},
        {2, "Connection Error", "Unable to connect to the device"},
        {3, "Internal Error", "An internal error has occurred"},
        {4, "Update Error", "Unable to update the device"},
        {9, "", ""},
    };
    for (const row& r : table) {
        SCOPED_TRACE(r.code);
        // Hiding first lets within_time wait for the prompt of this code rather than the previous
        // one.
        be.prompt->hide();
        fake->error(static_cast<vyk::discovery_and_query_proc::err_t>(r.code));
        ASSERT_TRUE(within_time([&] { return be.prompt->active(); }));
        EXPECT_EQ(be.prompt->title(), QString::fromUtf8(r.title));
        EXPECT_EQ(be.prompt->message(), QString::fromUtf8(r.message));
        EXPECT_EQ(be.prompt->primary_button()->text(), QStringLiteral("OK"));
    }
    EXPECT_EQ(names(screen), (std::vector<std::string>{"A"}));
}

TEST_F(discovery, choosing_a_device_records_it_and_moves_the_flow_on) {
    qdiscovery_screen screen(be, info, RUN_VYK_STATE::DISCOVERY);
    show(screen);
    // The chosen device is the second listed, not the first.
    fake->found(device({.friendly_name = "Hall", .model_name = "Q4", .brand_name = "Brand", .serial_number = "12"}));
    auto d = device({.friendly_name = "Den", .model_name = "Q4", .brand_name = "Brand", .serial_number = "77"});
    fake->found(d);
    QSignalSpy changed(&info, &qt_device_information::changed);
    // Choosing the second row records that device, not the first. It copies the device's info into
    // the shared information (one changed signal) and into the project, disables back and moves
    // the wizard to CONNECTING.
    screen.connect_to(screen.device_list().rows().at(1));
    EXPECT_FALSE(screen.back_button()->enabled());
    EXPECT_EQ(be.selected_device, d);
    EXPECT_EQ(changed.count(), 1);
    const vyk::device_info expected{"Den", "Q4", "Brand", "77"};
    EXPECT_EQ(info.device, expected);
    EXPECT_EQ(be.open_file->info, expected);
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::CONNECTING);
}

TEST_F(discovery, leaving_empties_the_list_and_cancels_discovery) {
    qdiscovery_screen screen(be, info, RUN_VYK_STATE::DISCOVERY);
    show(screen);
    fake->found(device({.friendly_name = "A"}));
    screen.deactivate();
    EXPECT_TRUE(names(screen).empty());
    // Leaving both empties the list and cancels the running discovery once.
    EXPECT_EQ(fake->cancels, 1);
}

TEST_F(discovery, a_report_that_arrives_after_leaving_changes_nothing) {
    qdiscovery_screen screen(be, info, RUN_VYK_STATE::DISCOVERY);
    show(screen);
    auto kept = device({.friendly_name = "kept"});
    fake->found(kept);
    // Copies of the callbacks stand for reports still in flight when the screen is left.
    auto found = fake->found;
    auto lost = fake->lost;
    screen.deactivate();
    found(device({.friendly_name = "late"}));
    EXPECT_TRUE(names(screen).empty());

    // Nor does a report of the previous visit once the screen is back.
    show(screen);
    fake->found(kept);
    // After showing the screen again, kept is found anew, and a lost report from the earlier visit
    // must not remove it.
    lost(kept);
    EXPECT_EQ(names(screen), (std::vector<std::string>{"kept"}));
}

TEST_F(discovery, leaving_while_the_dispatcher_waits_in_a_report_does_not_hang) {
    qdiscovery_screen screen(be, info, RUN_VYK_STATE::DISCOVERY);
    show(screen);
    auto found = fake->found;
    std::promise<void> entered;
    // The report waits for the GUI thread, which is busy leaving the screen.
    std::thread dispatcher([&] {
        entered.set_value();
        found(device({.friendly_name = "late"}));
    });
    // The screen is left only after the dispatcher thread has begun its report, so leaving races
    // with a report that waits on the GUI thread.
    entered.get_future().wait();
    screen.deactivate();
    bool joined = false;
    // The join happens in a helper thread, so a hang fails the within_time check instead of
    // blocking the whole test.
    std::thread waiter([&] {
        dispatcher.join();
        joined = true;
    });
    EXPECT_TRUE(within_time([&] { return joined; }));
    waiter.join();
    EXPECT_TRUE(names(screen).empty());
}

TEST_F(discovery, a_visit_left_before_the_dispatcher_started_discovery_does_not_start_it) {
    qdiscovery_screen screen(be, info, RUN_VYK_STATE::DISCOVERY);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> blocked{false};
    // A blocking job holds the dispatcher, so the screen's start of discovery stays queued while
    // the screen is shown and left.
    be.dispatcher->async_impl([&] {
        blocked = true;
        released.wait();
    });
    ASSERT_TRUE(within_time([&] { return blocked.load(); }));
    screen.activate();
    screen.deactivate();
    release.set_value();
    std::atomic<bool> drained{false};
    // A job queued after the release runs only after everything before it, so once it has run the
    // queued start has already had its turn.
    be.dispatcher->async_impl([&] { drained = true; });
    ASSERT_TRUE(within_time([&] { return drained.load(); }));
    // No start means the queued start saw that its visit had ended.
    EXPECT_EQ(fake->starts, 0);
}

TEST_F(discovery, reconnecting_lists_only_the_exact_brand_and_model_of_the_project) {
    info.device = vyk::device_info{"Den", "Q4", "Brand", "1"};
    qreconnecting_to_screen screen(be, info);
    show(screen);
    fake->found(device({.friendly_name = "same", .model_name = "Q4", .brand_name = "Brand", .serial_number = "2"}));
    fake->found(device({.friendly_name = "case", .model_name = "q4", .brand_name = "Brand"}));
    fake->found(device({.friendly_name = "brand", .model_name = "Q4", .brand_name = "Other"}));
    fake->found(device({.friendly_name = "demo", .model_name = "Q4", .brand_name = "Brand", .demo = true}));
    fake->found(
        device({.friendly_name = "no correction", .model_name = "Q4", .brand_name = "Brand", .correction = false}));
    // Only the exact brand and model are listed: lowercase "q4", another brand and a device
    // without correction are rejected, while a demo of the same model is listed, and listed first.
    EXPECT_EQ(names(screen), (std::vector<std::string>{"demo", "same"}));
}

}  // namespace
}  // namespace vyk3_qml_cpp
