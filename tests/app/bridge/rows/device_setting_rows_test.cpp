/*
 * Tests the rows that type_erased_bind_handler_impl builds when device settings accept it. Each
 * type-erased binding calls the handler method of its kind, and the handler appends one row to the
 * list it was given. The rows show translated labels and value names, take enabled from the
 * binding, and write edits straight into the setting. They also follow changes made on the device
 * side. Label and name changes after the rows are gone must touch nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include "bridge/rows/device_setting_rows.h"
#include "runtime/type_erased_bindings.h"
#include "app/bridge/rows/row_type.h"

namespace {

using namespace vyk3_qml_cpp;
using vyk3_qml_cpp::testing::PI_TYPE;

// The values of the ranged setting below.
enum class amp : int { off = 0, front = 1, zone_2 = 2 };

// The settings of one device, as a family describes them.
struct device_settings {
    bool bridged = false;
    std::string name = "Kitchen";
    double trim = 1.5;
    amp assignment = amp::front;

    // The third argument is the initial enabled state: the tests expect this row disabled and the
    // text row enabled.
    vyk::basic_bool_type_erased_binding bridge{"Enabled", &bridged, false};
    // 12 becomes the text box's max_length.
    vyk::basic_text_type_erased_binding room{"Name", &name, true, 12};
    vyk::basic_real_t_type_erased_binding level{"Front Amp", &trim, {0.0, 6.0, 0.5},
                                                [](double v) { return std::to_string(static_cast<int>(v)) + " dB"; }};
    vyk::basic_ranged_type_erased_binding<amp> amps{
        "Surround Amp", &assignment, {amp::off, amp::front, amp::zone_2}, {"Off", "Front", "Zone 2"}};

    // The rows come out in this order, and the tests index them 0 to 3.
    std::vector<vyk::type_erased_binding*> all() { return {&bridge, &room, &level, &amps}; }
};

// The handler appends to rows, which the caller owns afterwards; the handler is needed only while
// the bindings accept it.
type_erased_bind_handler_impl::row_list rows_of(device_settings& settings) {
    type_erased_bind_handler_impl::row_list rows;
    type_erased_bind_handler_impl handler(rows);
    for (vyk::type_erased_binding* binding : settings.all()) {
        binding->accept(handler);
    }
    return rows;
}

TEST(device_setting_rows, each_setting_becomes_the_row_of_its_kind_with_its_label_translated_and_no_tool_tip) {
    device_settings settings;
    auto rows = rows_of(settings);
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<PI_TYPE> types{PI_TYPE::BOOL_TYPE, PI_TYPE::TEXT_BOX, PI_TYPE::SLIDER,
                                     PI_TYPE::STRING_LIST_SELECTOR};
    const QStringList labels{"Enabled", "Name", "Front Amp", "Surround Amp"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->type(), types[i]) << i;
        EXPECT_EQ(rows[i]->label(), labels[static_cast<int>(i)]) << i;
        EXPECT_TRUE(rows[i]->tool_tip().isEmpty()) << i;
    }
    // The bridge binding was built with enabled false.
    EXPECT_FALSE(rows[0]->enabled());
    EXPECT_TRUE(rows[1]->enabled());

    auto* slider = dynamic_cast<QPISlider*>(rows[2].get());
    ASSERT_NE(slider, nullptr);
    // The trim 1.5 through the formatter above.
    EXPECT_EQ(slider->formatted_label(), "Front Amp: 1 dB");
    auto* text = dynamic_cast<QPITextbox*>(rows[1].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->max_length(), 12);

    // Edits go straight into the setting.
    auto* selector = dynamic_cast<QPIStringListSelector*>(rows[3].get());
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->values(), (QStringList{"Off", "Front", "Zone 2"}));
    EXPECT_EQ(selector->index(), 1);
    selector->set_index(2);
    EXPECT_EQ(settings.assignment, amp::zone_2);
    text->set_value("Den");
    EXPECT_EQ(settings.name, "Den");
}

TEST(device_setting_rows, a_disabled_switch_enabled_later_tells_of_it_once) {
    device_settings settings;
    auto rows = rows_of(settings);
    QPropertyInterfaceBase& row = *rows[0];
    EXPECT_FALSE(row.enabled());
    QSignalSpy enabled_changed(&row, SIGNAL(enabled_changed()));
    // Enabling the setting enables the row.
    settings.bridge.enabled.set(true);
    EXPECT_TRUE(row.enabled());
    EXPECT_EQ(enabled_changed.count(), 1);
    settings.bridge.enabled.notify();  // told again without a change
    // The row signals only when enabled actually changes.
    EXPECT_EQ(enabled_changed.count(), 1);
}

TEST(device_setting_rows, new_value_names_refresh_the_selector_with_their_translations) {
    device_settings settings;
    auto rows = rows_of(settings);
    auto& selector = dynamic_cast<QPIStringListSelector&>(*rows[3]);
    QSignalSpy values_changed(&selector, SIGNAL(values_changed()));

    settings.amps.names.set({"Off", "<NOTR>Garden", "Zone 2"});  // another amplifier layout
    // The "<NOTR>" prefix is not shown; the text after it is.
    EXPECT_EQ(selector.values(), (QStringList{"Off", "Garden", "Zone 2"}));
    EXPECT_EQ(values_changed.count(), 1);

    // Other names that translate to the texts shown: nobody is told.
    settings.amps.names.set({"<NOTR>Off", "<NOTR>Garden", "<NOTR>Zone 2"});
    // All three show as they did, so values_changed does not fire.
    EXPECT_EQ(values_changed.count(), 1);
}

TEST(device_setting_rows, a_label_whose_translation_stays_the_same_does_not_tell_the_row) {
    device_settings settings;
    auto rows = rows_of(settings);
    QPropertyInterfaceBase& row = *rows[1];
    QSignalSpy label_changed(&row, SIGNAL(label_changed()));
    // Shown as "Name", as before, so the row is not told.
    settings.room.label.set("<NOTR>Name");
    EXPECT_EQ(label_changed.count(), 0);
    settings.room.label.set("Units");
    EXPECT_EQ(row.label(), "Units");
    EXPECT_EQ(label_changed.count(), 1);
}

TEST(device_setting_rows, a_row_follows_changes_made_on_the_device_side) {
    device_settings settings;
    auto rows = rows_of(settings);
    auto& toggle = dynamic_cast<QPIBoolType&>(*rows[0]);
    auto& slider = dynamic_cast<QPISlider&>(*rows[2]);
    QSignalSpy toggled(&toggle, SIGNAL(value_changed()));
    settings.bridge.value.set(true);
    EXPECT_TRUE(toggle.value());
    EXPECT_EQ(toggled.count(), 1);
    // Narrows the range and moves the value to the new maximum in one call.
    vyk::set_value_descriptor(settings.level, {0.0, 3.0, 0.5}, 3.0);
    EXPECT_EQ(slider.max(), 3.0);
    EXPECT_EQ(slider.value(), 3.0);
}

TEST(device_setting_rows, label_and_names_changes_after_the_rows_are_gone_are_harmless) {
    device_settings settings;
    auto rows = rows_of(settings);
    rows.clear();
    // Only what the rows' storages registered sees these; they hold the
    // storages weakly (the sanitizer build checks that nothing is touched).
    settings.amps.label.set("Back Amp");
    settings.amps.names.set({"One", "Two"});
    settings.room.label.set("Units");
    SUCCEED();
}

TEST(device_setting_rows, a_plain_real_setting_shows_its_number_in_the_shortest_form) {
    double value = 2.25;
    vyk::stored_basic_property<std::string> label(std::string("Front Amp"));
    vyk::stored_basic_property<bool> enabled(true);
    vyk::basic_property<double> level(&value);
    vyk::stored_basic_property<vyk::value_descriptor_t<double>> range({0.0, 5.0, 0.25});
    type_erased_bind_handler_impl::row_list rows;
    type_erased_bind_handler_impl handler(rows);
    // Calling the handler methods directly, with no formatter, leaves the slider label with the
    // plain number.
    handler.handle_real(label, enabled, level, range);
    handler.handle_static_text(label, enabled);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(dynamic_cast<QPISlider&>(*rows[0]).formatted_label(), "Front Amp: 2.25");
    // handle_static_text makes a static text row that takes enabled from its source, here true.
    EXPECT_EQ(rows[1]->type(), PI_TYPE::STATIC_TEXT);
    EXPECT_TRUE(rows[1]->enabled());
}

}  // namespace
