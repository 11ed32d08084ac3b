/*
 * Builds a kvr_measurement_context for a model type, sets its values, calls customize() and drives
 * the returned rows by label the way the screen would. Each check confirms that a row write
 * reaches the context's values and changes the other rows' options, enabled flags and speaker
 * lists. customize() returns general rows, per-profile rows keyed by speaker profile, a speaker
 * list per profile and a device-wide list. The rows write into the same context they came from, so
 * later row writes see values changed directly on it. Lookups go by label, so a renamed row fails
 * with the "no row" error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/kvr_q2/kvr_q2_measurement_context.h"
#include "runtime/type_erased_bindings.h"

// The configuration rows of a q2 context, driven as the screen drives them:
// through the rows' value and index properties, one scripted sequence per
// group of model types.

namespace {

namespace s = vyk::speakers;
namespace p = vyk::speaker_profiles;
using vyk::kvr_q2::kvr_measurement_context;
using results = vyk::measurement_context::customize_results;
using selection_row = vyk::basic_ranged_type_erased_binding<std::int32_t>;
using bool_row = vyk::basic_bool_type_erased_binding;
using strings = std::vector<std::string>;

// Keeps the rows' order, so tests that compare whole label vectors also pin the order in which the
// screen shows them.
strings labels(const vyk::measurement_context::binding_list& rows) {
    strings out;
    for (const auto& row : rows) out.push_back(row->label.get());
    return out;
}

// Returns the first row whose label matches. The reference dynamic_cast throws std::bad_cast if
// that row is not a Row, and an unknown label throws std::logic_error, so a wrong expectation
// fails the test instead of passing unnoticed.
template <class Row>
Row& row(const vyk::measurement_context::binding_list& rows, const std::string& label) {
    for (const auto& r : rows) {
        if (r->label.get() == label) return dynamic_cast<Row&>(*r);
    }
    throw std::logic_error("no row " + label);
}

}  // namespace

// Selections are written before customize() so the rows start from a known state, with Height 1 at
// 0 and Height 2 at 3.
TEST(kvr_q2_rows, type_2_assignments_and_placements_keep_each_other_consistent) {
    kvr_measurement_context context(2);
    auto& v = context.values();
    v.back_amp_selection = 0;
    v.height2_amp_selection = 0;
    v.height1_selection = 0;
    v.height2_selection = 3;
    auto r = context.customize();
    EXPECT_EQ(labels(r.general), (strings{"Back Amp", "Height 2 Amp", "Height 1", "Height 2"}));
    auto& back = row<selection_row>(r.general, "Back Amp");
    auto& h2amp = row<selection_row>(r.general, "Height 2 Amp");
    auto& h1 = row<selection_row>(r.general, "Height 1");
    auto& h2 = row<selection_row>(r.general, "Height 2");
    EXPECT_EQ(back.names.get(), (strings{"Main Back", "Zone 2"}));
    EXPECT_EQ(h2amp.names.get(), (strings{"Height 2 (amp sel)", "Zone 2"}));
    EXPECT_EQ(h1.names.get(), (strings{"Front In-Ceiling", "Front Dolby", "Front On-Wall", "Middle In-Ceiling",
                                       "Middle Dolby", "Back In-Ceiling", "Back Dolby", "Back On-Wall", "Off"}));
    // Height 2 holds option codes rather than positions: with Height 1 at 0, code 2 is missing, so
    // index 2 stands for code 3.
    EXPECT_EQ(h2.values.get(), (std::vector<std::int32_t>{0, 1, 3, 4, 5, 6}));

    h2amp.index.set(1);
    EXPECT_EQ(v.height2_amp_selection, 1);
    // Moving Back Amp to Zone 2 disables Height 2 Amp and forces its value back to 0, both in the
    // context and in the row's own index.
    back.index.set(1);  // Zone 2
    EXPECT_FALSE(h2amp.enabled.get());
    EXPECT_EQ(v.height2_amp_selection, 0);
    EXPECT_EQ(h2amp.index.get(), 0);
    // Going back to Main Back re-enables the Height 2 Amp row.
    back.index.set(0);
    EXPECT_TRUE(h2amp.enabled.get());

    // Heights of Profile 1 shown in the room view follow the placement.
    v.profiles[0].second.heights_1 = true;
    v.profiles[0].second.heights_2 = true;
    auto& own_list = *r.profile_speakers.at(p::profile_1());
    h1.value.set(1);  // same option group as 0: Height 2 untouched
    EXPECT_EQ(h2.values.get().size(), 6u);
    // After a Height 1 change inside the same group, the Profile 1 list still ends with the right
    // height 2 speaker.
    EXPECT_EQ(own_list.get().back(), s::height_2_right());
    h1.value.set(7);  // Back Dolby
    // A back Height 1 placement leaves Height 2 a single choice, code 6 named Off; the row is
    // disabled and the context value is forced to 6.
    EXPECT_EQ(h2.values.get(), std::vector<std::int32_t>{6});
    EXPECT_EQ(h2.names.get(), strings{"Off"});
    EXPECT_FALSE(h2.enabled.get());
    EXPECT_EQ(v.height2_selection, 6);
    h1.value.set(0);
    // Returning Height 1 to 0 restores all six choices and re-enables the row, but the forced 6 is
    // kept.
    EXPECT_EQ(h2.values.get().size(), 6u);
    EXPECT_TRUE(h2.enabled.get());
    EXPECT_EQ(v.height2_selection, 6);
    // Code 4 is allowed under Height 1 at both 4 and 3, so moving Height 1 from 4 to 3 keeps
    // Height 2 at 4.
    h1.value.set(4);  // middle: height 2 keeps an allowed value
    h2.value.set(4);
    h1.value.set(3);
    EXPECT_EQ(v.height2_selection, 4);
}

// Back Amp at Zone 2 and a back Height 1 would disable rows once driven, yet freshly built rows
// are enabled. The Height 2 option list already follows Height 1 and offers only code 6.
TEST(kvr_q2_rows, rows_start_enabled_whatever_the_values) {
    kvr_measurement_context context(2);
    context.values().back_amp_selection = 1;
    context.values().height1_selection = 7;
    auto r = context.customize();
    EXPECT_TRUE(row<selection_row>(r.general, "Height 2 Amp").enabled.get());
    EXPECT_TRUE(row<selection_row>(r.general, "Height 2").enabled.get());
    EXPECT_EQ(row<selection_row>(r.general, "Height 2").values.get(), std::vector<std::int32_t>{6});
}

// Type 1 adds a third Back Amp choice and has no Height 2 Amp row; type 3 keeps only the height
// rows; types 0, 8, 9 and 10 have no general rows.
TEST(kvr_q2_rows, type_1_and_3_and_the_rest_offer_their_own_general_rows) {
    kvr_measurement_context type1(1), type3(3);
    auto r1 = type1.customize();
    EXPECT_EQ(labels(r1.general), (strings{"Back Amp", "Height 1", "Height 2"}));
    EXPECT_EQ(row<selection_row>(r1.general, "Back Amp").names.get(), (strings{"Main Back", "Zone 2", "Height 1"}));
    EXPECT_EQ(labels(type3.customize().general), (strings{"Height 1", "Height 2"}));
    for (int type : {0, 8, 9, 10}) {
        kvr_measurement_context context(type);
        EXPECT_TRUE(context.customize().general.empty()) << type;
    }
}

// Profile 2 starts disabled, so its group rows stay disabled until Enabled is set. Profile 1 has
// no Enabled row, and its list starts at Name.
TEST(kvr_q2_rows, group_rows_follow_the_entry_and_renew_the_speaker_lists_after_enabling) {
    kvr_measurement_context context(2);
    auto& entry = context.values().profiles[1].second;
    auto r = context.customize();
    const auto& rows = r.per_profile.at(p::profile_2());
    EXPECT_EQ(labels(rows), (strings{"Enabled", "Name", "Number of positions", "Fronts", "Centers", "Surrounds", "Backs",
                                     "Heights 1", "Heights 2", "Subwoofers"}));
    EXPECT_EQ(labels(r.per_profile.at(p::profile_1())).front(), "Name");
    auto& enabled = row<bool_row>(rows, "Enabled");
    auto& surrounds = row<bool_row>(rows, "Surrounds");
    auto& backs = row<bool_row>(rows, "Backs");
    auto& heights_1 = row<bool_row>(rows, "Heights 1");
    auto& heights_2 = row<bool_row>(rows, "Heights 2");
    EXPECT_FALSE(surrounds.enabled.get());
    auto& own_list = *r.profile_speakers.at(p::profile_2());
    std::vector<bool> backs_enabled_seen;
    // The list must already show the new state when it notifies.
    own_list.add_observer([&](const auto&) { backs_enabled_seen.push_back(backs.enabled.get()); });

    // Enabling the entry enables Surrounds and Name; Backs stays disabled because it depends on
    // Surrounds.
    enabled.value.set(true);
    EXPECT_TRUE(surrounds.enabled.get());
    EXPECT_TRUE(row<vyk::type_erased_binding>(rows, "Name").enabled.get());
    EXPECT_FALSE(backs.enabled.get());
    surrounds.value.set(true);
    EXPECT_TRUE(backs.enabled.get());
    EXPECT_EQ(backs_enabled_seen.back(), true);
    backs.value.set(true);
    // The list puts the fronts first, then surround right, back right, back left and surround
    // left, so the backs sit between the two surrounds.
    EXPECT_EQ(own_list.get(), (std::vector<const vyk::speaker*>{s::front_left(), s::front_right(), s::surround_right(),
                                                               s::back_right(), s::back_left(), s::surround_left()}));
    // Turning Surrounds off disables the Backs row and also clears the entry's backs flag.
    surrounds.value.set(false);
    EXPECT_FALSE(backs.enabled.get());
    EXPECT_FALSE(entry.backs);
    heights_1.value.set(true);
    heights_2.value.set(true);
    // Heights 2 hangs on Heights 1 the same way: clearing Heights 1 disables Heights 2 and clears
    // its flag.
    heights_1.value.set(false);
    EXPECT_FALSE(heights_2.enabled.get());
    EXPECT_FALSE(entry.heights_2);
    // Disabling the entry disables its other rows. Only the Enabled row itself stays usable, so
    // the entry can be turned back on.
    enabled.value.set(false);
    for (const char* label : {"Name", "Number of positions", "Centers", "Surrounds", "Backs", "Heights 1", "Subwoofers"}) {
        EXPECT_FALSE(row<vyk::type_erased_binding>(rows, label).enabled.get()) << label;
    }
    EXPECT_TRUE(enabled.enabled.get());
    // The device-wide list matches the context's merged list for a null profile.
    EXPECT_TRUE(r.device_speakers->get() == context.profile_speakers(nullptr));
}

// Type 5 has no per-profile rows: its single entry's rows sit in the general list and the group
// rows are disabled. customize() also sets centers back to true, although it was cleared
// beforehand.
TEST(kvr_q2_rows, a_compact_device_shows_its_reported_groups_in_the_general_list) {
    kvr_measurement_context context(5);
    context.values().profiles[0].second.centers = false;
    auto r = context.customize();
    EXPECT_TRUE(r.per_profile.empty());
    EXPECT_EQ(labels(r.general),
              (strings{"Name", "Number of positions", "Fronts", "Centers", "Surrounds", "Subwoofers"}));
    for (const char* label : {"Fronts", "Centers", "Surrounds", "Subwoofers"}) {
        EXPECT_FALSE(row<bool_row>(r.general, label).enabled.get()) << label;
    }
    EXPECT_TRUE(context.values().profiles[0].second.centers);
}

// Types 8 and 9 differ only in the Backs row. Neither offers height groups, and Profile 2's list
// adds Enabled in front of Profile 1's.
TEST(kvr_q2_rows, the_first_series_has_per_profile_lists_without_heights) {
    for (int type : {8, 9}) {
        kvr_measurement_context context(type);
        auto r = context.customize();
        const strings groups = type == 8 ? strings{"Fronts", "Centers", "Surrounds", "Subwoofers"}
                                         : strings{"Fronts", "Centers", "Surrounds", "Backs", "Subwoofers"};
        strings a{"Name", "Number of positions"};
        a.insert(a.end(), groups.begin(), groups.end());
        strings b = a;
        b.insert(b.begin(), "Enabled");
        EXPECT_EQ(labels(r.per_profile.at(p::profile_1())), a);
        EXPECT_EQ(labels(r.per_profile.at(p::profile_2())), b);
    }
}
