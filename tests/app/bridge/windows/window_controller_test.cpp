/*
 * Checks a window controller. Each of its three popup flags must be announced on every write, even
 * a write that leaves the flag unchanged. The licence text and the three windows must be readable
 * through Qt properties, with every window hidden at first. A table of member pointers drives one
 * loop body over all the flags.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "bridge/windows/window_controller.h"

namespace vyk3_qml_cpp {
namespace {

// Pointers to the setter, the getter and the change signal of one flag. The getter's type must be
// a const noexcept member to match.
struct flag_case {
    const char* name;
    void (window_controller::*set)(bool);
    bool (window_controller::*get)() const noexcept;
    void (window_controller::*changed)();
};

// A popup closes itself without writing its flag back: only a write that is
// announced also when unchanged shows it again.
TEST(window_controller, every_write_of_a_popup_flag_is_announced) {
    const flag_case cases[] = {
        {"about", &window_controller::set_show_about_window, &window_controller::show_about_window,
         &window_controller::show_about_window_changed},
        {"license", &window_controller::set_show_license_window, &window_controller::show_license_window,
         &window_controller::show_license_window_changed},
        {"preferences", &window_controller::set_show_preferences, &window_controller::show_preferences,
         &window_controller::show_preferences_changed},
    };
    for (const flag_case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh prompt and controller per case keep one flag's writes and notices out of the
        // next case.
        qprompt prompt;
        window_controller controller(nullptr, &prompt, {}, nullptr, QStringLiteral("licences"));
        EXPECT_FALSE((controller.*c.get)());
        QSignalSpy changes(&controller, c.changed);

        (controller.*c.set)(false);
        (controller.*c.set)(true);
        (controller.*c.set)(true);

        EXPECT_TRUE((controller.*c.get)());
        // Three writes give three notices, counting the repeated true.
        EXPECT_EQ(changes.count(), 3);
    }
}

TEST(window_controller, publishes_its_windows_and_the_licence_text_it_was_given) {
    qprompt prompt;
    window_controller controller(nullptr, &prompt, {{3, {"KVR-C5"}}}, nullptr, QStringLiteral("\n- lib\n"));

    // The value is read through the meta-object property rather than a C++ getter, so the test
    // also checks that the property is registered.
    EXPECT_EQ(controller.property("license_text").toString(), QStringLiteral("\n- lib\n"));
    // value() yields nullptr when the property is missing or holds another type, so the pointer is
    // checked before it is used.
    auto* window = controller.property("window_supported_devices").value<qwindow_supported_devices*>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->shown());
    // Even with a non-empty brand table, the device list starts with no rows.
    EXPECT_EQ(window->devices()->rowCount(), 0);
    auto* export_pdf = controller.property("window_export_pdf").value<qwindow_export_pdf*>();
    ASSERT_NE(export_pdf, nullptr);
    EXPECT_FALSE(export_pdf->shown());
    auto* viewer = controller.property("window_curve_viewer").value<qwindow_curve_viewer*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->shown());
}

}  // namespace
}  // namespace vyk3_qml_cpp
