// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "device/profile_catalog.h"
#include "file_management/processor_project.h"
#include "file_management/project_steps_fixture.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "waiting.h"

#include "bridge/rows/property_rows.h"
#include "bridge/screens/qlevels_screen.h"
#include "app/bridge/screens/work_state.h"

// The levels step over a tiny measured project: the front pair and a
// subwoofer at two positions, with measured delays.
namespace vyk3_qml_cpp {
namespace {

using namespace project_steps_fixture;
using testing::ws;

using vyk::testing::within_time;

// The open project has p1 measured with three speakers. enter() moves the back end into the LEVELS
// step for p1, and the screen then builds its cards from that project.
class levels_step : public ::testing::Test {
protected:
    void SetUp() override {
        env.parameters.speakers = {s::front_left(), s::front_right(), s::subwoofer()};
        vyk::file record = measured_project(env, {{p1(), {s::front_left(), s::front_right(), s::subwoofer()}, 2}});
        // The speaker profiles are applied to the record's own mapping before the record is moved
        // into the back end.
        record.apply_speaker_profiles(env.args(record), record.speaker_mapping);
        *be.open_file = std::move(record);
        // Entering and storing both use the current profile; one test later swaps it to p2 to make
        // the store fail.
        be.open_file->current_profile = p1();
    }
    vyk::file& project() { return *be.open_file; }
    // The ASSERTs only return from this helper, so a test that calls it goes on even after a
    // failure here.
    void enter() {
        be.set_current_run_vyk_state(RUN_VYK_STATE::LEVELS, p1());
        ASSERT_EQ(be.run_vyk_state, RUN_VYK_STATE::LEVELS);
        ASSERT_NE(screen.cards(), nullptr);
        ASSERT_EQ(screen.cards()->count(), 4);
    }
    // Entering sets the progress to customizing_levels and a store moves it to
    // customizing_targets, so this value tells a stored step from one only entered.
    bool stored_since_entering() {
        return project().profile_progress.at(p1()) == vyk::progress_t::customizing_targets;
    }
    // Row 0 of the first card takes the reference offset in dB, as the continue test reads it
    // back. Row 1 is the unit selector.
    QPropertyInterfaceBase* wide_row(int i) { return screen.cards()->rows()[0]->rows().rows()[i]; }

    environment env;
    back_end_base be;
    // Built after be, from be's own prompt.
    qlevels_screen screen{be, be.prompt.get()};
};

TEST_F(levels_step, entering_prepares_the_levels_and_leaving_unchanged_stores_nothing) {
    enter();
    EXPECT_EQ(project().profile_progress.at(p1()), vyk::progress_t::customizing_levels);
    EXPECT_EQ(screen.edited_levels(), project().levels.at(p1()));
    EXPECT_EQ(screen.edited_distances().size(), 3u);
    // Without an edit the jump happens at once and the cards are dropped.
    be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::DISCOVERY);
    EXPECT_EQ(screen.cards(), nullptr);
    // Any queued store would run here, so a progress still at customizing_levels proves nothing
    // was stored.
    QCoreApplication::processEvents();
    EXPECT_FALSE(stored_since_entering());
}

TEST_F(levels_step, a_unit_only_change_counts_as_a_change_and_is_stored_before_leaving) {
    enter();
    ASSERT_EQ(project().distance_units, vyk::distance_units::metric);
    // The project starts metric, and index 0 gives imperial, as the last check shows.
    qobject_cast<QPIStringListSelector*>(wide_row(1))->set_index(0);
    be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::LEVELS) << "the jump waits for the store";
    // within_time polls until the store has finished and the held jump has gone through.
    ASSERT_TRUE(within_time([&] { return be.run_vyk_state == RUN_VYK_STATE::DISCOVERY; }));
    EXPECT_TRUE(stored_since_entering());
    EXPECT_EQ(project().distance_units, vyk::distance_units::imperial);
}

TEST_F(levels_step, continue_balances_the_measured_curves_by_the_edited_levels) {
    enter();
    // An offset of 1.5 must come back in the stored reference level. The balancing must also yield
    // one balanced curve for each measured curve of p1.
    wide_row(0)->setProperty("value", 1.5);
    screen.continue_button()->invoke_action();
    ASSERT_TRUE(within_time([&] { return stored_since_entering(); }));
    EXPECT_EQ(project().levels.at(p1()).reference_level.db_offset, 1.5);
    EXPECT_EQ(project().balanced_curves.at(p1()).size(), project().profile_curves.at(p1()).size());
}

TEST_F(levels_step, a_store_that_fails_is_reported_and_the_step_stays_paused_without_the_jump) {
    enter();
    wide_row(0)->setProperty("value", 1.5);
    // The second profile has no measured curves: storing levels for it fails.
    project().current_profile = p2();
    // The jump asks for a store for p2, which fails because p2 has no curves.
    be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    ASSERT_TRUE(within_time([&] { return be.prompt->active(); }));
    // Any jump still pending would run here, so LEVELS staying shows that it was dropped.
    QCoreApplication::processEvents();
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::LEVELS) << "the jump is dropped";
    EXPECT_EQ(screen.state(), ws::paused);
    EXPECT_FALSE(screen.busy());
}

