/*
 * Checks that an observer from make_profile_callback_observer looks up its profile's function in
 * the shared callbacks map on every call and ignores the value it is passed. A profile with no
 * entry throws out_of_range, and a stored null function throws bad_function_call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "model/speaker_profile.h"
#include "profiles/shared/profile_callbacks.h"

namespace p = vyk::speaker_profiles;

TEST(profile_callbacks, an_observer_runs_the_function_its_profile_holds_when_called) {
    auto callbacks = vyk::make_profile_callbacks();
    int calls_1 = 0;
    int calls_2 = 0;
    const auto observer = vyk::make_profile_callback_observer<bool>(callbacks, p::profile_2());
    // Looked up at call time: a function set after the observer was made is used.
    vyk::emplace_profile_callback(*callbacks, p::profile_1(), [&] { ++calls_1; });
    vyk::emplace_profile_callback(*callbacks, p::profile_2(), [&] { ++calls_2; });
    // The argument true is ignored; only profile 2's function runs, once.
    observer(true);
    EXPECT_EQ(calls_1, 0);
    EXPECT_EQ(calls_2, 1);
    // Replacing profile 2's function between calls makes the next call use the new one, so the
    // count goes from 1 to 1 + 10 = 11.
    vyk::emplace_profile_callback(*callbacks, p::profile_2(), [&] { calls_2 += 10; });
    observer(false);
    EXPECT_EQ(calls_2, 11);
}

TEST(profile_callbacks, a_missing_profile_or_function_throws) {
    auto callbacks = vyk::make_profile_callbacks();
    // No entry exists yet for profile 3, so the lookup itself fails before any call.
    EXPECT_THROW(vyk::make_profile_callback_observer<int>(callbacks, p::profile_3())(1), std::out_of_range);
    vyk::emplace_profile_callback(*callbacks, p::profile_3(), nullptr);
    EXPECT_THROW(vyk::make_profile_callback_observer<int>(callbacks, p::profile_3())(1), std::bad_function_call);
}
