// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/project_steps_fixture.h"
#include "model/measurement_position.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QtCharts/QCategoryAxis>

#include "app/bridge/graphs/fake_chart_view.h"
#include "bridge/rows/property_rows.h"
#include "bridge/strings/string_helper.h"
#include "bridge/windows/qwindow_curve_viewer.h"

// The curve viewer over a tiny calculated project: the front pair and a
// subwoofer at two positions.
namespace vyk3_qml_cpp {
namespace {

using namespace project_steps_fixture;

// Row indexes of the viewer.
constexpr int profile_row = 0;
constexpr int speaker_row = 1;
constexpr int all_positions_row = 2;
constexpr int combined_row = 3;
// The viewer opens with nine rows, 0 to 8; rows 4 to 7 are not touched by these tests.
constexpr int adjustment_row = 8;

// Measures under p1 with the three speakers, applies the speaker profiles, prepares targets and
// levels, and then makes p1 current, so the viewer opens on a calculated project.
struct calculated_project {
    calculated_project()
        : record(measured_project(env, {{p1(), {s::front_left(), s::front_right(), s::subwoofer()}, 2}})) {
        record.apply_speaker_profiles(env.args(record), record.speaker_mapping);
        record.prepare_targets_and_levels(env.args(record), p1(), 7);
        record.current_profile = p1();
        // The device lists the measured speakers first.
        env.parameters.speakers = {s::front_left(), s::front_right(), s::subwoofer()};
    }
    environment env;
    vyk::file record;
};

class curve_viewer : public ::testing::Test {
protected:
    // Shuts the context down in the destructor body, before any member is destroyed, so the
    // viewer, view and axes still exist while it does.
    ~curve_viewer() override { gui.shutdown(); }

    // Must run before anything can be drawn. The y axis carries levels from 40 to 90, and eq the
    // secondary range from -10 to 40.
    void set_up_view() {
        view.eq_axis = &eq;
        y.setRange(40, 90);
        eq.setRange(-10, 40);
        viewer.graph()->setup(&view, &x, &y, &eq);
    }
    // The series the graph holds now, by name.
    QStringList series() {
        // Queued updates run first, so the list shows what the graph holds after the last change.
        QCoreApplication::processEvents();
        QStringList names;
        for (QObject* child : view.children()) {
            if (auto* line = qobject_cast<QtCharts::QLineSeries*>(child)) names.append(line->name());
        }
        // Sorted, so comparisons do not depend on the order in which series were created.
        names.sort();
        return names;
    }
    QPropertyInterfaceBase* row(int i) { return viewer.rows()->rows()[static_cast<std::size_t>(i)]; }
    // The row at i must be a bool row; set_value goes through the row, which is how the viewer's
    // settings change.
    void toggle(int i, bool on) { qobject_cast<QPIBoolType*>(row(i))->set_value(on); }

