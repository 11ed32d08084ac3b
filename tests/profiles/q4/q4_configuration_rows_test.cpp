/*
 * Tests the editable rows that kvr_q4_measurement_context::customize builds: general rows shared
 * by the device, per-profile rows keyed by speaker profile, and speaker lists per profile and for
 * the whole device. Each test builds a context for a model type (0 to 6) and may seed the
 * configuration or a profile entry through q4_test::entry before calling customize, since the rows
 * start from those values. It then finds rows by label through find, general and of, and changes
 * them through their index or value setters. Finally it checks labels, offered names, enabled
 * flags, the configuration fields written back and the speaker lists that follow.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_test_support.h"

using namespace vyk::q4_priv;
using strings = std::vector<std::string>;
using vyk::distance_units;

namespace {

using q4_test::p1;
using q4_test::p2;
using q4_test::p3;
using q4_test::names;
using q4_test::entry;

namespace s = vyk::speakers;
using results = vyk::measurement_context::customize_results;
using bool_row = vyk::basic_bool_type_erased_binding;
using real_row = vyk::basic_real_t_type_erased_binding;
using text_row = vyk::basic_text_type_erased_binding;
using h1_row = selection_row<Sound3DHeight1Selection>;
using h2_row = selection_row<Sound3DHeight2Selection>;
using h3_row = selection_row<Sound3DHeight3Selection>;
// The index a selection row reports when its current value is not among the names it offers, as
// for an unset selection.
constexpr int no_selection = vyk::basic_property_shim<int>::no_selection;

// Keeps the rows' order, so a test compares the whole layout of a section, not just which labels
// are present.
strings labels(const vyk::measurement_context::binding_list& rows) {
    strings out;
    for (const auto& row : rows) out.push_back(row->label.get());
    return out;
}

// Stops at the first row with the label: if that row has a different binding type it throws
// instead of looking further, so a test asking for the wrong kind of row fails loudly.
template <class Row>
Row& find(const vyk::measurement_context::binding_list& rows, const std::string& label) {
    for (const auto& row : rows) {
        if (row->label.get() == label) {
            if (auto* typed = dynamic_cast<Row*>(row.get())) return *typed;
            throw std::logic_error("row of another kind: " + label);
        }
    }
    throw std::logic_error("no row " + label);
}

// Looks only among the device-wide rows, never the per-profile ones.
template <class Row>
Row& general(results& r, const std::string& label) {
    return find<Row>(r.general, label);
}

// per_profile.at throws std::out_of_range for a profile that has no rows, before any label is
// searched.
template <class Row>
Row& of(results& r, const vyk::speaker_profile* profile, const std::string& label) {
    return find<Row>(r.per_profile.at(profile), label);
}

// Compares by pointer, so a speaker counts only if the list holds the same object the s:: accessor
// returns.
bool contains(const std::vector<const vyk::speaker*>& list, const vyk::speaker* spkr) {
    return std::find(list.begin(), list.end(), spkr) != list.end();
}

// Every group a model type can have, present.
void all_groups(q4_profile_configuration& e) {
    e.wides = e.centers = e.surrounds = e.backs = e.heights_1 = e.heights_2 = e.heights_3 = true;
}

}  // namespace

// The general rows depend only on the model type, and every one of them starts enabled.
TEST(q4_configuration_rows, the_device_rows_follow_the_model_type) {
    // The layout for model type 2, which has the most general rows.
    const strings c11{"Units",        "Front Amp",    "Surround Amp", "Back Amp", "Height 1 Amp",
                      "Height 2 Amp", "Height 1",     "Height 2",     "Height 3"};
    const std::vector<strings> expected{
        {"Units", "Height", "Height 1"},
        {"Units", "Front Amp", "Surround Amp", "Back Amp", "Height 1", "Height 2"},
        c11,
        {"Units", "Height 1", "Height 2", "Height 3"},
        {"Units", "Height 1", "Height 2", "Height 3"},
        {"Units", "Surround"},
        {"Units"},
    };
    // Model types 0 to 6 index `expected` directly, so its order must follow the model type
    // numbers.
    for (int type = 0; type < 7; ++type) {
        kvr_q4_measurement_context context(type);
        auto r = context.customize();
        EXPECT_EQ(labels(r.general), expected[static_cast<std::size_t>(type)]) << "model type " << type;
        for (const auto& row : r.general) EXPECT_TRUE(row->enabled.get()) << row->label.get();
    }
    // With model type 1 the Units row offers Imperial then Metric and starts on index 1, Metric.
    kvr_q4_measurement_context context(1);
    auto r = context.customize();
    auto& units = general<selection_row<distance_units>>(r, "Units");
    EXPECT_EQ(units.names.get(), (strings{"Imperial", "Metric"}));
    EXPECT_EQ(units.index.get(), 1);
    EXPECT_EQ(general<selection_row<BackAmpSelection_c7>>(r, "Back Amp").names.get(),
              (strings{"Back", "Zone 2", "Zone 2 On Demand", "Height 1", "Front (Bi-Amp)"}));
}

// Model type 6 is left out here because its single profile has a channel-based layout, tested
// next.
TEST(q4_configuration_rows, each_profile_shows_its_layout_rows_in_order) {
    struct row {
        int model_type;
        strings groups;
        strings subwoofers;
    };
    for (const auto& r : {
             row{0, {"Fronts", "Centers", "Surrounds", "Backs", "Heights 1"}, {"None", "One"}},
             row{1, {"Fronts", "Centers", "Surrounds", "Backs", "Heights 1", "Heights 2"}, {"None", "One"}},
             row{2,
                 {"Fronts", "Wides", "Centers", "Surrounds", "Backs", "Heights 1", "Heights 2", "Heights 3"},
                 {"None", "One", "Two"}},
             row{3,
                 {"Fronts", "Wides", "Centers", "Surrounds", "Backs", "Heights 1", "Heights 2", "Heights 3"},
                 {"None", "One", "Two"}},
             row{4,
                 {"Fronts", "Wides", "Centers", "Surrounds", "Backs", "Heights 1", "Heights 2", "Heights 3"},
                 {"None", "One", "Two", "Three", "Four"}},
             row{5, {"Fronts", "Centers", "Surrounds", "Heights 1"}, {"None", "One"}},
         }) {
        kvr_q4_measurement_context context(r.model_type);
        auto result = context.customize();
        // Every model type here offers four profiles.
        ASSERT_EQ(result.per_profile.size(), 4u);
        strings first{"Name", "Number of positions", "Front Left Distance"};
        first.insert(first.end(), r.groups.begin(), r.groups.end());
        first.push_back("Subwoofers");
        // Only profiles after the first get an "Enabled" row, and it comes before all the others;
        // p3 stands for them.
        strings others{"Enabled"};
        others.insert(others.end(), first.begin(), first.end());
        EXPECT_EQ(labels(result.per_profile.at(p1)), first) << "model type " << r.model_type;
        EXPECT_EQ(labels(result.per_profile.at(p3)), others) << "model type " << r.model_type;
        EXPECT_EQ(of<selection_row<SubwoofersCount>>(result, p1, "Subwoofers").names.get(), r.subwoofers);
        // The name row limits its text to 16 characters.
        EXPECT_EQ(of<text_row>(result, p1, "Name").length.max, 16u);
    }
}

// Model type 6 has one profile; its Channel 2 row is labelled by ch2_type and is missing when that
// is not_applicable.
TEST(q4_configuration_rows, the_two_channel_unit_shows_channel_2_by_what_it_drives) {
    struct row {
        ChannelType ch2_type;
        strings labels;
    };
    for (const auto& r : {row{ChannelType::speaker, {"Name", "Number of positions", "Channel 1 Distance",
                                                     "Channel 2 (Speaker)"}},
                          row{ChannelType::speaker_alt, {"Name", "Number of positions", "Channel 1 Distance",
                                                         "Channel 2 (Speaker)"}},
                          row{ChannelType::subwoofer, {"Name", "Number of positions", "Channel 1 Distance",
                                                       "Channel 2 (Sub)"}},
                          row{ChannelType::not_applicable, {"Name", "Number of positions", "Channel 1 Distance"}}}) {
        // ch2_type is set before customize, because the rows are laid out from the entry as it
        // stands then.
        kvr_q4_measurement_context context(6);
        entry(context, p1).ch2_type = r.ch2_type;
        auto result = context.customize();
        EXPECT_EQ(labels(result.general), strings{"Units"});
        EXPECT_EQ(labels(result.per_profile.at(p1)), r.labels);
        // Only the four-label cases have a Channel 2 row to look up.
        if (r.labels.size() == 4) {
            EXPECT_TRUE(of<bool_row>(result, p1, r.labels.back()).enabled.get());  // the profile is enabled
        }
    }
}

// With model type 2 by default, p1 is enabled and p2 is not, so `on` tells which state each row
// should mirror.
TEST(q4_configuration_rows, rows_start_enabled_as_their_profile_and_fronts_and_subwoofers_stay_as_built) {
    kvr_q4_measurement_context context(2);
    auto r = context.customize();
    for (const auto* profile : {p1, p2}) {
        const bool on = profile == p1;
        EXPECT_EQ(of<text_row>(r, profile, "Name").enabled.get(), on);
        EXPECT_EQ(of<real_row>(r, profile, "Front Left Distance").enabled.get(), on);
        EXPECT_EQ(of<selection_row<std::size_t>>(r, profile, "Number of positions").enabled.get(), on);
        EXPECT_EQ(of<bool_row>(r, profile, "Centers").enabled.get(), on);
        // Fronts are always present: the row shows true but can never be edited.
        EXPECT_FALSE(of<bool_row>(r, profile, "Fronts").enabled.get());
        EXPECT_TRUE(of<bool_row>(r, profile, "Fronts").value.get());
        // The subwoofer row stays enabled even on the disabled profile p2.
        EXPECT_TRUE(of<selection_row<SubwoofersCount>>(r, profile, "Subwoofers").enabled.get());
    }
    // The Enabled row of a disabled profile must itself stay enabled, or the profile could never
    // be switched on.
    EXPECT_TRUE(of<bool_row>(r, p2, "Enabled").enabled.get());
    // No surrounds: nothing behind them can be chosen.
    EXPECT_FALSE(of<bool_row>(r, p1, "Backs").enabled.get());
    EXPECT_FALSE(of<bool_row>(r, p1, "Wides").enabled.get());
    EXPECT_FALSE(of<bool_row>(r, p1, "Heights 2").enabled.get());
    EXPECT_TRUE(of<bool_row>(r, p1, "Heights 1").enabled.get());
}

// A selection left unset shows index no_selection; choosing an index writes the matching value
// into the configuration.
TEST(q4_configuration_rows, an_unset_selection_shows_no_option_until_one_is_chosen) {
    kvr_q4_measurement_context context(1);
    auto r = context.customize();
    auto& front = general<selection_row<FrontAmpSelection_c7>>(r, "Front Amp");
    EXPECT_EQ(front.names.get(), (strings{"Front", "Zone 2", "Height 1", "Height 2"}));
    EXPECT_EQ(front.index.get(), no_selection);
    // Index 1 of {"Front", "Zone 2", ...} is "Zone 2", stored as FrontAmpSelection_c7::zone_2.
    front.index.set(1);
    EXPECT_EQ(context.configuration().front_amp_c7, FrontAmpSelection_c7::zone_2);
    EXPECT_EQ(front.index.get(), 1);

    auto& height2 = general<h2_row>(r, "Height 2");
    // Index 2 of the Height 2 list offered by default maps to back_in_ceiling.
    height2.index.set(2);
    EXPECT_EQ(context.configuration().height2, Sound3DHeight2Selection::back_in_ceiling);
    height2.value.set(Sound3DHeight2Selection::unset);  // from code, a value the row does not offer
    EXPECT_EQ(height2.index.get(), no_selection);
}

// The Height 2 options depend on the Height 1 value; changing Height 1 rebuilds that list but
// keeps the stored Height 2 value if it is still offered, and moves the index to it.
TEST(q4_configuration_rows, height_2_offers_what_height_1_leaves_and_keeps_a_value_still_offered) {
    kvr_q4_measurement_context context(1);
    auto& c = context.configuration();
    c.height1 = Sound3DHeight1Selection::middle_dolby;
    c.height2 = Sound3DHeight2Selection::back_on_wall;
    auto r = context.customize();
    auto& height1 = general<h1_row>(r, "Height 1");
    auto& height2 = general<h2_row>(r, "Height 2");
    // With Height 1 at Middle Dolby, the middle options are gone from Height 2, so Back On-Wall
    // sits at index 2.
    EXPECT_EQ(height2.names.get(), (strings{"Back In-Ceiling", "Back Dolby", "Back On-Wall", "Off"}));
    EXPECT_EQ(height2.index.get(), 2);

    height1.index.set(1);  // Front Dolby
    // Front Dolby in Height 1 frees the middle positions, so two names come first and Back On-Wall
    // moves from index 2 to index 4.
    EXPECT_EQ(height2.names.get(), (strings{"Middle In-Ceiling", "Middle Dolby", "Back In-Ceiling", "Back Dolby",
                                            "Back On-Wall", "Off"}));
    EXPECT_EQ(c.height2, Sound3DHeight2Selection::back_on_wall);
    EXPECT_EQ(height2.index.get(), 4);  // the position in the new list
    EXPECT_TRUE(height2.enabled.get());

    height1.index.set(3);  // Middle In-Ceiling: the value is still offered, at another position
    EXPECT_EQ(c.height2, Sound3DHeight2Selection::back_on_wall);
    EXPECT_EQ(height2.index.get(), 2);
}

// Choosing Back Dolby for Height 1 leaves only "Off" for Heights 2 and 3, forces both to off, and
// clears and disables those groups in every profile.
TEST(q4_configuration_rows, back_dolby_in_height_1_leaves_only_off_above_and_drops_the_upper_heights) {
    kvr_q4_measurement_context context(2);
    auto& c = context.configuration();
    c.height1 = Sound3DHeight1Selection::front_in_ceiling;
    c.height2 = Sound3DHeight2Selection::middle_in_ceiling;
    c.height3 = Sound3DHeight3Selection::back_in_ceiling;
    for (auto& e : c.profiles) {
        e.enabled = true;
        all_groups(e);
    }
    auto r = context.customize();
    auto& height1 = general<h1_row>(r, "Height 1");
    auto& height2 = general<h2_row>(r, "Height 2");
    auto& height3 = general<h3_row>(r, "Height 3");
    // The rule, then one forwarder per profile, then one enabler per profile.
    EXPECT_EQ(height1.value.observer_count(), 1u + 1u + 4u + 4u);
    EXPECT_EQ(height3.value.observer_count(), 1u + 4u + 4u);

    // Whenever a speaker list hears of the change, the upper heights are already Off.
    int heard = 0;
    // These observers are added after customize's own, so they run last and must already see
    // Heights 2 and 3 set to off.
    for (auto& [profile, list] : r.profile_speakers) {
        list->add_observer([&](const std::vector<const vyk::speaker*>&) {
            ++heard;
            EXPECT_EQ(c.height2, Sound3DHeight2Selection::off);
            EXPECT_EQ(c.height3, Sound3DHeight3Selection::off);
        });
    }
    // Index 6 of the Height 1 list is Back Dolby.
    height1.index.set(6);  // Back Dolby
    EXPECT_GT(heard, 0);
    EXPECT_EQ(c.height1, Sound3DHeight1Selection::back_dolby);
    EXPECT_EQ(height2.names.get(), strings{"Off"});
    EXPECT_EQ(height2.index.get(), 0);
    EXPECT_FALSE(height2.enabled.get());
    EXPECT_EQ(height3.names.get(), strings{"Off"});
    EXPECT_EQ(c.height3, Sound3DHeight3Selection::off);
    EXPECT_FALSE(height3.enabled.get());
    // Only p1, p2 and p3 are checked here, though all four profiles had every group switched on.
    for (const auto* profile : {p1, p2, p3}) {
        for (const char* group : {"Heights 2", "Heights 3"}) {
            EXPECT_FALSE(of<bool_row>(r, profile, group).value.get()) << group;
            EXPECT_FALSE(of<bool_row>(r, profile, group).enabled.get()) << group;
        }
        EXPECT_TRUE(of<bool_row>(r, profile, "Heights 1").enabled.get());
        // The Height 2 speakers have left every profile's list, and Height 3 has left the device
        // list too.
        EXPECT_FALSE(contains(r.profile_speakers.at(profile)->get(), s::height_2_left()));
    }
    EXPECT_FALSE(contains(r.device_speakers->get(), s::height_3_right()));
}

// Turning Surrounds off in p1 clears and disables Backs, Wides, Heights 2 and Heights 3, while
// Heights 1 and Centers keep their values.
TEST(q4_configuration_rows, switching_surrounds_off_takes_everything_that_needs_them) {
    kvr_q4_measurement_context context(2);
    auto& c = context.configuration();
    c.height1 = Sound3DHeight1Selection::front_in_ceiling;
    c.height2 = Sound3DHeight2Selection::middle_in_ceiling;
    c.height3 = Sound3DHeight3Selection::back_in_ceiling;
    // p1 gets every group while p2 has only surrounds and backs, so the device list shows which
    // speakers another profile still needs.
    all_groups(entry(context, p1));
    auto& second = entry(context, p2);
    second.enabled = true;
    second.surrounds = second.backs = true;
    auto r = context.customize();
    // Precondition: p1 starts with wides, so their later absence is caused by the change.
    ASSERT_TRUE(contains(r.profile_speakers.at(p1)->get(), s::left_wide()));

    of<bool_row>(r, p1, "Surrounds").value.set(false);
    for (const char* group : {"Backs", "Wides", "Heights 2", "Heights 3"}) {
        EXPECT_FALSE(of<bool_row>(r, p1, group).value.get()) << group;
        EXPECT_FALSE(of<bool_row>(r, p1, group).enabled.get()) << group;
    }
    EXPECT_TRUE(of<bool_row>(r, p1, "Heights 1").value.get());
    EXPECT_TRUE(of<bool_row>(r, p1, "Centers").value.get());
    // The remaining p1 list, in the order the profile list gives it: fronts with the center
    // between them, one subwoofer, then the Height 1 pair.
    EXPECT_EQ(names(r.profile_speakers.at(p1)->get()),
              (strings{"Front Left", "Center", "Front Right", "Subwoofer 1", "Height 1 Left", "Height 1 Right"}));
    // The second profile still has surrounds and backs, so the device keeps them.
    const auto& device = r.device_speakers->get();
    EXPECT_TRUE(contains(device, s::back_left()));
    EXPECT_TRUE(contains(device, s::surround_right()));
    EXPECT_FALSE(contains(device, s::left_wide()));
    EXPECT_FALSE(contains(device, s::height_3_left()));
}

TEST(q4_configuration_rows, a_height_that_needs_the_backs_stays_disabled_when_they_are_forced_off) {
    // Surrounds off forces the backs off, whose own update disables "Heights 1"
    // (Back Dolby needs backs); the update that forced them must not enable it again.
    kvr_q4_measurement_context context(2);
    auto& c = context.configuration();
    c.height1 = Sound3DHeight1Selection::back_dolby;
    auto& e = entry(context, p1);
    e.surrounds = e.backs = e.heights_1 = true;
    auto r = context.customize();
    ASSERT_TRUE(of<bool_row>(r, p1, "Heights 1").enabled.get());

    // Back Dolby needs the backs, so forcing the backs off must leave Heights 1 cleared and
    // disabled.
    of<bool_row>(r, p1, "Surrounds").value.set(false);
    EXPECT_FALSE(e.backs);
    EXPECT_FALSE(e.heights_1);
    EXPECT_FALSE(of<bool_row>(r, p1, "Heights 1").enabled.get());
    EXPECT_FALSE(of<bool_row>(r, p1, "Heights 3").enabled.get());
}

// In model type 5 the general "Surround" selection decides whether the surround outputs drive
// surrounds or Height 1, so exactly one of those two profile groups is enabled at a time.
TEST(q4_configuration_rows, the_compact_receivers_surround_outputs_serve_either_surrounds_or_heights) {
    kvr_q4_measurement_context context(5);
    auto& c = context.configuration();
    c.height_1h_mni = Sound3DHeightSelection_1H_MNI::surround;
    auto& e = entry(context, p1);
    e.surrounds = true;
    auto r = context.customize();
    auto& surround = general<selection_row<Sound3DHeightSelection_1H_MNI>>(r, "Surround");
    EXPECT_TRUE(of<bool_row>(r, p1, "Surrounds").enabled.get());
    EXPECT_FALSE(of<bool_row>(r, p1, "Heights 1").enabled.get());

    // Index 2 is Front In-Ceiling: surrounds are cleared and disabled, and Heights 1 becomes
    // available.
    surround.index.set(2);  // Front In-Ceiling
    EXPECT_FALSE(of<bool_row>(r, p1, "Surrounds").enabled.get());
    EXPECT_FALSE(e.surrounds);
    EXPECT_TRUE(of<bool_row>(r, p1, "Heights 1").enabled.get());
    of<bool_row>(r, p1, "Heights 1").value.set(true);
    EXPECT_TRUE(contains(r.profile_speakers.at(p1)->get(), s::height_1_left()));

    // Index 0 sends the outputs back to surrounds, which clears Heights 1 and drops its speakers
    // from the list.
    surround.index.set(0);  // Surround
    EXPECT_FALSE(of<bool_row>(r, p1, "Heights 1").enabled.get());
    EXPECT_FALSE(e.heights_1);
    EXPECT_TRUE(of<bool_row>(r, p1, "Surrounds").enabled.get());
    EXPECT_FALSE(contains(r.profile_speakers.at(p1)->get(), s::height_1_left()));
}

// Disabling a profile disables its rows but keeps their values, leaves the subwoofer row enabled
// and empties its speaker list; enabling it again restores both.
TEST(q4_configuration_rows, disabling_a_profile_greys_its_rows_and_empties_its_speakers) {
    kvr_q4_measurement_context context(4);
    auto& third = entry(context, p3);
    third.enabled = true;
    third.centers = third.surrounds = third.backs = true;
    // Four subwoofers on p3 make subwoofer_4 show up in the device list, so its removal can be
    // traced to p3.
    third.subwoofers_count = SubwoofersCount::four;
    auto r = context.customize();
    // The first profile has no Enabled row, so finding one throws logic_error.
    EXPECT_THROW(of<bool_row>(r, p1, "Enabled"), std::logic_error);  // "Profile 1" is always measured
    ASSERT_TRUE(contains(r.device_speakers->get(), s::subwoofer_4()));
    auto& subwoofers = of<selection_row<SubwoofersCount>>(r, p3, "Subwoofers");

    of<bool_row>(r, p3, "Enabled").value.set(false);
    EXPECT_FALSE(of<text_row>(r, p3, "Name").enabled.get());
    EXPECT_FALSE(of<selection_row<std::size_t>>(r, p3, "Number of positions").enabled.get());
    EXPECT_FALSE(of<real_row>(r, p3, "Front Left Distance").enabled.get());
    for (const char* group : {"Wides", "Centers", "Surrounds", "Backs", "Heights 1", "Heights 2", "Heights 3"}) {
        EXPECT_FALSE(of<bool_row>(r, p3, group).enabled.get()) << group;
    }
    // The centers flag is kept, so re-enabling restores the group without choosing it again.
    EXPECT_TRUE(third.centers);  // disabled, not taken away
    EXPECT_TRUE(subwoofers.enabled.get());
    EXPECT_TRUE(r.profile_speakers.at(p3)->get().empty());
    // Only p1, with its defaults, still feeds the device list: two fronts and one subwoofer.
    EXPECT_EQ(names(r.device_speakers->get()), (strings{"Front Left", "Front Right", "Subwoofer 1"}));

    of<bool_row>(r, p3, "Enabled").value.set(true);
    EXPECT_TRUE(of<bool_row>(r, p3, "Centers").enabled.get());
    EXPECT_TRUE(contains(r.device_speakers->get(), s::back_right()));
}

// Switching units converts every profile's distance, snaps it to the new grid, and changes the
// row's range and formatting.
TEST(q4_configuration_rows, a_change_of_units_converts_and_re_ranges_the_distance) {
    kvr_q4_measurement_context context(1);
    auto& c = context.configuration();
    c.units = distance_units::metric;
    entry(context, p1).front_left_distance = 200.0;
    entry(context, p2).front_left_distance = 455.0;
    auto r = context.customize();
    auto& units = general<selection_row<distance_units>>(r, "Units");
    auto& distance = of<real_row>(r, p1, "Front Left Distance");
    // The distance is stored in centimetres when metric: 200 is shown as "2.00 m", with a metric
    // maximum of 900.
    EXPECT_EQ(distance.formatter(distance.value.get()), "2.00 m");
    EXPECT_EQ(distance.descriptor.get().max, 900.0);
    int ranges = 0;
    // Counts range changes, to prove that each units change announces the new range exactly once.
    distance.descriptor.add_observer([&](const auto&) { ++ranges; });

    units.index.set(0);  // Imperial
    // 200 cm is 78.74 in; the 2-inch grid holds 78 and 80, and 78 is closer.
    EXPECT_EQ(entry(context, p1).front_left_distance, 78.0);  // 78.7 in, on the 2-inch grid
    EXPECT_EQ(distance.formatter(distance.value.get()), "6' 6\"");
    EXPECT_EQ(distance.descriptor.get().min, 0.0);
    EXPECT_EQ(distance.descriptor.get().max, 360.0);
    EXPECT_EQ(distance.descriptor.get().step, 2.0);
    // 455 cm is 179.13 in, nearest to 180 on the 2-inch grid.
    EXPECT_EQ(entry(context, p2).front_left_distance, 180.0);  // 179.1 in

    // 78 in is 198.12 cm; on the 5 cm step the nearest value is 200, so the original distance
    // comes back.
    units.index.set(1);  // Metric again: 78 in is 198.2 cm
    EXPECT_EQ(entry(context, p1).front_left_distance, 200.0);
    EXPECT_EQ(distance.descriptor.get().step, 5.0);
    EXPECT_EQ(distance.formatter(distance.value.get()), "2.00 m");
    // One range update per units change, two changes in all.
    EXPECT_EQ(ranges, 2);
}

// Each of the four kinds of profile row notifies both the profile's speaker list and the device
// list once per change.
TEST(q4_configuration_rows, every_profile_row_updates_the_speaker_lists) {
    kvr_q4_measurement_context context(3);
    entry(context, p2).enabled = true;
    auto r = context.customize();
    int own = 0;
    int device = 0;
    r.profile_speakers.at(p2)->add_observer([&](const auto&) { ++own; });
    r.device_speakers->add_observer([&](const auto&) { ++device; });
    of<text_row>(r, p2, "Name").value.set("Cinema");
    // Index 3 of the positions row maps to 8 positions, as the later check on number_of_positions
    // shows.
    of<selection_row<std::size_t>>(r, p2, "Number of positions").index.set(3);
    of<real_row>(r, p2, "Front Left Distance").value.set(300.0);
    // Index 2 of the subwoofer row gives two subwoofers, so subwoofer_2 joins both lists.
    of<selection_row<SubwoofersCount>>(r, p2, "Subwoofers").index.set(2);
    EXPECT_EQ(own, 4);
    EXPECT_EQ(device, 4);
    EXPECT_EQ(context.profile_name(p2), "Cinema");
    EXPECT_EQ(context.number_of_positions(p2), 8u);
    EXPECT_TRUE(contains(r.profile_speakers.at(p2)->get(), s::subwoofer_2()));
    EXPECT_TRUE(contains(r.device_speakers->get(), s::subwoofer_2()));
}
