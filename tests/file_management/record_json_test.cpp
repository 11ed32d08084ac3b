/*
 * Tests for the JSON records: exact output and round trips, the clamping and snapping done on
 * reading, older record forms, failure on missing, mistyped or misfitting members, and levels and
 * phase filters. Written objects come out with keys in sorted order, since nlohmann::json keeps
 * object members in a sorted map. Maps keyed by speaker combinations are written as arrays of
 * {"key","value"} objects whose keys are display names such as "Fronts".
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "file_management/record_json.h"

using namespace vyk;
using json = nlohmann::json;

namespace {

// Builds a customization whose room curve has the six given values and whose combination maps are
// left empty.
customization_info with_room_curve(freq_t bass_f, double bass_l, freq_t gain_f, double gain_l, freq_t tilt_f,
                                   double tilt_l) {
    customization_info c;
    c.room_curve.deep_bass_boost_fmid = bass_f;
    c.room_curve.deep_bass_boost_level = bass_l;
    c.room_curve.room_gain_f_mid = gain_f;
    c.room_curve.room_gain_level = gain_l;
    c.room_curve.high_freq_tilt_freq = tilt_f;
    c.room_curve.high_freq_tilt_level = tilt_l;
    return c;
}

}  // namespace

TEST(record_json, customization_round_trip_is_byte_exact) {
    // Every value here already lies on the grid that reading snaps to, so the round trip can
    // compare equal.
    auto c = with_room_curve(45, 1.5, 210, 0.25, 150, -3.125);
    c.speaker_combination_infos.insert_or_assign(speaker_combinations::fronts(),
                                                 {80, speaker_info_t::order_t{2}, 0.71, 8000});
    c.subwoofer_combination_infos.insert_or_assign(speaker_combinations::subwoofers(),
                                                   {120, subwoofer_info_t::order_t{4}, 20, 25});
    const json j = write_customization_info(c);
    EXPECT_EQ(j.dump(),
              R"({"room_curve":{"deep_bass_boost_fmid":45,"deep_bass_boost_level":1.5,"high_freq_tilt_freq":150,)"
              R"("high_freq_tilt_level":-3.125,"room_gain_f_mid":210,"room_gain_level":0.25},)"
              R"("speaker_combination_infos":[{"key":"Fronts","value":{"fx":80,"high_pass_order_ordinal":2,)"
              R"("low_pass_q":0.71,"max_eq_fs":8000}}],"subwoofer_combination_infos":[{"key":"Subwoofers",)"
              R"("value":{"fx":120,"high_pass_freq":20,"high_pass_order_ordinal":4,"min_eq_freq":25}}]})");
    // Equality depends on the write keeping every field: a member dropped or renamed fails here as
    // well as in the dump above.
    EXPECT_EQ(read_customization_info(j), c);
}

// Out-of-range or off-grid values pass through write then read. In the first row, 83 Hz becomes
// 80, level 6.1 becomes 6, -1 becomes 0, 10020 becomes 10000, and -12.5 becomes -12.
TEST(record_json, room_curve_is_clamped_and_snapped_on_reading) {
    struct row {
        customization_info in;
        customization_info out;
    };
    for (const auto& r : {
             // In the second row, 47 becomes 45 and 0.3 becomes 0.25. In the third, 12 rises to
             // 20, 301 drops to 300 and 2.3 to 2.25, while 0 and -3.125 stay as they are.
             row{with_room_curve(83, 6.1, 205, -1, 10020, -12.5), with_room_curve(80, 6, 200, 0, 10000, -12)},
             row{with_room_curve(47, 0.3, 150, 6, 120, -11.9), with_room_curve(45, 0.25, 150, 6, 100, -12)},
             row{with_room_curve(12, 0, 301, 2.3, 0, -3.125), with_room_curve(20, 0, 300, 2.25, 0, -3.125)},
         }) {
        EXPECT_EQ(read_customization_info(write_customization_info(r.in)), r.out);
    }
}

TEST(record_json, older_customization_forms) {
    // In an older form, a top-level room_gain of 2.3 reads as room_gain_level 2.25, and the curve
    // comes out as 50, 0, 200, 2.25, 100, 0, with the deep_bass_boost_fmid of 70 not kept.
    const auto older = read_customization_info(json::parse(
        R"({"room_gain":2.3,"room_curve":{"deep_bass_boost_fmid":70},"speaker_combination_infos":[],"subwoofer_combination_infos":[]})"));
    EXPECT_EQ(older, with_room_curve(50, 0, 200, 2.25, 100, 0));

    // The top-level max_eq_fs_value 8000 is expected on both speakers, even where Centers gives
    // its own 3000. Frequencies may be wrapped as {"underlying_value":...}, an ordinal may be
    // written 2.0, and the key "Subwoofer 1 " with its trailing space maps to subwoofer_1.
    const auto with_max = read_customization_info(json::parse(R"({"room_gain":0,"max_eq_fs_value":{"underlying_value":8000},
        "speaker_combination_infos":[{"key":"Fronts","value":{"fx":80,"high_pass_order_ordinal":2.0,"low_pass_q":1}},
                                     {"key":"Centers","value":{"fx":{"underlying_value":90},"high_pass_order_ordinal":1,"low_pass_q":1,"max_eq_fs":3000}}],
        "subwoofer_combination_infos":[{"key":"Subwoofer 1 ","value":{"fx":100,"high_pass_freq":15,"high_pass_order_ordinal":0,"min_eq_freq":10}}]})"));
    ASSERT_EQ(with_max.speaker_combination_infos.size(), 2u);
    EXPECT_EQ(with_max.speaker_combination_infos.at(speaker_combinations::fronts()).max_eq_fs, 8000u);
    EXPECT_EQ(with_max.speaker_combination_infos.at(speaker_combinations::centers()).max_eq_fs, 8000u);
    EXPECT_EQ(with_max.speaker_combination_infos.at(speaker_combinations::centers()).fx, 90u);
    EXPECT_EQ(with_max.subwoofer_combination_infos.at(speaker_combinations::subwoofer_1()).min_eq_freq, 10u);

    // A speaker record read alone without max_eq_fs gets 5000.
    const auto defaulted = read_speaker_info(json::parse(R"({"fx":80,"high_pass_order_ordinal":3,"low_pass_q":0.5})"));
    EXPECT_EQ(defaulted.max_eq_fs, 5000u);
}

TEST(record_json, missing_and_mistyped_members_fail) {
    try {
        read_subwoofer_info(json::parse(R"({"fx":1,"high_pass_freq":2,"high_pass_order_ordinal":0})"));
        FAIL();
    } catch (const json::out_of_range& e) {
        // Id 403 is nlohmann's out_of_range error for a missing object key; its message names the
        // key.
        EXPECT_EQ(e.id, 403);
        EXPECT_NE(std::string(e.what()).find("key 'min_eq_freq' not found"), std::string::npos);
    }
    // A boolean ordinal and a string offset are both rejected as type errors rather than
    // converted.
    EXPECT_THROW(read_speaker_info(json::parse(R"({"fx":80,"high_pass_order_ordinal":true,"low_pass_q":1})")),
                 json::type_error);
    EXPECT_THROW(read_level(json::parse(R"({"db_offset":"1","db_spl":2})")), json::type_error);
    // A speaker name that no speaker matches raises the serializer's own lookup_error.
    EXPECT_THROW(read_levels(json::parse(R"({"reference_level":{"db_offset":0,"db_spl":0},
        "speaker_level":[{"key":"Nobody","value":{"db_offset":0,"db_spl":0}}]})")),
                 target_profile_serializer::lookup_error);
}

TEST(record_json, levels_and_phase_filters) {
    levels_t levels;
    levels.reference_level = {75.0, -1.5};
    levels.speaker_level.insert_or_assign(speakers::center(), {74.25, 0.5});
    const json j = write_levels(levels);
    // 75.0 is stored as a double, so the dump keeps its ".0".
    EXPECT_EQ(j.dump(), R"({"reference_level":{"db_offset":-1.5,"db_spl":75.0},)"
                        R"("speaker_level":[{"key":"Center","value":{"db_offset":0.5,"db_spl":74.25}}]})");
    EXPECT_EQ(read_levels(j), levels);

    EXPECT_EQ(write_phase_filter({80, 90.0}).dump(), R"({"freq":80,"phase":90.0})");
    EXPECT_EQ(read_phase_filter(json::parse(R"({"freq":{"underlying_value":80},"phase":90})")),
              (basic_phase_filter{80, 90.0}));
}

TEST(record_json, numbers_that_do_not_fit_their_field_fail_the_read) {
    // Misfits for unsigned 32-bit frequencies: negative values, fractions, 2^32 and above, and
    // huge doubles.
    const std::vector<json> frequency_misfits{-1.5, 5000000000, -5, 4294967296, 1e300, 2.5};
    // Order misfits lack -5, because the order is signed and -5 reads, as the last check shows.
    const std::vector<json> order_misfits{-1.5, 5000000000, 4294967296, 1e300, 2.5};
    // The parser refuses 1e400 itself; an infinity can only come from memory.
    const std::vector<json> double_misfits{std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity()};
    const json speaker = json::parse(R"({"fx":80,"high_pass_order_ordinal":2,"low_pass_q":0.71,"max_eq_fs":8000})");
    const json subwoofer =
        json::parse(R"({"fx":120,"high_pass_freq":20,"high_pass_order_ordinal":4,"min_eq_freq":25})");
    json customization = write_customization_info(with_room_curve(45, 1.5, 210, 0.25, 150, -3.125));
    // Added so that the "/max_eq_fs_value" pointer below names an existing member to replace.
    customization["max_eq_fs_value"] = 6000;
    const json phase = json::parse(R"({"freq":80,"phase":90.0})");
    const json level = json::parse(R"({"db_offset":0.5,"db_spl":74.25})");

    struct row {
        // The references point at the records and misfit lists above, which outlive the loop.
        const json& record;
        const char* pointer;
        std::function<void(const json&)> read;
        const std::vector<json>& misfits;
    };
    const row rows[] = {
        {speaker, "/fx", read_speaker_info, frequency_misfits},
        {speaker, "/max_eq_fs", read_speaker_info, frequency_misfits},
        {speaker, "/high_pass_order_ordinal", read_speaker_info, order_misfits},
        {speaker, "/low_pass_q", read_speaker_info, double_misfits},
        {subwoofer, "/fx", read_subwoofer_info, frequency_misfits},
        {subwoofer, "/high_pass_freq", read_subwoofer_info, frequency_misfits},
        {subwoofer, "/min_eq_freq", read_subwoofer_info, frequency_misfits},
        {subwoofer, "/high_pass_order_ordinal", read_subwoofer_info, order_misfits},
        {customization, "/room_curve/deep_bass_boost_fmid", read_customization_info, frequency_misfits},
        {customization, "/room_curve/room_gain_f_mid", read_customization_info, frequency_misfits},
        {customization, "/room_curve/high_freq_tilt_freq", read_customization_info, frequency_misfits},
        {customization, "/room_curve/room_gain_level", read_customization_info, double_misfits},
        {customization, "/max_eq_fs_value", read_customization_info, frequency_misfits},
        {phase, "/freq", read_phase_filter, frequency_misfits},
        {phase, "/phase", read_phase_filter, double_misfits},
        {level, "/db_spl", read_level, double_misfits},
    };
    for (const auto& r : rows) {
        // The untouched record must read, so any later throw comes from the one member replaced.
        EXPECT_NO_THROW(r.read(r.record)) << r.pointer;
        for (const json& misfit : r.misfits) {
            // A fresh copy for each misfit keeps every replacement tested alone.
            json bad = r.record;
            // Assigning through a JSON pointer replaces the member in place, nested ones such as
            // /room_curve/room_gain_f_mid included.
            bad[json::json_pointer(r.pointer)] = misfit;
            EXPECT_ANY_THROW(r.read(bad)) << r.pointer << " = " << misfit;
        }
    }

    // The ends of the ranges still read.
    const auto edges = read_speaker_info(
        json::parse(R"({"fx":4294967295,"high_pass_order_ordinal":-2147483648,"low_pass_q":-5,"max_eq_fs":0.0})"));
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit an int
    // before negation.
    EXPECT_EQ(edges, (speaker_info_t{4294967295u, speaker_info_t::order_t{-2147483647 - 1}, -5.0, 0}));
    EXPECT_EQ(read_subwoofer_info(json::parse(R"({"fx":1,"high_pass_freq":2,"high_pass_order_ordinal":-5,"min_eq_freq":3})"))
                  .high_pass_order_ordinal,
              subwoofer_info_t::order_t{-5});
}