    context gui;
    calculated_project project;
    qprompt prompt;
    qwindow_curve_viewer viewer{&prompt};
    fake_chart_view view;
    QtCharts::QCategoryAxis x;
    QtCharts::QCategoryAxis y;
    QtCharts::QCategoryAxis eq;
};

// In sorted order, to match series().
const QStringList default_curves = {"Bass Managed Measurement", "Measurement", "Result", "Target"};

TEST_F(curve_viewer, an_opening_before_the_graph_is_set_up_plots_once_when_it_becomes_valid) {
    ASSERT_TRUE(viewer.open(&project.record, project.env.pool, gui));
    EXPECT_TRUE(viewer.shown());
    // Opening alone builds the rows and picks the first profile and speaker, although nothing is
    // drawn until the view is set up.
    EXPECT_EQ(viewer.rows()->count(), 9);
    EXPECT_EQ(viewer.settings().profile, p1());
    EXPECT_EQ(viewer.settings().speaker, s::front_left());
    set_up_view();
    EXPECT_EQ(series(), default_curves);
    const int created = view.calls.filter("createSeries").size();
    // Turning validity off and on must not plot again, since the update pending from the opening
    // has already run.
    viewer.graph()->set_valid(false);
    viewer.graph()->set_valid(true);
    series();
    EXPECT_EQ(view.calls.filter("createSeries").size(), created) << "the pending update ran only once";
    const auto& reference = project.record.levels.at(p1()).reference_level;
    // The top of the level axis is the reference level plus offset, in tenths, plus 1.5, rounded
    // and times ten. 75 dB gives 7.5 + 1.5 = 9, so 90; 86 dB gives 10.1, so 100.
    EXPECT_EQ(y.max(), 10.0 * std::lround((reference.db_spl + reference.db_offset) * 0.1 + 1.5));
}

TEST_F(curve_viewer, an_opening_on_a_valid_graph_plots_at_once_and_turns_the_projects_curves_into_db) {
    set_up_view();
    ASSERT_TRUE(viewer.open(&project.record, project.env.pool, gui));
    EXPECT_EQ(series(), default_curves);
    // The legend keeps the plotting order, unlike the sorted series list.
    EXPECT_EQ(viewer.legend()->names(), (QStringList{"Measurement", "Bass Managed Measurement", "Target", "Result"}));
    // Opening leaves every measurement and every p1 filter response in polar dB form.
    for (const auto& [profile, by_speaker] : project.record.measurements) {
        for (const auto& [spkr, positions] : by_speaker) {
            for (const auto& [position, curve] : positions) EXPECT_EQ(curve.m_cvData.format, vyk::cv_polar_db);
        }
    }
    for (const auto& [spkr, curve] : project.record.filter_response_curves.at(p1())) {
        EXPECT_EQ(curve.m_cvData.format, vyk::cv_polar_db);
    }
}

TEST_F(curve_viewer, switches_add_and_remove_their_series_and_legend_entries) {
    set_up_view();
    ASSERT_TRUE(viewer.open(&project.record, project.env.pool, gui));
    // Position names are converted with their explicit size rather than relying on a terminating
    // null.
    const QString first = QString::fromUtf8(pos(1)->name().data(), static_cast<int>(pos(1)->name().size()));
    const QString second = QString::fromUtf8(pos(2)->name().data(), static_cast<int>(pos(2)->name().size()));

    toggle(all_positions_row, true);
    EXPECT_TRUE(series().contains(first));
    EXPECT_TRUE(series().contains(second));
    // Series are named by the raw position name, and legend entries by
    // string_helper::position_name.
    EXPECT_TRUE(viewer.legend()->names().contains(string_helper::position_name(*pos(1))));
    toggle(combined_row, true);
    toggle(adjustment_row, true);
    EXPECT_TRUE(series().contains("Combined Measurement"));
    EXPECT_TRUE(series().contains("EQ Curve"));
    // fake_chart_view logs each added series with the name of its axis, which closes this entry.
    EXPECT_FALSE(view.calls.filter(",EQ Curve,eq)").isEmpty()) << "on the secondary axis";
    // Eight legend entries: the four default curves, two positions, the combined measurement and
    // the EQ curve.
    EXPECT_EQ(viewer.legend()->names().size(), 8);

    toggle(all_positions_row, false);
    toggle(adjustment_row, false);
    EXPECT_FALSE(series().contains(first));
    EXPECT_FALSE(series().contains(second));
    EXPECT_FALSE(viewer.legend()->names().contains(string_helper::position_name(*pos(1))));
    EXPECT_FALSE(viewer.legend()->names().contains("EQ Curve"));
    // The combined measurement stays, as its switch was left on.
    EXPECT_EQ(series(), (QStringList{"Bass Managed Measurement", "Combined Measurement", "Measurement", "Result",
                                     "Target"}));
}

TEST_F(curve_viewer, a_selection_without_curves_removes_them_and_the_way_back_restores_them) {
    set_up_view();
    ASSERT_TRUE(viewer.open(&project.record, project.env.pool, gui));
    toggle(all_positions_row, true);
    auto* profiles = qobject_cast<QPIStringListSelector*>(row(profile_row));
    profiles->set_index(2);  // the third profile was never measured
    EXPECT_EQ(viewer.settings().profile, p3());
    // With no curves for p3, both the graph and the legend are emptied rather than left showing
    // p1.
    EXPECT_TRUE(series().isEmpty());
    EXPECT_TRUE(viewer.legend()->names().isEmpty());
    profiles->set_index(0);
    // Six: the four defaults and the two positions, since show all positions is still on.
    EXPECT_EQ(series().size(), 6);
    qobject_cast<QPIStringListSelector*>(row(speaker_row))->set_index(2);
    EXPECT_EQ(viewer.settings().speaker, s::subwoofer());
    // The subwoofer has curves at both positions too, so the count stays six.
    EXPECT_EQ(series().size(), 6);
}

TEST_F(curve_viewer, hide_restores_the_defaults_for_the_next_opening) {
    set_up_view();
    ASSERT_TRUE(viewer.open(&project.record, project.env.pool, gui));
    toggle(all_positions_row, true);
    toggle(combined_row, true);
    toggle(adjustment_row, true);
    int announced = 0;
    QObject::connect(&viewer, &qwindow_curve_viewer::shown_changed, [&] { ++announced; });
    // hide announces once and drops the rows, the settings model's rows, the project, the profiles
    // and every plotted series.
    viewer.hide();
    EXPECT_FALSE(viewer.shown());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(viewer.rows(), nullptr);
    EXPECT_EQ(viewer.curve_viewer_settings_model()->rowCount(), 0);
    EXPECT_EQ(viewer.settings().project, nullptr);
    EXPECT_TRUE(viewer.settings().profiles.empty());
    EXPECT_TRUE(series().isEmpty());

    // The reopening starts from defaults, with the three switches off and level adjusted on,
    // whatever was set before hide.
    ASSERT_TRUE(viewer.open(&project.record, project.env.pool, gui));
    EXPECT_FALSE(viewer.settings().show_all_positions);
    EXPECT_FALSE(viewer.settings().show_combined);
    EXPECT_FALSE(viewer.settings().show_adjustment);
    EXPECT_TRUE(viewer.settings().show_level_adjusted);
    EXPECT_EQ(series(), default_curves);
}

TEST_F(curve_viewer, a_device_without_speaker_profiles_or_speakers_does_not_open) {
    // Case 0 empties the device's speaker profiles and case 1 its speakers; either one makes open
    // refuse.
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        // A fresh project per case, so one case's removal does not carry into the next.
        calculated_project other;
        if (which == 0) other.env.parameters.speaker_profiles.clear();
        if (which == 1) other.env.parameters.speakers.clear();
        EXPECT_FALSE(viewer.open(&other.record, other.env.pool, gui));
        EXPECT_FALSE(viewer.shown());
        EXPECT_EQ(viewer.rows(), nullptr);
    }
}

}  // namespace
}  // namespace vyk3_qml_cpp
