/*
 * Tests speaker_customization_lookup and subwoofer_customization_lookup. Each returns a callable
 * that reads a customization_info when it is called, not when it is made. The result holds the
 * room curve, the combination's entry and the combination itself. A combination with no entry
 * throws the dictionary's out_of_range when the callable runs, and each kind looks only in its own
 * table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "model/customization_info.h"
#include "model/speaker_combination.h"

namespace {

using namespace vyk;
namespace combos = speaker_combinations;

customization_info sample_customization() {
    customization_info c;
    c.room_curve = room_curve_t{40, 1.5, 180, 2.25, 2000, -3.0};
    // Fronts get order 0 and centers order 2, so the centers entry is told apart by more than fx.
    c.speaker_combination_infos.insert_or_assign(combos::fronts(), speaker_info_t{80, speaker_info_t::order_t{0}, 30.0, 5000});
    c.speaker_combination_infos.insert_or_assign(combos::centers(), speaker_info_t{100, speaker_info_t::order_t{2}, 20.0, 4000});
    c.subwoofer_combination_infos.insert_or_assign(combos::subwoofer_1(),
                                                   subwoofer_info_t{80, subwoofer_info_t::order_t{4}, 20, 25});
    return c;
}

TEST(customization_lookup, reads_the_settings_when_it_runs) {
    customization_info c = sample_customization();
    // The lookups refer to c, so c must outlive them.
    const auto speaker = speaker_customization_lookup(c, combos::centers());
    const auto subwoofer = subwoofer_customization_lookup(c, combos::subwoofer_1());

    // Edits made after the lookup was made and before it runs are what it
    // returns: it copies nothing in advance.
    c.room_curve.room_gain_level = 4.0;
    c.speaker_combination_infos.at(combos::centers()).fx = 120;
    c.subwoofer_combination_infos.at(combos::subwoofer_1()).min_eq_freq = 30;

    const full_speaker_customization_info s = speaker();
    EXPECT_EQ(s.room, c.room_curve);
    // fx reads 120, the value set after the lookup was made.
    EXPECT_EQ(s.info, (speaker_info_t{120, speaker_info_t::order_t{2}, 20.0, 4000}));
    EXPECT_EQ(s.combination, combos::centers());

    const full_subwoofer_customization_info w = subwoofer();
    EXPECT_EQ(w.room, c.room_curve);
    // min_eq_freq reads 30, again the later edit.
    EXPECT_EQ(w.info, (subwoofer_info_t{80, subwoofer_info_t::order_t{4}, 20, 30}));
    EXPECT_EQ(w.combination, combos::subwoofer_1());
}

TEST(customization_lookup, a_combination_without_an_entry_throws_out_of_range) {
    const customization_info c = sample_customization();
    struct row {
        const char* what;
        std::function<void()> lookup;
    };
    const row rows[] = {
        {"speaker without entry", [&c] { speaker_customization_lookup(c, combos::surrounds())(); }},
        // Each kind reads its own table only.
        {"subwoofer looked up as speaker", [&c] { speaker_customization_lookup(c, combos::subwoofer_1())(); }},
        {"speaker looked up as subwoofer", [&c] { subwoofer_customization_lookup(c, combos::fronts())(); }},
    };
    for (const row& r : rows) {
        try {
            r.lookup();
            ADD_FAILURE() << r.what << ": no exception";
        } catch (const std::out_of_range& e) {
            // This is the message that dictionary::at throws.
            EXPECT_STREQ(e.what(), "container does not have an element with the specified key") << r.what;
        }
    }
}

}  // namespace
