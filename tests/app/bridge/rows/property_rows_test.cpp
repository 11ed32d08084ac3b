/*
 * Tests each row class built directly over sources the test owns: bool, pill, text box, slider,
 * unsigned slider, string list selector and string list slider. every_row builds one of each over
 * shared label and value sources and then adds counting observers. A test can therefore see both
 * the row's signal and whether a write reached the source. The write_cases table runs the same
 * checks over every kind: writing the current value does nothing, and writing another value
 * signals and notifies once. Further tests pin the conversion of doubles to unsigned, range
 * changes, indexes outside the list and the text box placeholder's translation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include "app/bridge/strings/marking_translator.h"
#include "bridge/rows/property_rows.h"
#include "runtime/basic_property.h"
#include "runtime/range_binding.h"
#include "runtime/selector_binding.h"
#include "app/bridge/rows/row_type.h"

namespace {

using namespace vyk3_qml_cpp;
using vyk3_qml_cpp::testing::PI_TYPE;

// Every kind of row over sources the test owns, each source with an observer
// that counts its notifications.
struct every_row {
    // One label source is shared by every row, so a change to it shows on all of them.
    vyk::stored_basic_property<QString> label{QStringLiteral("Level")};

    bool on = true;
    vyk::basic_property<bool> switch_value{&on};
    bool pill_on = false;
    vyk::basic_property<bool> pill_value{&pill_on};
    std::string name = "Den";
    vyk::basic_property<std::string> text_value{&name};
    double level = 2.5;
    vyk::range_binding<double> level_binding{&level, {-10.0, 10.0, 0.5}};
    unsigned count = 3;
    vyk::range_binding<unsigned> count_binding{&count, {0u, 8u, 1u}};
    int choice = 20;
    // 20 sits at index 1 of the allowed values, the index the selectors start on.
    vyk::selector_binding<int> choice_binding = vyk::bind_helper::bind_selector(&choice, {10, 20, 30, 40});
    // The names line up with the allowed values by index.
    vyk::stored_basic_property<std::vector<QString>> choice_names{
        std::vector<QString>{"ten", "twenty", "thirty", "forty"}};

    QPIBoolType bool_row{label, switch_value, QString()};
    QPIPillType pill_row{label, pill_value, QString()};
    // The middle value, 12, is what max_length reports.
    QPITextbox text_row{label, text_value, {1, 12, 1}};
    // The slider reads the binding's value and its range descriptor and formats with the plain
    // formatter.
    QPISlider slider_row{label, level_binding.value, level_binding.descriptor, &format_plain_value};
    QPISliderUnsigned unsigned_row{label, count_binding.value, count_binding.descriptor, &format_plain_value};
    // The selector and the string list slider share one index and one names source.
    QPIStringListSelector selector_row{label, choice_binding.index, choice_names, QString()};
    QPIStringListSlider list_slider_row{label, choice_binding.index, choice_names};

    // Registered after the rows: they count what a write does to the source.
    int switch_calls = 0, pill_calls = 0, text_calls = 0, level_calls = 0, count_calls = 0, choice_calls = 0;
    // Member initialisers, the rows included, run before this body, so these observers are added
    // after the rows' own.
    every_row() {
        switch_value.add_observer([this](const bool&) { ++switch_calls; });
        pill_value.add_observer([this](const bool&) { ++pill_calls; });
        text_value.add_observer([this](const std::string&) { ++text_calls; });
        level_binding.value.add_observer([this](const double&) { ++level_calls; });
        count_binding.value.add_observer([this](const unsigned&) { ++count_calls; });
        choice_binding.value.add_observer([this](const int&) { ++choice_calls; });
    }
};

// One kind of row: a write of its current value, a write of another value, the row to spy on and
// its signal, and the count of source notifications.
struct write_case {
    const char* kind;
    std::function<void(every_row&)> write_current;
    std::function<void(every_row&)> write_other;
    std::function<QObject*(every_row&)> row;
    const char* signal;
    std::function<int(const every_row&)> source_calls;
};

const std::vector<write_case>& write_cases() {
    // Static, so the table is built once; the lambdas capture nothing and act on the every_row
    // they are given.
    static const std::vector<write_case> cases{
        {"bool", [](every_row& r) { r.bool_row.set_value(true); }, [](every_row& r) { r.bool_row.set_value(false); },
         [](every_row& r) -> QObject* { return &r.bool_row; }, SIGNAL(value_changed()),
         [](const every_row& r) { return r.switch_calls; }},
        {"pill", [](every_row& r) { r.pill_row.set_value(false); }, [](every_row& r) { r.pill_row.set_value(true); },
         [](every_row& r) -> QObject* { return &r.pill_row; }, SIGNAL(value_changed()),
         [](const every_row& r) { return r.pill_calls; }},
        {"text", [](every_row& r) { r.text_row.set_value("Den"); },
         [](every_row& r) { r.text_row.set_value("Dining"); }, [](every_row& r) -> QObject* { return &r.text_row; },
         SIGNAL(value_changed()), [](const every_row& r) { return r.text_calls; }},
        {"slider", [](every_row& r) { r.slider_row.set_value(2.5); },
         [](every_row& r) { r.slider_row.set_value(3.0); }, [](every_row& r) -> QObject* { return &r.slider_row; },
         SIGNAL(value_changed()), [](const every_row& r) { return r.level_calls; }},
        {"unsigned slider", [](every_row& r) { r.unsigned_row.set_value(3.0); },
         [](every_row& r) { r.unsigned_row.set_value(5.0); },
         [](every_row& r) -> QObject* { return &r.unsigned_row; }, SIGNAL(value_changed()),
         [](const every_row& r) { return r.count_calls; }},
        {"selector", [](every_row& r) { r.selector_row.set_index(1); },
         [](every_row& r) { r.selector_row.set_index(3); },
         [](every_row& r) -> QObject* { return &r.selector_row; }, SIGNAL(index_changed()),
         [](const every_row& r) { return r.choice_calls; }},
        {"string-list slider", [](every_row& r) { r.list_slider_row.set_index(1); },
         [](every_row& r) { r.list_slider_row.set_index(0); },
         [](every_row& r) -> QObject* { return &r.list_slider_row; }, SIGNAL(index_changed()),
         [](const every_row& r) { return r.choice_calls; }},
    };
    return cases;
}

TEST(settings_rows, the_text_box_placeholder_is_translated_under_its_class_name) {
    vyk::testing::marking_translator translator;
    QCoreApplication::installTranslator(&translator);
    every_row r;
    // Read while the translator is still installed.
    const QString shown = r.text_row.placeholder();
    QCoreApplication::removeTranslator(&translator);
    // The context is the class name, and the source text follows it.
    EXPECT_EQ(shown, "xx|QPITextbox|Enter a value");
}

TEST(settings_rows, writing_the_current_value_emits_nothing_and_calls_no_observer) {
    for (const write_case& c : write_cases()) {
        SCOPED_TRACE(c.kind);
        // A fresh every_row for each case, so all counts start at zero.
        every_row r;
        QSignalSpy changed(c.row(r), c.signal);
        // Equal to what the source holds, so the tests expect no write to reach it.
        c.write_current(r);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(c.source_calls(r), 0);

        // Another value, so the source notifies once.
        c.write_other(r);  // and a different value goes through, once
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(c.source_calls(r), 1);
    }
}

TEST(settings_rows, rows_show_their_sources_and_follow_them) {
    every_row r;
    EXPECT_TRUE(r.bool_row.value());
    EXPECT_EQ(r.text_row.value(), "Den");
    EXPECT_EQ(r.slider_row.value(), 2.5);
    EXPECT_EQ(r.unsigned_row.value(), 3.0);
    // The index of 20 among {10, 20, 30, 40}.
    EXPECT_EQ(r.selector_row.index(), 1);
    EXPECT_EQ(r.selector_row.values(), (QStringList{"ten", "twenty", "thirty", "forty"}));

    QSignalSpy text_changed(&r.text_row, SIGNAL(value_changed()));
    QSignalSpy slider_changed(&r.slider_row, SIGNAL(value_changed()));
    QSignalSpy index_changed(&r.selector_row, SIGNAL(index_changed()));
    // These writes go through the sources, not the rows.
    r.text_value.set("Kitchen");
    r.level_binding.value.set(-4.0);
    r.choice_binding.value.set(40);
    EXPECT_EQ(r.text_row.value(), "Kitchen");
    EXPECT_EQ(r.slider_row.value(), -4.0);
    EXPECT_EQ(r.selector_row.index(), 3);
    EXPECT_EQ(text_changed.count(), 1);
    EXPECT_EQ(slider_changed.count(), 1);
    EXPECT_EQ(index_changed.count(), 1);
}

TEST(settings_rows, an_unsigned_slider_cuts_toward_zero_and_stays_within_the_unsigned_range) {
    struct row {
        double written;
        unsigned stored;
        int notifications;
    };
    const unsigned most = std::numeric_limits<unsigned>::max();
    // Doubles are cut toward zero, negatives clamp to 0, values beyond range clamp to the unsigned
    // maximum, and NaN leaves the count unchanged; 3.7 cuts to 3, which is already stored, so
    // there is no notification.
    for (const row& w : std::vector<row>{{2.9, 2, 1},
                                         {3.7, 3, 0},
                                         {-2.5, 0, 1},
                                         {1e12, most, 1},
                                         {std::numeric_limits<double>::quiet_NaN(), 3, 0}}) {
        SCOPED_TRACE(w.written);
        every_row r;
        r.unsigned_row.set_value(w.written);
        EXPECT_EQ(r.count, w.stored);
        EXPECT_EQ(r.count_calls, w.notifications);
    }

    every_row r;
    r.unsigned_row.set_value(2.9);
    ASSERT_EQ(r.count, 2u);
    QSignalSpy changed(&r.unsigned_row, SIGNAL(value_changed()));
    r.unsigned_row.set_value(2.9);  // 2 is stored: nothing changes
    EXPECT_EQ(r.count, 2u);
    EXPECT_EQ(r.count_calls, 1);
    EXPECT_EQ(changed.count(), 0);
    // value() reads back the stored unsigned, 2, not the 2.9 written.
    EXPECT_EQ(r.unsigned_row.value(), 2.0);
}

TEST(settings_rows, a_selector_counts_its_values_and_a_string_list_slider_its_steps) {
    every_row r;
    // A selector's max is the number of values; a string list slider's max is the last index.
    EXPECT_EQ(r.selector_row.property("max").toInt(), 4);
    EXPECT_EQ(r.list_slider_row.property("max").toInt(), 3);
    for (QObject* row : {static_cast<QObject*>(&r.selector_row), static_cast<QObject*>(&r.list_slider_row)}) {
        EXPECT_EQ(row->property("min").toInt(), 0);
        EXPECT_EQ(row->property("step").toInt(), 1);
    }

    QSignalSpy values_changed(&r.selector_row, SIGNAL(values_changed()));
    // With only two names, the selector counts two and the slider one step.
    r.choice_names.set({"a", "b"});
    EXPECT_EQ(values_changed.count(), 1);
    EXPECT_EQ(r.selector_row.count(), 2);
    EXPECT_EQ(r.list_slider_row.count(), 1);
}

TEST(settings_rows, a_range_change_keeps_the_value_until_the_binding_moves_it) {
    every_row r;
    // Set and notified directly, so the source holds 8 without a row write.
    r.level = 8.0;
    r.level_binding.value.notify();
    QSignalSpy range_changed(&r.slider_row, SIGNAL(range_changed()));
    QSignalSpy value_changed(&r.slider_row, SIGNAL(value_changed()));

    // A new range alone does not clamp: the value 8 stays outside it.
    r.level_binding.descriptor.set({-5.0, 5.0, 1.0});
    EXPECT_EQ(range_changed.count(), 1);
    EXPECT_EQ(r.slider_row.max(), 5.0);
    EXPECT_EQ(r.slider_row.step(), 1.0);
    EXPECT_EQ(r.slider_row.value(), 8.0);
    EXPECT_EQ(value_changed.count(), 0);

    r.level_binding.descriptor_source = [] { return vyk::value_descriptor_t<double>{-5.0, 5.0, 1.0}; };
    // Re-reading the range through descriptor_source moves the value into it, 8 to 5, and signals
    // the value once.
    r.level_binding.update_descriptor();
    EXPECT_EQ(r.slider_row.value(), 5.0);
    EXPECT_EQ(value_changed.count(), 1);

    QSignalSpy unsigned_range(&r.unsigned_row, SIGNAL(range_changed()));
    // The unsigned value 3 lies inside the new range and stays.
    r.count_binding.descriptor.set({1u, 4u, 1u});
    EXPECT_EQ(unsigned_range.count(), 1);
    EXPECT_EQ(r.unsigned_row.min(), 1.0);
    EXPECT_EQ(r.unsigned_row.value(), 3.0);
}

TEST(settings_rows, a_static_text_with_value_starts_disabled_and_follows_its_text) {
    vyk::stored_basic_property<QString> label(QStringLiteral("Distance"));
    vyk::stored_basic_property<std::string> text(std::string("3.20 m"));
    // Both the label and the text are sources the test keeps.
    QPIStaticTextWithValue row(label, text);
    EXPECT_FALSE(row.enabled());
    EXPECT_EQ(row.type(), PI_TYPE::TEXT_BOX_RO);
    EXPECT_EQ(row.value(), "3.20 m");

    QSignalSpy changed(&row, SIGNAL(value_changed()));
    // Each text differs from the one before it, so each set signals: three in all.
    for (const char* shown : {"3.25 m", "10' 8\"", "3.25 m"}) {
        text.set(shown);
        EXPECT_EQ(row.value(), QString::fromUtf8(shown));
    }
    EXPECT_EQ(changed.count(), 3);
}

TEST(settings_rows, a_string_list_slider_shows_the_text_at_its_index_and_tells_of_every_index_write) {
    every_row r;
    EXPECT_EQ(r.list_slider_row.formatted_label(), "Level: twenty");
    QSignalSpy label_changed(&r.list_slider_row, SIGNAL(label_changed()));
    // The same index, yet label_changed still fires, since every index write is reported.
    r.list_slider_row.set_index(1);  // the current index
    EXPECT_EQ(label_changed.count(), 1);

    r.list_slider_row.set_index(2);
    EXPECT_EQ(r.list_slider_row.formatted_label(), "Level: thirty");

    // New texts under an index that stays where it was.
    label_changed.clear();
    // Index 2 stays; its new text "30 Hz" changes the label.
    r.choice_names.set({"10", "20", "30 Hz", "40"});
    EXPECT_EQ(label_changed.count(), 1);
    EXPECT_EQ(r.list_slider_row.formatted_label(), "Level: 30 Hz");

    // A value that is not among the allowed ones.
    r.choice_binding.value.set(99);  // not among the allowed values
    EXPECT_EQ(r.list_slider_row.index(), -1);
    // With index -1, the label has no value part.
    EXPECT_EQ(r.list_slider_row.formatted_label(), "Level");
}

TEST(settings_rows, an_index_outside_the_list_changes_nothing_and_throws_nothing) {
    every_row r;
    QSignalSpy index_changed(&r.selector_row, SIGNAL(index_changed()));
    // -1, one past the end, and far past the end.
    for (int index : {-1, 4, 99}) {
        SCOPED_TRACE(index);
        EXPECT_NO_THROW(r.selector_row.set_index(index));
        // Writing through the Qt property must behave like set_index.
        EXPECT_NO_THROW(r.selector_row.setProperty("index", index));
        EXPECT_EQ(r.choice, 20);
        EXPECT_EQ(r.selector_row.index(), 1);
    }
    EXPECT_EQ(r.choice_calls, 0);
    EXPECT_GT(index_changed.count(), 0);  // the view reads the index again

    // Names that outnumber the allowed values: the extra ones select nothing.
    r.choice_names.set({"ten", "twenty", "thirty", "forty", "fifty"});
    // Index 4 has a name but no allowed value behind it.
    EXPECT_NO_THROW(r.selector_row.set_index(4));
    EXPECT_EQ(r.choice, 20);
    EXPECT_EQ(r.selector_row.index(), 1);
}

TEST(settings_rows, labels_and_formatted_labels_follow_the_label_source) {
    every_row r;
    EXPECT_EQ(r.slider_row.formatted_label(), "Level: 2.5");
    EXPECT_EQ(r.unsigned_row.formatted_label(), "Level: 3");
    QSignalSpy label_changed(&r.bool_row, SIGNAL(label_changed()));
    r.label.set(QStringLiteral("Trim"));
    EXPECT_EQ(r.bool_row.label(), "Trim");
    EXPECT_EQ(label_changed.count(), 1);
    r.label.notify();  // told again without a change: told again
    EXPECT_EQ(label_changed.count(), 2);
    EXPECT_EQ(r.slider_row.formatted_label(), "Trim: 2.5");
}

TEST(settings_rows, each_kind_reports_its_type_and_a_text_box_its_limits) {
    every_row r;
    EXPECT_EQ(r.bool_row.type(), PI_TYPE::BOOL_TYPE);
    EXPECT_EQ(r.pill_row.type(), PI_TYPE::PILL_TYPE);
    EXPECT_EQ(r.text_row.type(), PI_TYPE::TEXT_BOX);
    EXPECT_EQ(r.slider_row.type(), PI_TYPE::SLIDER);
    EXPECT_EQ(r.unsigned_row.type(), PI_TYPE::SLIDER);
    EXPECT_EQ(r.selector_row.type(), PI_TYPE::STRING_LIST_SELECTOR);
    EXPECT_EQ(r.list_slider_row.type(), PI_TYPE::STRING_LIST_SLIDER);
    EXPECT_TRUE(r.bool_row.enabled());
    EXPECT_TRUE(r.bool_row.visible());

    EXPECT_EQ(r.text_row.max_length(), 12);
    EXPECT_EQ(r.text_row.placeholder(), "Enter a value");
    // An empty label and text are enough for the limit check.
    vyk::stored_basic_property<QString> label;
    std::string text;
    vyk::basic_property<std::string> value(&text);
    QPITextbox unlimited(label, value, {0, std::numeric_limits<std::uint64_t>::max(), 1});
    // A maximum beyond the range of int is clamped to the int maximum.
    EXPECT_EQ(unlimited.max_length(), std::numeric_limits<int>::max());

    QSignalSpy enabled_changed(&r.bool_row, SIGNAL(enabled_changed()));
    r.bool_row.set_enabled(false);
    // The second call does not change enabled, so only one signal follows.
    r.bool_row.set_enabled(false);
    EXPECT_EQ(enabled_changed.count(), 1);
}

TEST(settings_rows, change_callbacks_run_after_every_change_of_the_value) {
    every_row r;
    std::vector<std::string> seen;
    // Each callback runs once for each write that changes its row's value.
    r.bool_row.add_change_callback([&] { seen.push_back("switch"); });
    r.text_row.add_change_callback([&] { seen.push_back("text"); });
    r.unsigned_row.add_change_callback([&] { seen.push_back("count"); });
    r.selector_row.add_change_callback([&] { seen.push_back("choice"); });
    r.bool_row.set_value(false);
    r.text_row.set_value("Den");  // no change
    r.text_row.set_value("Hall");
    r.unsigned_row.set_value(6.0);
    r.selector_row.set_index(0);
    // The order follows the writes, and the unchanged text write adds nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"switch", "text", "count", "choice"}));
}

}  // namespace
