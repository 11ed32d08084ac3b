/*
 * Tests the colour chosen for a curve name and the graph legend built from those colours.
 * curve_color is checked against a name table, a palette picked by a number in the name, and a
 * default. qgraph_legend is driven through add, remove and remove-all steps, and each step is
 * followed by the names and colours the legend must then show. A further test counts
 * legend_changed emissions to show that only real changes emit.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/bridge/models/message_log.h"
#include "bridge/graphs/curve_color.h"
#include "bridge/graphs/qgraph_legend.h"

using vyk3_qml_cpp::curve_color;
using vyk3_qml_cpp::qgraph_legend;

namespace {

struct color_case {
    const char* name;
    QString curve;
    QColor expected;
};

class CurveColor : public ::testing::TestWithParam<color_case> {};

TEST_P(CurveColor, FollowsTheNameTableOrTheNumberInTheName) {
    // The name is streamed on failure because the parameter name alone does not show which string
    // was coloured.
    EXPECT_EQ(curve_color(GetParam().curve), GetParam().expected) << GetParam().curve.toStdString();
}

// The expectations show the numbered colours repeating: "Curve 13" gets what "Result 2" gets, and
// "Curve 11" gets the same colour as unmatched names such as "Position x". A table entry wins over
// the number, as with "Measurement 2", and "Reference" falls to a separate default.
INSTANTIATE_TEST_SUITE_P(
    Names, CurveColor,
    ::testing::Values(color_case{"table_measurement_2", "Measurement 2", QColor("#FF4444")},
                      color_case{"result_numbered", QString("Result ") + QString::number(2), QColor(38, 56, 191)},
                      color_case{"result_alone_from_table", "Result", QColor("#BC8F8F")},
                      color_case{"curve_13_wraps", "Curve 13", QColor(38, 56, 191)},
                      color_case{"curve_11_wraps_to_0", "Curve 11", QColor(191, 83, 38)},
                      color_case{"position_not_a_number", "Position x", QColor(191, 83, 38)},
                      color_case{"case_sensitive", "front left", QColor(191, 83, 38)},
                      color_case{"unknown_words_entry_0", "Subwoofer 3 Target", QColor(191, 83, 38)},
                      color_case{"leading_number", "48 Hz", QColor(104, 191, 38)},
                      color_case{"sampling_rate", "44.1 kHz", QColor("#22FFFF")},
                      color_case{"woofer", "Left Woofer", QColor("#A52A2A")},
                      color_case{"no_number_after_prefix_default", "Reference", QColor(4, 114, 232)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurveColorDiagnostics, APrefixWithoutNumberIsReported) {
    message_log log;
    // A name made of the prefix with no number after it logs one error; the colour returned is not
    // checked here.
    curve_color("Curve");
    EXPECT_EQ(log.count("Error: unable to get index for color"), 1);
}

// Each step acts on the legend and states what it then shows.
struct legend_step {
    // Selects which legend call the step makes; curve and display are its arguments, and names and
    // colours are what the legend must hold afterwards.
    enum { add, remove, remove_all } op;
    QString curve;
    QString display;
    QStringList names;
    QStringList colors;
};

struct legend_case {
    const char* name;
    std::vector<legend_step> steps;
};

class Legend : public ::testing::TestWithParam<legend_case> {};

TEST_P(Legend, ShowsOneEntryPerShownNameInTheCurvesColour) {
    qgraph_legend legend;
    for (const legend_step& s : GetParam().steps) {
        if (s.op == legend_step::add) legend.add_entry(s.curve, s.display);
        if (s.op == legend_step::remove) legend.remove_entry(s.curve);
        if (s.op == legend_step::remove_all) legend.removeAll();
        // Every step is checked, so a wrong intermediate state fails even when the final one is
        // right.
        EXPECT_EQ(legend.names(), s.names);
        EXPECT_EQ(legend.colors(), s.colors);
    }
}

// Colours come back as lower-case hex strings. Entries show the display name but are removed by
// curve name, and two curves sharing the display name "Subwoofer" give a single entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, Legend,
    ::testing::Values(
        legend_case{"same_curve_twice",
                    {{legend_step::add, "Front Left", "", {"Front Left"}, {"#0000ff"}},
                     {legend_step::add, "Front Left", "", {"Front Left"}, {"#0000ff"}}}},
        legend_case{"translated_name_removed_by_curve_name",
                    {{legend_step::add, "Front Left", "Avant gauche", {"Avant gauche"}, {"#0000ff"}},
                     {legend_step::add, "Center", "", {"Avant gauche", "Center"}, {"#0000ff", "#008000"}},
                     {legend_step::remove, "Front Left", "", {"Center"}, {"#008000"}}}},
        legend_case{"shared_display_name_one_entry",
                    {{legend_step::add, "Subwoofer 1", "Subwoofer", {"Subwoofer"}, {"#a52a2a"}},
                     {legend_step::add, "Subwoofer 2", "Subwoofer", {"Subwoofer"}, {"#a52a2a"}}}},
        legend_case{"unknown_curve_removes_nothing",
                    {{legend_step::add, "Center", "", {"Center"}, {"#008000"}},
                     {legend_step::remove, "Back Left", "", {"Center"}, {"#008000"}}}},
        legend_case{"remove_all_then_add_again",
                    {{legend_step::add, "Center", "", {"Center"}, {"#008000"}},
                     {legend_step::remove_all, "", "", {}, {}},
                     {legend_step::add, "Center", "", {"Center"}, {"#008000"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LegendSignal, OnlyRealChangesNotify) {
    qgraph_legend legend;
    QSignalSpy spy(&legend, &qgraph_legend::legend_changed);
    legend.add_entry("Center", "");
    legend.add_entry("Center", "");
    legend.remove_entry("Front Left");
    legend.remove_entry("Center");
    // Four calls but two changes: adding Center a second time and removing a curve that was never
    // added emit nothing.
    EXPECT_EQ(spy.count(), 2);
}

}  // namespace
