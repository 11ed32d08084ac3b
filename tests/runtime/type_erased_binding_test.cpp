/*
 * Tests type_erased_binding rows. Each row wraps a pointer to a caller's field in properties and,
 * through accept, calls the one type_erased_bind_handler operation that matches its kind.
 * recording_handler logs each call and keeps some of the properties it is handed. The tests can
 * then write through those properties after accept and watch the caller's field follow. The ranged
 * row maps a field of device codes to an index into parallel lists of codes and names.
 * set_value_descriptor updates a real row's range and value together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/type_erased_bindings.h"

namespace {

using namespace vyk;

// Records which operation was called and keeps the properties it was given.
struct recording_handler : type_erased_bind_handler {
    std::vector<std::string> calls;
    // These point into the row passed to accept, so they are usable only while that row exists.
    basic_property<int>* index = nullptr;
    basic_property<bool>* enabled = nullptr;
    // Copied rather than referenced, since handle_text receives it only as a const reference.
    length_descriptor_t length{};
    std::string formatted;

    void handle_static_text(basic_property<std::string>&, basic_property<bool>&) override { calls.push_back("static"); }
    void handle_real(basic_property<std::string>&, basic_property<bool>&, basic_property<double>&,
                     basic_property<value_descriptor_t<double>>&) override {
        calls.push_back("real");
    }
    void handle_real_formatted(basic_property<std::string>& label, basic_property<bool>&, basic_property<double>& value,
                               basic_property<value_descriptor_t<double>>& d,
                               std::function<std::string(double)> f) override {
        calls.push_back("real_formatted " + label.get());
        // Formats both the current value and the range's upper bound with the row's function. For
        // Trim, 1.5 and max 6 with v*10 truncated give "15/60".
        formatted = f(value.get()) + "/" + f(d.get().max);
    }
    void handle_ranged(basic_property<std::string>& label, basic_property<bool>& e, basic_property<int>& i,
                       basic_property<std::vector<std::string>>& names) override {
        // names is indexed by the row's current index. at() throws when that index falls outside
        // the list, as -1 does once cast to size_t.
        calls.push_back("ranged " + label.get() + " " + names.get().at(static_cast<std::size_t>(i.get())));
        index = &i;
        enabled = &e;
    }
    void handle_bool(basic_property<std::string>& label, basic_property<bool>&, basic_property<bool>& v) override {
        calls.push_back("bool " + label.get() + (v.get() ? " on" : " off"));
    }
    void handle_text(basic_property<std::string>& label, basic_property<bool>&, basic_property<std::string>& v,
                     const length_descriptor_t& l) override {
        calls.push_back("text " + label.get() + " " + v.get());
        length = l;
    }
};

// The real row has a formatter, so it reaches handle_real_formatted rather than handle_real. The
// ranged row with code 7 starts at index 1, which is name B.
TEST(type_erased_binding, each_kind_calls_its_one_handler_operation) {
    bool on = true;
    std::string name = "Den";
    double trim = 1.5;
    size_t code = 7;
    std::vector<std::unique_ptr<type_erased_binding>> rows;
    rows.push_back(std::make_unique<basic_bool_type_erased_binding>("Mute", &on));
    rows.push_back(std::make_unique<basic_text_type_erased_binding>("Name", &name, true, 16));
    rows.push_back(std::make_unique<basic_real_t_type_erased_binding>(
        "Trim", &trim, value_descriptor_t<double>{-6, 6, 0.5}, [](double v) { return std::to_string(int(v * 10)); }));
    rows.push_back(std::make_unique<basic_ranged_type_erased_binding<size_t>>(
        "Input", &code, std::vector<size_t>{4, 7, 9}, std::vector<std::string>{"A", "B", "C"}));
    recording_handler h;
    for (auto& row : rows) row->accept(h);
    EXPECT_EQ(h.calls, (std::vector<std::string>{"bool Mute on", "text Name Den", "real_formatted Trim",
                                                 "ranged Input B"}));
    // A text row built with limit 16 is expected to describe its length as 0 to 16 in steps of 1.
    EXPECT_EQ(h.length.min, 0u);
    EXPECT_EQ(h.length.max, 16u);
    EXPECT_EQ(h.length.step, 1u);
    EXPECT_EQ(h.formatted, "15/60");

    // The row writes an index; the creator's field follows.
    h.index->set(2);
    // Index 2 in the codes {4, 7, 9} is code 9.
    EXPECT_EQ(code, 9u);

    int enabled_calls = 0;
    h.enabled->add_observer([&](const bool&) { ++enabled_calls; });
    // rows[3] is the ranged row. Its enabled property is the same object the handler received, so
    // setting it notifies the observer added through the handler's pointer.
    rows[3]->enabled.set(false);
    EXPECT_EQ(enabled_calls, 1);
}

// Code 12 is not among {4, 7, 9}, so the index starts at -1 and the field keeps 12 until an index
// is set. Index 0 then writes code 4.
TEST(type_erased_binding, unexpected_device_code_builds_an_unselected_row) {
    size_t code = 12;  // not one of the offered codes
    basic_ranged_type_erased_binding<size_t> row("Input", &code, {4, 7, 9}, {"A", "B", "C"});
    EXPECT_EQ(row.index.get(), -1);
    EXPECT_EQ(code, 12u);
    row.index.set(0);
    EXPECT_EQ(code, 4u);
}

// The first call repeats the current range {0, 10, 1}, so only the second call, with max 20,
// notifies the range observers. The value observers hear both calls, and the field ends at 4.
TEST(type_erased_binding, set_value_descriptor_notifies_the_range_only_on_change) {
    double v = 0;
    basic_real_t_type_erased_binding row("Distance", &v, {0, 10, 1}, [](double) { return std::string(); });
    int range_calls = 0;
    int value_calls = 0;
    row.descriptor.add_observer([&](const value_descriptor_t<double>&) { ++range_calls; });
    row.value.add_observer([&](const double&) { ++value_calls; });
    set_value_descriptor(row, {0, 10, 1}, 0);
    set_value_descriptor(row, {0, 20, 1}, 4);
    EXPECT_EQ(range_calls, 1);
    EXPECT_EQ(value_calls, 2);
    EXPECT_EQ(v, 4);
}

}  // namespace

// Changing only the step from 5 to 2 notifies the range observers before the value observers. The
// repeated call shows the range is compared for a change, while the value is announced even when
// it is unchanged.
TEST(type_erased_binding, a_new_step_notifies_the_range_before_the_value) {
    double v = 3;
    basic_real_t_type_erased_binding row("Front Left Distance", &v, {0, 900, 5}, nullptr);
    std::vector<std::string> calls;
    row.descriptor.add_observer([&](const value_descriptor_t<double>& d) {
        calls.push_back("range step " + std::to_string(static_cast<int>(d.step)));
    });
    row.value.add_observer([&](const double& x) { calls.push_back("value " + std::to_string(static_cast<int>(x))); });
    set_value_descriptor(row, {0, 900, 2}, 118);
    set_value_descriptor(row, {0, 900, 2}, 118);  // same range and value: the value observers still hear it
    EXPECT_EQ(calls, (std::vector<std::string>{"range step 2", "value 118", "value 118"}));
}