TEST_F(levels_step, a_step_that_can_not_be_prepared_is_reported_and_can_be_left) {
    // p3 cannot be prepared, so the step reports this and pauses. Leaving it afterwards needs no
    // store and switches at once.
    be.set_current_run_vyk_state(RUN_VYK_STATE::LEVELS, p3());
    EXPECT_TRUE(be.prompt->active());
    EXPECT_EQ(screen.state(), ws::paused);
    be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::DISCOVERY);
}

// Every row of the step as "label: value", card by card.
std::vector<std::string> shown_rows(qlevels_screen& screen) {
    std::vector<std::string> out;
    for (auto* card : screen.cards()->rows()) {
        for (QPropertyInterfaceBase* row : card->rows().rows()) {
            QString value;
            // Static text rows show their value text.
            if (const auto* text = qobject_cast<QPIStaticTextWithValue*>(row)) value = text->value();
            // List rows show the entry at their index. QList::value gives an empty string for an
            // index out of range, which then falls to the next line.
            if (const auto* list = qobject_cast<QPIStringListBase*>(row)) value = list->values().value(list->index());
            // Any other row falls back to its "value" property.
            if (value.isEmpty()) value = row->property("value").toString();
            out.push_back((row->label() + QStringLiteral(": ") + value).toStdString());
        }
    }
    return out;
}

// A project measured in metres, saved and opened again as the program does
// both: the step shows the unit and the distances it showed before the save.
TEST(levels_step_after_opening, shows_the_units_and_distances_the_project_had_before_the_save) {
    // Static, so the installed catalog lives for the rest of the run.
    static const vyk::profile_catalog catalog{{&processor_project::processor()}, {}, {}};
    vyk::install_profile_catalog(catalog);
    processor_project::projects projects;
    // The process id keeps test processes that run at once from sharing a folder. The folder is
    // removed as soon as the opened copy is in memory.
    const auto folder = std::filesystem::temp_directory_path() / ("vyk_levels_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    vyk::file before = projects.saved_project(vyk::progress_t::customizing_levels);
    ASSERT_TRUE(before.prepare_opened_file(projects.pool, projects.log));
    std::optional<vyk::file> opened = projects.saved_and_opened(before, folder);
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(opened.has_value());

    std::vector<std::vector<std::string>> shown;
    // Both projects go through the same enter, read and leave steps. Each is moved into its own
    // back end, so it is spent after its pass.
    for (vyk::file* project : {&before, &*opened}) {
        back_end_base be;
        qlevels_screen screen{be, be.prompt.get()};
        *be.open_file = std::move(*project);
        be.set_current_run_vyk_state(RUN_VYK_STATE::LEVELS, be.open_file->current_profile);
        ASSERT_EQ(be.run_vyk_state, RUN_VYK_STATE::LEVELS);
        ASSERT_NE(screen.cards(), nullptr);
        shown.push_back(shown_rows(screen));
        be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    }
    // The unit and distance counts are checked on the reopened project's rows. The final check
    // then compares the whole list with the rows from before the save.
    const auto& rows = shown.back();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "Units: Metric"), 1);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const std::string& r) { return r.starts_with("Distance: ") && r.ends_with(" m"); }),
              3)
        << "the fronts and the subwoofer";
    EXPECT_EQ(shown.front(), shown.back()) << "as before the save";
}

// Each case compares an edited copy and its unit with the base levels in metric.
TEST(same_levels, compares_numbers_within_the_tolerance_speakers_by_position_and_the_unit) {
    vyk::levels_t base;
    base.reference_level = {75.0, 1.0};
    base.speaker_level.insert_or_assign(s::front_left(), {74.0, 1.0});
    base.speaker_level.insert_or_assign(s::front_right(), {73.0, 2.0});
    const auto metric = vyk::distance_units::metric;
    struct row {
        const char* name;
        std::function<void(vyk::levels_t&)> change;
        vyk::distance_units units;
        bool same;
    };
    // An offset of 1e-15 counts as the same, but 1e-13 on a speaker's SPL does not, so the
    // tolerance lies between them. The same two speakers inserted in the other order count as
    // different, so speakers are matched by position.
    const row rows[] = {
        {"unchanged", [](vyk::levels_t&) {}, metric, true},
        {"below the tolerance", [](vyk::levels_t& l) { l.reference_level.db_offset += 1e-15; }, metric, true},
        {"reference offset", [](vyk::levels_t& l) { l.reference_level.db_offset += 0.5; }, metric, false},
        {"speaker spl", [](vyk::levels_t& l) { l.speaker_level.at(s::front_right()).db_spl += 1e-13; }, metric, false},
        {"order", [](vyk::levels_t& l) {
             // The same entries, rebuilt with front_right first.
             vyk::levels_t swapped;
             swapped.reference_level = l.reference_level;
             swapped.speaker_level.insert_or_assign(s::front_right(), l.speaker_level.at(s::front_right()));
             swapped.speaker_level.insert_or_assign(s::front_left(), l.speaker_level.at(s::front_left()));
             l = swapped;
         }, metric, false},
        {"one speaker fewer", [](vyk::levels_t& l) { l.speaker_level.erase_if([](const auto& e) { return e.first == s::front_right(); }); }, metric, false},
        {"unit only", [](vyk::levels_t&) {}, vyk::distance_units::imperial, false},
    };
    // Each case starts from a fresh copy of base, so no change leaks into the next case.
    for (const row& r : rows) {
        vyk::levels_t edited = base;
        r.change(edited);
        EXPECT_EQ(same_levels(edited, r.units, base, metric), r.same) << r.name;
    }
}

}  // namespace
}  // namespace vyk3_qml_cpp
