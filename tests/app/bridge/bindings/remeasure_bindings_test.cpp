// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "model/measurement_position.h"

#include <cmath>

#include <gtest/gtest.h>

#include <QtCharts/QLineSeries>

#include "bridge/bindings/remeasure_bindings.h"
#include "bridge/strings/string_helper.h"
#include "target_bindings_fixture.h"

namespace vyk3_qml_cpp {
namespace {

using namespace target_bindings_fixture;

// Binds the remeasurement cards of profile p1 over the small project. With the flag set, the front
// right's measurement at position 2 is erased first, so that position's card has no row for it.
struct bound_remeasurements {
    explicit bound_remeasurements(bool without_front_right_at_2 = false) {
        if (without_front_right_at_2) {
            project.record.measurements.at(p1()).at(s::front_right()).erase_if([](const auto& e) {
                return e.first == pos(2);
            });
        }
        args = project.args();
        result = bind_remeasurements(args, gui, &parent, project.record, p1(), legend);
        views = views_of(result.settings);
    }
    // Teardown runs in order: the views are dropped before the cards they were made for, then the
    // cards and the button are deleted, and the context is shut down last.
    ~bound_remeasurements() {
        views.clear();
        for (auto* card : result.settings) delete card;
        delete result.remeasure_button;
        gui.shutdown();
    }

    QPIBoolType* row(std::size_t card, std::size_t index) {
        return qobject_cast<QPIBoolType*>(result.settings.at(card)->rows().rows().at(index));
    }
    // Sorted so that comparisons ignore the order in which the series were created.
    QStringList shown(std::size_t card) {
        QStringList names;
        for (auto* line : views.at(card)->view.findChildren<QtCharts::QLineSeries*>()) names.append(line->name());
        names.sort();
        return names;
    }

    context gui;
    small_project project;
    QObject parent;
    qgraph_legend legend;
    vyk::calculations::calculator_base_args args{};
    remeasure_graph_settings_bind_result result;
    std::vector<std::unique_ptr<fake_view>> views;
};

// The name the graphs' lines carry: the speaker's own, untranslated.
QString untranslated_name(const vyk::speaker* spkr) { return QString::fromStdString(std::string(spkr->name())); }

// With the front right unmeasured at position 2, the second card has only front left and subwoofer
// rows. The front right's selection map then holds a single position. The legend still lists three
// speakers, one per speaker rather than per row.
TEST(remeasure_bindings, a_speaker_gets_rows_only_on_the_cards_of_the_positions_it_was_measured_at) {
    bound_remeasurements bound(true);
    ASSERT_EQ(bound.result.settings.size(), 2u);
    EXPECT_EQ(bound.result.settings[0]->rows().count(), 3);
    ASSERT_EQ(bound.result.settings[1]->rows().count(), 2);
    EXPECT_EQ(bound.row(1, 0)->label(), string_helper::speaker_name(*s::front_left()));
    EXPECT_EQ(bound.row(1, 1)->label(), string_helper::speaker_name(*s::subwoofer()));
    EXPECT_EQ(bound.result.remeasure_selection->at(s::front_right()).size(), 1u);
    EXPECT_EQ(bound.legend.names().size(), 3);
}

// processEvents runs both before and after refresh, so anything drawn through the event loop has
// landed before each check.
TEST(remeasure_bindings, refresh_draws_every_speaker_measured_at_each_position_and_sets_the_level_axis) {
    bound_remeasurements bound(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(bound.shown(0).isEmpty()) << "nothing before refresh";
    bound.result.refresh();
    QCoreApplication::processEvents();
    QStringList all{untranslated_name(s::front_left()), untranslated_name(s::front_right()),
                    untranslated_name(s::subwoofer())};
    all.sort();
    EXPECT_EQ(bound.shown(0), all);
    EXPECT_EQ(bound.shown(1), (QStringList{untranslated_name(s::front_left()), untranslated_name(s::subwoofer())}));
    const auto& reference = bound.project.record.levels.at(p1()).reference_level;
    // The axis top is ten times lround of a tenth of the reference level plus 1.5. For example, 75
    // dB with no offset gives 7.5 + 1.5 = 9, so the top is 90.
    EXPECT_EQ(bound.views[0]->y.max(), 10.0 * std::lround((reference.db_spl + reference.db_offset) * 0.1 + 1.5));
}

// Marking front left on card 0 leaves only its curve on that card, while card 1 keeps all three
// curves. Unmarking it empties card 0 rather than restoring the curves.
TEST(remeasure_bindings, the_first_switch_clears_its_card_and_later_switches_show_or_hide_one_curve) {
    bound_remeasurements bound;
    bound.result.refresh();
    QCoreApplication::processEvents();
    bound.row(0, 0)->set_value(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(bound.shown(0), QStringList{untranslated_name(s::front_left())});
    EXPECT_EQ(bound.shown(1).size(), 3) << "the other card keeps its curves";
    bound.row(0, 0)->set_value(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(bound.shown(0).isEmpty());
    // Once the only mark is cleared, no speaker/position flag in the shared selection stays set.
    for (const auto& [spkr, flags] : *bound.result.remeasure_selection) {
        for (const auto& [position, marked] : flags) EXPECT_FALSE(marked);
    }
}

TEST(remeasure_bindings, the_button_is_enabled_while_any_mark_is_set) {
    bound_remeasurements bound;
    qbutton& button = *bound.result.remeasure_button;
    EXPECT_FALSE(button.enabled());
    bound.row(0, 0)->set_value(true);
    EXPECT_TRUE(button.enabled());
    bound.row(1, 1)->set_value(true);
    bound.row(0, 0)->set_value(false);
    EXPECT_TRUE(button.enabled());
    EXPECT_TRUE(bound.result.remeasure_selection->at(s::front_right()).at(pos(2)));
    bound.row(1, 1)->set_value(false);
    EXPECT_FALSE(button.enabled());
}

}  // namespace
}  // namespace vyk3_qml_cpp
