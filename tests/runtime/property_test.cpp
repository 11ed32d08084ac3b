/*
 * Tests basic_property, a value holder whose set returns whether the value changed and, if so,
 * notifies observers, and prefixed_property_string_clone, which mirrors a string property behind a
 * fixed prefix. run_set_cases drives set over rows of start and next values. It checks the
 * returned flag, the number of notifications and the value then held, judging equality with
 * property_values_equal, under which NaN equals NaN and 0.0 equals -0.0. The later tests pin down
 * notification order and observers added during a notification. They also cover an observer that
 * calls set again, an observer that throws, and two properties that set each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/basic_property.h"
#include "runtime/prefixed_property_string_clone.h"

namespace {

using vyk::basic_property;
using vyk::stored_basic_property;

// Shared NaN for rows where plain == would wrongly report equal values as different.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// One row: start value, value set, expected result of set and the value then held.
template <class T>
struct set_case {
    const char* name;
    T start;
    T next;
    // What set must return. It also decides whether one notification or none is expected, and
    // whether get must then hold next or start.
    bool changes;
};

template <class T>
void run_set_cases(std::initializer_list<set_case<T>> cases) {
    // Each case builds a fresh property, so no observer or value carries over between rows.
    for (const auto& c : cases) {
        stored_basic_property<T> p(c.start);
        std::vector<T> seen;
        p.add_observer([&](const T& v) { seen.push_back(v); });
        EXPECT_EQ(p.set(c.next), c.changes) << c.name;
        // ASSERT returns from the helper, so a wrong count also skips the remaining rows of that
        // call.
        ASSERT_EQ(seen.size(), c.changes ? 1u : 0u) << c.name;
        const T& held = p.get();
        // Compared with property_values_equal rather than ==, because the NaN rows expect the
        // stored NaN back, and NaN == NaN is false.
        EXPECT_TRUE(vyk::property_values_equal(held, c.changes ? c.next : c.start)) << c.name;
    }
}

TEST(basic_property, set_notifies_only_on_change) {
    run_set_cases<int>({{"equal int", 4, 4, false}, {"different int", 4, 5, true}});
    run_set_cases<double>({
        {"equal double", 1.5, 1.5, false},
        {"signed zeros are equal", 0.0, -0.0, false},
        {"different double", 1.5, 2.5, true},
        {"number replaces NaN", nan, 3.0, true},
        {"NaN replaces number", 3.0, nan, true},
        {"NaN equals NaN", nan, nan, false},
    });
    run_set_cases<std::string>({{"equal text", "abc", "abc", false}, {"longer text", "abc", "abcd", true}});
    run_set_cases<std::vector<int>>({{"equal list", {1, 2}, {1, 2}, false}, {"one element", {1, 2}, {1, 3}, true}});
    // Vectors of double follow the same NaN rule element by element, so {NaN} replaced by {NaN} is
    // no change.
    run_set_cases<std::vector<double>>({{"NaN inside a list", {nan}, {nan}, false}, {"list leaves NaN", {nan}, {1.0}, true}});
}

TEST(basic_property, observers_run_in_order_and_see_the_stored_value) {
    int field = 0;
    // This constructor binds the property to an outside int instead of owning storage, and the
    // test reads that int directly.
    basic_property<int> p(&field);
    std::vector<std::string> calls;
    p.add_observer([&](const int& v) { calls.push_back("a" + std::to_string(v) + std::to_string(field)); });
    p.emplace_observer([&](const int& v) { calls.push_back("b" + std::to_string(v)); });
    EXPECT_TRUE(p.set(7));
    EXPECT_EQ(field, 7);
    // "a77" shows the field already held 7 when the first observer ran. "b7" shows the observer
    // from emplace_observer runs after the one from add_observer.
    EXPECT_EQ(calls, (std::vector<std::string>{"a77", "b7"}));
}

TEST(basic_property, observer_added_while_notifying_waits_for_the_next_notification) {
    stored_basic_property<int> p(0);
    std::vector<int> late;
    bool added = false;
    p.add_observer([&](const int&) {
        if (!added) {
            added = true;
            // Enough appends to move a vector's storage while this observer runs.
            for (int i = 0; i < 64; ++i) {
                p.add_observer([&late, i](const int& v) {
                    if (i == 0) late.push_back(v);
                });
            }
        }
    });
    p.set(1);
    EXPECT_TRUE(late.empty());
    p.set(2);
    EXPECT_EQ(late, std::vector<int>{2});
}

// The second observer calls set(3) while 1 is being announced. That inner set runs a full round
// (first 3, setter 3, last 3) before the outer round resumes. The outer round's remaining observer
// is then handed the current value 3, not 1.
TEST(basic_property, nested_set_reaches_every_observer_first) {
    stored_basic_property<int> p(0);
    std::vector<std::string> calls;
    p.add_observer([&](const int& v) { calls.push_back("first " + std::to_string(v)); });
    p.add_observer([&](const int& v) {
        calls.push_back("setter " + std::to_string(v));
        if (v == 1) p.set(3);
    });
    p.add_observer([&](const int& v) { calls.push_back("last " + std::to_string(v)); });
    p.set(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "setter 1", "first 3", "setter 3", "last 3", "last 3"}));
    EXPECT_EQ(p.get(), 3);
}

// The value is stored before observers run, so it stays 5 after the throw. The exception leaves
// set before the second observer is reached.
TEST(basic_property, throwing_observer_keeps_the_value_and_stops_the_rest) {
    stored_basic_property<int> p(0);
    int after = 0;
    p.add_observer([](const int&) { throw std::runtime_error("observer failed"); });
    p.add_observer([&](const int&) { ++after; });
    EXPECT_THROW(p.set(5), std::runtime_error);
    EXPECT_EQ(p.get(), 5);
    EXPECT_EQ(after, 0);
}

// a notifies b, and b then sets a to the value a already holds. set does nothing on an equal
// value, so the chain ends after one call on each side.
TEST(basic_property, mirrors_stop_after_one_exchange) {
    stored_basic_property<int> a(0);
    stored_basic_property<int> b(0);
    int a_calls = 0;
    int b_calls = 0;
    a.add_observer([&](const int& v) { ++a_calls; b.set(v); });
    b.add_observer([&](const int& v) { ++b_calls; a.set(v); });
    a.set(9);
    EXPECT_EQ(b.get(), 9);
    EXPECT_EQ(a_calls, 1);
    EXPECT_EQ(b_calls, 1);
}

// Building the mirror and calling setup_monitors notifies nobody. After that, each set on either
// side gives exactly one notification to each property. Setting the mirror writes the text without
// its prefix into the source.
TEST(prefixed_property_string_clone, mirrors_both_ways_once) {
    stored_basic_property<std::string> source(std::string("A"));
    vyk::prefixed_property_string_clone mirror(&source, "L: ");
    int source_calls = 0;
    int mirror_calls = 0;
    source.add_observer([&](const std::string&) { ++source_calls; });
    mirror.setup_monitors();
    mirror.add_observer([&](const std::string&) { ++mirror_calls; });
    EXPECT_EQ(mirror.get(), "L: A");
    EXPECT_EQ(source_calls + mirror_calls, 0);

    source.set("B");
    EXPECT_EQ(mirror.get(), "L: B");
    EXPECT_EQ(source_calls, 1);
    EXPECT_EQ(mirror_calls, 1);

    mirror.set("L: C");
    EXPECT_EQ(source.get(), "C");
    EXPECT_EQ(source_calls, 2);
    EXPECT_EQ(mirror_calls, 2);
}

// A text shorter than the prefix throws out_of_range. A text of full length that starts
// differently is ignored, leaving both source and mirror unchanged.
TEST(prefixed_property_string_clone, refuses_texts_without_the_prefix) {
    stored_basic_property<std::string> source(std::string("A"));
    vyk::prefixed_property_string_clone mirror(&source, "L: ");
    mirror.setup_monitors();
    EXPECT_THROW(mirror.set("L"), std::out_of_range);
    EXPECT_EQ(source.get(), "A");
    mirror.set("X: B");
    EXPECT_EQ(source.get(), "A");
    EXPECT_EQ(mirror.get(), "L: A");
}

}  // namespace
