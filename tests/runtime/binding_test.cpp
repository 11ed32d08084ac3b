/*
 * Tests selector_binding and range_binding. One ties a model field to an index into an allowed
 * list; the other keeps the field in a range on its steps. Each binding is made over a plain
 * field. The tests change the field through the index, value, values or descriptor members, then
 * check the field, the selection and how many times observers were called. The counts show that
 * setting an equal value returns false and notifies nobody, while set_values and update_descriptor
 * notify even when nothing changed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/range_binding.h"
#include "runtime/selector_binding.h"

namespace {

using vyk::basic_property_shim;
using vyk::range_binding;
using vyk::selector_binding;
using vyk::value_descriptor_t;
namespace bind_helper = vyk::bind_helper;

enum class units : int { imperial = 0, metric = 1, other = 2 };

// Counts observer calls on both members of a selector over 40, 60, 80. field is declared before
// sel, so it is initialized before bind_selector takes its address.
struct counted_selector {
    explicit counted_selector(unsigned start) : field(start), sel(bind_helper::bind_selector(&field, {40u, 60u, 80u})) {
        sel.value.add_observer([this](const unsigned&) { ++value_calls; });
        sel.index.add_observer([this](const int&) { ++index_calls; });
    }
    unsigned field;
    selector_binding<unsigned> sel;
    int value_calls = 0;
    int index_calls = 0;
};

TEST(selector_binding, index_and_value_follow_each_other) {
    counted_selector s(60);
    EXPECT_EQ(s.sel.index.get(), 1);

    EXPECT_TRUE(s.sel.index.set(2));  // row selects the third entry
    EXPECT_EQ(s.field, 80u);
    EXPECT_EQ(s.value_calls, 1);

    EXPECT_TRUE(s.sel.value.set(40));  // writer of the value moves the index
    EXPECT_EQ(s.sel.index.get(), 0);
    // Each change notifies both sides once: index.set(2) and value.set(40) each add one value call
    // and one index call, which makes two of each.
    EXPECT_EQ(s.index_calls, 2);

    // Setting what is already selected returns false and calls no observer, so both counts stay at
    // two.
    EXPECT_FALSE(s.sel.index.set(0));
    EXPECT_FALSE(s.sel.value.set(40));
    EXPECT_EQ(s.value_calls, 2);
    EXPECT_EQ(s.index_calls, 2);
}

TEST(selector_binding, index_outside_the_list_throws_and_keeps_the_value) {
    // -1 and 3 lie just outside the three entries. The throw comes before any write, so the field
    // keeps 60 and no observer runs.
    for (int bad : {-1, 3}) {
        counted_selector s(60);
        EXPECT_THROW(s.sel.index.set(bad), std::out_of_range) << bad;
        EXPECT_EQ(s.field, 60u) << bad;
        EXPECT_EQ(s.value_calls, 0) << bad;
    }
}

TEST(selector_binding, value_outside_the_list_is_kept_and_not_selected) {
    // A device reply outside the allowed codes must not break the row.
    unsigned field = 70;
    auto sel = bind_helper::bind_selector(&field, {40u, 60u, 80u});
    // 70 is not in the list, so the index reads no_selection while the field keeps the device's
    // value.
    EXPECT_EQ(sel.index.get(), basic_property_shim<unsigned>::no_selection);
    EXPECT_EQ(field, 70u);

    sel.index.set(0);  // the user picks an allowed value
    EXPECT_EQ(field, 40u);
    EXPECT_NO_THROW(sel.value.set(71));  // another unexpected reply
    EXPECT_EQ(sel.index.get(), basic_property_shim<unsigned>::no_selection);
    EXPECT_EQ(field, 71u);
    // Index 5 is past the three entries, so the set throws and the unexpected 71 stays.
    EXPECT_THROW(sel.index.set(5), std::out_of_range);
    EXPECT_EQ(field, 71u);
}

TEST(selector_binding, enumerations_pointers_and_reals) {
    units u = units::metric;
    auto by_enum = bind_helper::bind_selector(&u, {units::imperial, units::metric});
    EXPECT_EQ(by_enum.index.get(), 1);
    by_enum.index.set(0);
    EXPECT_EQ(u, units::imperial);

    static const int a = 0, b = 0;
    const int* chosen = &b;
    // Pointers are matched by address, not by what they point at: a and b both hold 0, yet chosen
    // selects entry 1.
    auto by_identity = bind_helper::bind_selector(&chosen, {&a, &b});
    EXPECT_EQ(by_identity.index.get(), 1);

    double q = std::numeric_limits<double>::quiet_NaN();
    auto by_real = bind_helper::bind_selector(&q, {0.5, 0.7});
    EXPECT_EQ(by_real.index.get(), basic_property_shim<double>::no_selection);  // NaN matches no entry
    // Once the value is 0.7, an exact member of the list, the selector finds index 1.
    by_real.value.set(0.7);
    EXPECT_EQ(by_real.index.get(), 1);
}

TEST(selector_binding, set_values_picks_an_allowed_value_and_always_notifies) {
    struct row {
        std::vector<unsigned> list;
        unsigned current;
        unsigned expected;
        int index;
    };
    // Each row is list, current, expected field, expected index. 90 becomes 120 in 40, 60, 80,
    // 120, and becomes 80 in 40, 60, 80; 80 stays where it is listed; 90 stays in the list holding
    // only 90.
    for (const auto& r : {row{{40, 60, 80, 120}, 90, 120, 3}, row{{40, 60, 80}, 90, 80, 2},
                          row{{40, 60, 80}, 80, 80, 2}, row{{90}, 90, 90, 0}}) {
        unsigned field = r.current;
        // Starts with a one-entry list holding the current value, so the field is selected before
        // set_values replaces the list.
        auto sel = bind_helper::bind_selector(&field, {static_cast<unsigned>(r.current)});
        int value_calls = 0;
        int list_calls = 0;
        sel.value.add_observer([&](const unsigned&) { ++value_calls; });
        sel.values.add_observer([&](const std::vector<unsigned>&) { ++list_calls; });
        sel.set_values(r.list);
        EXPECT_EQ(field, r.expected);
        EXPECT_EQ(sel.index.get(), r.index);
        EXPECT_EQ(sel.index.values(), r.list);
        EXPECT_EQ(value_calls, 1);
        EXPECT_EQ(list_calls, 1);
    }
}

TEST(selector_binding, shorter_list_without_value_notification_keeps_the_index) {
    unsigned field = 80;
    auto sel = bind_helper::bind_selector(&field, {40u, 60u, 80u});
    ASSERT_EQ(sel.index.get(), 2);
    // Setting values alone leaves the index at 2, past the new two entries. Only the value
    // notification makes the selector look the field up again, and 80 is no longer listed.
    sel.values.set({40u, 60u});
    EXPECT_EQ(sel.index.get(), 2);
    sel.value.notify();
    EXPECT_EQ(sel.index.get(), basic_property_shim<unsigned>::no_selection);
}

TEST(selector_binding, moved_record_answers_through_its_new_members_only) {
    unsigned field = 40;
    auto temp = bind_helper::bind_selector(&field, {40u, 60u});
    int stale_calls = 0;
    temp.value.add_observer([&](const unsigned&) { ++stale_calls; });
    // Observers added to the moved-from record are not called afterwards: stale_calls stays 0
    // while the observer on stored sees the one change.
    selector_binding<unsigned> stored(std::move(temp));
    int calls = 0;
    stored.value.add_observer([&](const unsigned&) { ++calls; });
    stored.index.set(1);
    EXPECT_EQ(field, 60u);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stale_calls, 0);
    EXPECT_EQ(stored.values_source(), (std::vector<unsigned>{40u, 60u}));
}

TEST(range_binding, update_descriptor_moves_the_value_into_the_range) {
    struct row {
        value_descriptor_t<unsigned> range;
        unsigned start;
        unsigned expected;
    };
    // With range 15 to 120, 10 rises to 15, 130 falls to 120 and 50 stays. With step 10, 38
    // becomes 35 (15 + 2 × 10). Step 0 leaves 38 as it is.
    for (const auto& r : {row{{15, 120, 1}, 10, 15}, row{{15, 120, 1}, 130, 120}, row{{15, 120, 1}, 50, 50},
                          row{{15, 120, 10}, 38, 35}, row{{15, 120, 0}, 38, 38}}) {
        unsigned field = r.start;
        // The constructor's range is 0 to 1000 with step 1. The lambda supplies the row's range
        // when update_descriptor runs, and the descriptor's max afterwards is the row's own.
        range_binding<unsigned> b(&field, {0, 1000, 1}, [&] { return r.range; });
        int value_calls = 0;
        int descriptor_calls = 0;
        b.value.add_observer([&](const unsigned&) { ++value_calls; });
        b.descriptor.add_observer([&](const value_descriptor_t<unsigned>&) { ++descriptor_calls; });
        b.update_descriptor();
        EXPECT_EQ(field, r.expected) << r.start;
        EXPECT_EQ(b.descriptor.get().max, r.range.max);
        EXPECT_EQ(value_calls, 1);  // notified even when unchanged
        EXPECT_EQ(descriptor_calls, 1);
    }
}

TEST(range_binding, real_range_and_moves) {
    double level = std::numeric_limits<double>::quiet_NaN();
    range_binding<double> temp(&level, {-12.0, 12.0, 0.5});
    range_binding<double> b(std::move(temp));
    // Moved before either update, the binding still writes through to level. NaN goes to the
    // minimum, -12. 3.3 is 30.6 steps of 0.5 above -12 and ends on 30 steps, 3.0.
    b.update_descriptor();
    EXPECT_EQ(level, -12.0);
    level = 3.3;
    b.update_descriptor();
    EXPECT_DOUBLE_EQ(level, 3.0);
}

}  // namespace
