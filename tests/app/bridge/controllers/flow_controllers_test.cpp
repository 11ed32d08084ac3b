/*
 * Builds a back end through the fixture and checks its six flow controllers through Qt's
 * meta-object system. Each property is looked up by name. Its position within its class is its
 * index minus propertyOffset, which skips inherited properties and follows declaration order. The
 * tests check that each published screen and device is constant, read-only, non-null and has no Qt
 * parent. They also check that it matches the entry in the back end's per-flow screen tables, and
 * that controllers hand out the back end's own prompt. The last test builds its own back end in a
 * block and records destroyed signals to check the order in which each controller's screens and
 * device go.
 */
#include "bridge/back_end/back_end.h"
#include "bridge/controllers/flow_controllers.h"
#include "bridge/screens/qconfiguration_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <QMetaProperty>
#include <utility>
#include <vector>
#include <QSignalSpy>

namespace vyk3_qml_cpp {
namespace {

// Each TEST_F gets a freshly constructed back end, so no state carries over between tests.
class flow_controllers_test : public ::testing::Test {
protected:
    // Nothing listens there: the launch screen's update check fails at once.
    back_end the_back_end{{QUrl(QStringLiteral("http://127.0.0.1:9")), QUrl(QStringLiteral("http://127.0.0.1:9"))}};
};

TEST_F(flow_controllers_test, BackEndPublishesEachControllerAsConstantProperty) {
    // Six controller property names; the loop checks each one against the same assertions.
    const char* names[] = {"run_quick_measure_controller", "run_vyk_controller", "reset_equalization_controller",
                           "firmware_update_controller",   "pairing_tool_controller", "data_terminal_controller"};
    for (const char* name : names) {
        // All six names share one set of assertions, so the trace tells which name failed.
        SCOPED_TRACE(name);
        const QMetaObject* meta = the_back_end.metaObject();
        // indexOfProperty gives -1 for an unknown name, and the ASSERT stops the test before
        // property(-1) is read.
        const int index = meta->indexOfProperty(name);
        ASSERT_GE(index, 0);
        EXPECT_TRUE(meta->property(index).isConstant());
        EXPECT_FALSE(meta->property(index).isWritable());
        // value<QObject*>() gives null when the property holds no QObject pointer, so this also
        // catches a wrong property type.
        EXPECT_NE(the_back_end.property(name).value<QObject*>(), nullptr);
    }
}

TEST_F(flow_controllers_test, FreshControllerDeviceIsEmptyAndHandsOutTheEmbeddedObject) {
    // The same six controllers, taken from the back end's pointer members instead of by property
    // name.
    QObject* controllers[] = {the_back_end.run_quick_measure_controller, the_back_end.run_vyk_controller,
                              the_back_end.reset_equalization_controller, the_back_end.firmware_update_controller,
                              the_back_end.pairing_tool_controller, the_back_end.data_terminal_controller};
    for (QObject* controller : controllers) {
        SCOPED_TRACE(controller->metaObject()->className());
        // The cast yields null if the property's type does not convert, which the ASSERT below
        // reports before any dereference.
        auto* device = controller->property("device").value<qt_device_information*>();
        ASSERT_NE(device, nullptr);
        // The device is a member of the controller, so a Qt parent would delete it a second time
        // on top of the controller's own destruction.
        EXPECT_EQ(device->parent(), nullptr);
        EXPECT_EQ(device->friendly_name(), QString());
        EXPECT_EQ(device->model_name(), QString());
        EXPECT_EQ(device->brand_name(), QString());
        EXPECT_EQ(device->serial_number(), QString());
        // Controllers are held by the back end's pointer members rather than parented to it.
        EXPECT_EQ(controller->parent(), nullptr);
    }
    // Comparing with the member's address shows the property exposes the embedded object itself,
    // not some other instance.
    EXPECT_EQ(the_back_end.run_vyk_controller->property("device").value<qt_device_information*>(),
              &the_back_end.run_vyk_controller->device);
}

// QML documents reach the screens by name, the state machine's tables and the
// documents' order by index: both must be those of the finished flows.
TEST_F(flow_controllers_test, EachControllerPublishesItsScreensAndDeviceInTheFlowsOrder) {
    // All four tool flows share this layout; slot 2 is blank and is filled per flow.
    const std::vector<std::string> tool = {"discovery_screen", "connecting_screen", "", "device"};
    // Copies the layout and sets slot 2, so tool_with("pairing_tool_screen") gives
    // discovery_screen, connecting_screen, pairing_tool_screen, device.
    const auto tool_with = [&](const char* screen) {
        std::vector<std::string> names = tool;
        names[2] = screen;
        return names;
    };
    // Expected own-property names per controller, in declaration order, with device last in every
    // case.
    const struct {
        QObject* controller;
        std::vector<std::string> names;
    } cases[] = {
        {the_back_end.run_vyk_controller,
         {"discovery_screen", "connecting_screen", "open_file_screen", "reconnecting_to_screen",
          "microphone_selection_screen", "configuration_screen", "measurement_screen", "measurement_review_screen",
          "speaker_profiles_screen", "speaker_enables_screen", "levels_screen", "targets_screen", "calculate_screen",
          "review_screen", "upload_screen", "phase_adjust_screen", "device"}},
        {the_back_end.run_quick_measure_controller,
         {"discovery_screen", "connecting_screen", "microphone_selection_screen", "quick_measure_screen", "device"}},
        {the_back_end.reset_equalization_controller, tool_with("reset_equalization_screen")},
        {the_back_end.firmware_update_controller, tool_with("update_firmware_screen")},
        {the_back_end.pairing_tool_controller, tool_with("pairing_tool_screen")},
        {the_back_end.data_terminal_controller, tool_with("data_terminal_screen")},
    };
    for (const auto& c : cases) {
        const QMetaObject* meta = c.controller->metaObject();
        SCOPED_TRACE(meta->className());
        std::vector<std::string> names;
        // Starting at propertyOffset skips properties inherited from QObject, such as objectName,
        // so only the controller's own properties are gathered.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            // The streamed name is added to the failure message, showing which property broke the
            // rule.
            EXPECT_TRUE(meta->property(i).isConstant()) << meta->property(i).name();
            EXPECT_FALSE(meta->property(i).isWritable()) << meta->property(i).name();
            names.emplace_back(meta->property(i).name());
        }
        // Comparing whole vectors fails on a missing, extra or reordered property alike.
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(flow_controllers_test, WizardHandsOutTheConfigurationScreenItRegisteredForItsStep) {
    // The wizard controller is reached through the back end's pointer member and used by
    // reference.
    qrun_vyk_controller& controller = *the_back_end.run_vyk_controller;
    auto* screen = controller.property("configuration_screen").value<qconfiguration_screen*>();
    ASSERT_NE(screen, nullptr);
    // The property must hand out the object owned by the controller's configuration_screen member,
    // not a separate screen.
    EXPECT_EQ(screen, controller.configuration_screen.get());
    EXPECT_EQ(screen->parent(), nullptr);
    // It is the screen the state machine shows for the configuration step.
    int registered = 0;
    // Scans the back end's wizard screen table for every entry registered under the CONFIGURATION
    // step.
    for (const run_vyk_screen_entry& entry : the_back_end.run_vyk_screens) {
        if (entry.state == RUN_VYK_STATE::CONFIGURATION) {
            ++registered;
            EXPECT_EQ(entry.screen, screen);
        }
    }
    // Exactly one entry rejects both a missing and a duplicate registration for the step.
    EXPECT_EQ(registered, 1);
}

TEST_F(flow_controllers_test, WizardPublishesItsMeasuringStepsAtTheFlowsIndexesRegisteredForTheirSteps) {
    qrun_vyk_controller& controller = *the_back_end.run_vyk_controller;
    const QMetaObject* meta = controller.metaObject();
    // Each case gives a screen, its expected class-local property index and the wizard step it
    // must be registered for. The indexes match the order listed in the earlier test, e.g.
    // measurement_screen follows six names (discovery through configuration), so it is at index 6.
    const struct {
        const char* name;
        int index;
        QObject* screen;
        RUN_VYK_STATE step;
    } cases[] = {
        {"measurement_screen", 6, controller.measurement_screen.get(), RUN_VYK_STATE::MEASUREMENT},
        {"calculate_screen", 12, controller.calculate_screen.get(), RUN_VYK_STATE::CALCULATING},
        {"upload_screen", 14, controller.upload_screen.get(), RUN_VYK_STATE::UPLOAD},
        {"phase_adjust_screen", 15, controller.phase_adjust_screen.get(), RUN_VYK_STATE::PHASE_ADJUST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Subtracting propertyOffset turns the absolute meta index into the position among the
        // controller's own properties.
        EXPECT_EQ(meta->indexOfProperty(c.name) - meta->propertyOffset(), c.index);
        ASSERT_NE(c.screen, nullptr);
        EXPECT_EQ(controller.property(c.name).value<QObject*>(), c.screen);
        EXPECT_EQ(c.screen->parent(), nullptr);
        // Counted per case, so each step must map to exactly one table entry, and that entry must
        // be this screen.
        int registered = 0;
        for (const run_vyk_screen_entry& entry : the_back_end.run_vyk_screens) {
            if (entry.state == c.step) {
                ++registered;
                EXPECT_EQ(entry.screen, c.screen);
            }
        }
        EXPECT_EQ(registered, 1);
    }
}

TEST_F(flow_controllers_test, EveryFlowPublishesItsEntryScreensAtTheFlowsIndexes) {
    struct case_t {
        const char* name;
        QObject* controller;
        std::vector<std::pair<const char*, int>> screens;
    };
    // Every tool flow opens with discovery at index 0 and connecting at index 1.
    const std::vector<std::pair<const char*, int>> tool{{"discovery_screen", 0}, {"connecting_screen", 1}};
    const case_t cases[] = {
        {"wizard",
         the_back_end.run_vyk_controller,
         {{"discovery_screen", 0},
          {"connecting_screen", 1},
          {"open_file_screen", 2},
          {"reconnecting_to_screen", 3},
          {"microphone_selection_screen", 4}}},
        {"quick measure",
         the_back_end.run_quick_measure_controller,
         {{"discovery_screen", 0}, {"connecting_screen", 1}, {"microphone_selection_screen", 2}}},
        {"reset equalization", the_back_end.reset_equalization_controller, tool},
        {"firmware update", the_back_end.firmware_update_controller, tool},
        {"pairing tool", the_back_end.pairing_tool_controller, tool},
        {"data terminal", the_back_end.data_terminal_controller, tool},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        const QMetaObject* meta = c.controller->metaObject();
        // Each pair is a property name and its expected class-local index.
        for (const auto& [name, index] : c.screens) {
            SCOPED_TRACE(name);
            EXPECT_EQ(meta->indexOfProperty(name) - meta->propertyOffset(), index);
            EXPECT_TRUE(meta->property(meta->indexOfProperty(name)).isConstant());
            // The published pointer must also be non-null, not just declared.
            EXPECT_NE(c.controller->property(name).value<QObject*>(), nullptr);
        }
    }
    // The device the discovery fills is the one the flow's documents show.
    qrun_vyk_controller& wizard = *the_back_end.run_vyk_controller;
    // The reconnecting screen reads the wizard's own embedded device through a pointer, so
    // discovery results written there show up on that screen.
    EXPECT_EQ(wizard.reconnecting_to_screen->device(), &wizard.device);
}

TEST_F(flow_controllers_test, ControllersShareTheBackEndsPrompt) {
    // Pointer equality: both controllers use the very prompt object the back end exposes.
    EXPECT_EQ(the_back_end.run_vyk_controller->prompt, the_back_end.get_prompt());
    EXPECT_EQ(the_back_end.data_terminal_controller->prompt, the_back_end.get_prompt());
}

TEST_F(flow_controllers_test, ClearDeviceEmptiesTheTextsAndAnnouncesOnce) {
    struct case_t {
        const char* name;
        vyk::device_info before;
    };
    // The filled case and the default-constructed one, so clear_device must announce even when the
    // texts are already empty.
    const case_t cases[] = {{"filled", {"Den", "Model", "Brand", "42"}}, {"already empty", {}}};
    qrun_vyk_controller& controller = *the_back_end.run_vyk_controller;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the inner record directly; the spy is created afterwards, so only signals from
        // clear_device are counted.
        controller.device.device = c.before;
        QSignalSpy changed(&controller.device, &qt_device_information::changed);
        controller.clear_device();
        // Exactly one changed signal per call, whatever the record held before.
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(controller.device.friendly_name(), QString());
        EXPECT_EQ(controller.device.model_name(), QString());
        EXPECT_EQ(controller.device.brand_name(), QString());
        EXPECT_EQ(controller.device.serial_number(), QString());
    }
}

TEST_F(flow_controllers_test, PairingToolAndDataTerminalShowTheirOwnScreenOnTheFlowsDevice) {
    qpairing_tool_controller& pairing = *the_back_end.pairing_tool_controller;
    qdata_terminal_controller& terminal = *the_back_end.data_terminal_controller;
    // Each tool's property must expose the screen held in its own member.
    EXPECT_EQ(pairing.property("pairing_tool_screen").value<QObject*>(), pairing.pairing_tool_screen.get());
    EXPECT_EQ(terminal.property("data_terminal_screen").value<QObject*>(), terminal.data_terminal_screen.get());
    // Both screens point at their controller's embedded device, as the wizard's screens do.
    EXPECT_EQ(pairing.pairing_tool_screen->device(), &pairing.device);
    EXPECT_EQ(terminal.data_terminal_screen->device(), &terminal.device);
    // Searches a table of (state, screen) pairs for the first entry with the given state and
    // returns its screen, or nullptr if none. It is generic because the two tables use different
    // state enums.
    const auto registered = [](const auto& table, auto state) -> qscreen_base* {
        for (const auto& [s, screen] : table) {
            if (s == state) return screen;
        }
        return nullptr;
    };
    EXPECT_EQ(registered(the_back_end.pairing_tool_screens, PAIRING_TOOL_STATE::PAIRING_TOOL),
              pairing.pairing_tool_screen.get());
    EXPECT_EQ(registered(the_back_end.data_terminal_screens, DATA_TERMINAL_STATE::DATA_TERMINAL),
              terminal.data_terminal_screen.get());
}

// The screens keep a plain pointer to their flow's device: every controller
// destroys them before the device.
TEST(flow_controllers_lifetime, EveryControllerDestroysItsScreensBeforeTheDeviceTheyShow) {
    // Filled in destruction order while the back end is torn down; the vector lives outside the
    // block so the lambdas can still write to it.
    std::vector<std::pair<std::string, std::string>> destroyed;  // controller, "device" or "screen"
    {
        // Built inside the block so the whole teardown happens before the checks that follow.
        back_end the_back_end{{QUrl(QStringLiteral("http://127.0.0.1:9")), QUrl(QStringLiteral("http://127.0.0.1:9"))}};
        QObject* controllers[] = {the_back_end.run_quick_measure_controller, the_back_end.run_vyk_controller,
                                  the_back_end.reset_equalization_controller, the_back_end.firmware_update_controller,
                                  the_back_end.pairing_tool_controller, the_back_end.data_terminal_controller};
        for (QObject* controller : controllers) {
            // The class name is the grouping key later, so the six controllers must have six
            // distinct class names for the size check to pass.
            const std::string name = controller->metaObject()->className();
            const QMetaObject* meta = controller->metaObject();
            // Own properties only, as in the order test; every one of them must hold a QObject.
            for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
                QObject* member = controller->property(meta->property(i).name()).value<QObject*>();
                ASSERT_NE(member, nullptr) << name << " " << meta->property(i).name();
                // The property named device is tagged device, and every other property is tagged
                // screen.
                const std::string kind = std::string(meta->property(i).name()) == "device" ? "device" : "screen";
                // The vector is captured by reference; name and kind are captured by value, since
                // the loop's locals are gone when the signals fire.
                QObject::connect(member, &QObject::destroyed,
                                 [&destroyed, name, kind] { destroyed.emplace_back(name, kind); });
            }
        }
    }
    // A std::map groups the entries by controller while keeping each controller's own order of
    // destruction.
    std::map<std::string, std::vector<std::string>> order;
    for (const auto& [controller, kind] : destroyed) order[controller].push_back(kind);
    // All six controllers must have reported at least one destroyed signal.
    ASSERT_EQ(order.size(), 6u);
    for (const auto& [controller, kinds] : order) {
        SCOPED_TRACE(controller);
        ASSERT_FALSE(kinds.empty());
        // Device last means every screen of that controller was destroyed before it; a device
        // never destroyed also fails here.
        EXPECT_EQ(kinds.back(), "device");
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "device"), 1);
    }
}

}  // namespace
}  // namespace vyk3_qml_cpp
