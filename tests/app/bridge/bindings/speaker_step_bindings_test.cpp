// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "model/speaker.h"
#include "model/speaker_combination.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QtCharts/QLineSeries>

#include "bridge/bindings/enable_bindings.h"
#include "bridge/bindings/profile_bindings.h"
#include "bridge/strings/string_helper.h"
#include "target_bindings_fixture.h"

namespace vyk3_qml_cpp {
namespace {

using namespace target_bindings_fixture;
namespace c = vyk::speaker_combinations;
using id = qt_3d_room::speaker_id;

// Two measured profiles: the first with a subwoofer, the second without.
struct two_profiles {
    // Builds a measured project with two profiles: p1 with fronts and subwoofer, p2 with fronts
    // only. The speaker profiles are then applied through args built from this same record and its
    // own mapping, and p1 is made current.
    two_profiles()
        : record(measured_project(env, {{p1(), {s::front_left(), s::front_right(), s::subwoofer()}, 1},
                                        {p2(), {s::front_left(), s::front_right()}, 1}})) {
        record.apply_speaker_profiles(env.args(record), record.speaker_mapping);
        record.current_profile = p1();
    }
    vyk::calculations::calculator_base_args args() { return env.args(record); }

    environment env;
    vyk::file record;
};

// Names of the series drawn in a view, sorted so that drawing order does not matter.
QStringList shown(fake_view& view) {
    QStringList names;
    for (auto* line : view.view.findChildren<QtCharts::QLineSeries*>()) names.append(line->name());
    names.sort();
    return names;
}

QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

// Series carry the speaker's own name, while rows and the legend use string_helper's display name.
QString internal(const vyk::speaker* spkr) { return QString::fromStdString(std::string(spkr->name())); }

// --- speaker profiles ----------------------------------------------------------

struct bound_profiles {
    // The binding edits a copy of the project's mapping, so tests can check that the project keeps
    // its own. The optional flag switches p1 off in that copy before binding.
    explicit bound_profiles(bool first_disabled = false) {
        mapping = project.record.speaker_mapping;
        if (first_disabled) mapping.profile_enables.insert_or_assign(p1(), false);
        result = bind_profile_mappings(project.args(), gui, &parent, project.record, project.record.combined_curves,
                                       mapping, legend);
        views = views_of(result.settings);
    }
    ~bound_profiles() {
        views.clear();
        for (auto* card : result.settings) delete card;
        gui.shutdown();
    }
    // Cards follow the iteration order of profile_enables, so a profile's card index is its
    // position there. An unknown profile yields the size, and the at() calls then throw.
    std::size_t card_of(const vyk::speaker_profile* profile) const {
        std::size_t i = 0;
        for (const auto& entry : mapping.profile_enables) {
            if (entry.first == profile) return i;
            ++i;
        }
        return i;
    }
    QPropertyInterfaceBase* row(const vyk::speaker_profile* profile, std::size_t index) {
        return result.settings.at(card_of(profile))->rows().rows().at(index);
    }
    fake_view& view(const vyk::speaker_profile* profile) { return *views.at(card_of(profile)); }

    context gui;
    two_profiles project;
    QObject parent;
    vyk::speaker_mapping mapping;
    qgraph_legend legend;
    graph_settings_bind_result result;
    std::vector<std::unique_ptr<fake_view>> views;
};

const QStringList front_pair{internal(s::front_left()), internal(s::front_right())};
const QStringList with_subwoofer{internal(s::front_left()), internal(s::front_right()), internal(s::subwoofer())};

// Titles come from the project's stored names. The rows and menu items must appear in exactly this
// order.
TEST(profile_bindings, one_card_per_profile_with_its_stored_name_and_three_rows) {
    bound_profiles bound;
    ASSERT_EQ(bound.result.settings.size(), bound.mapping.profile_enables.size());
    std::size_t i = 0;
    for (const auto& [profile, enabled] : bound.mapping.profile_enables) {
        QSettingsGraph* card = bound.result.settings.at(i++);
        EXPECT_EQ(card->graph()->title(),
                  QString::fromStdString(bound.project.record.speaker_mapping.profile_names.at(profile)));
        QStringList labels;
        for (auto* row : card->rows().rows()) labels.append(row->label());
        EXPECT_EQ(labels, (QStringList{"Enable", "Measurements", "Rename: "}));
        QStringList menu;
        for (auto* item : card->menu_model().rows()) menu.append(item->text());
        EXPECT_EQ(menu, (QStringList{"Reset graph zoom", "Zoom in graph", "Zoom out graph"}));
    }
}

// Although p1 was switched off before binding, the binding sets it back to enabled and makes its
// switch unusable. Its measurements row and p2's switch stay usable.
TEST(profile_bindings, the_devices_first_profile_stays_enabled_and_its_switch_can_not_be_used) {
    bound_profiles bound(true);
    EXPECT_TRUE(bound.mapping.profile_enables.at(p1()));
    EXPECT_FALSE(bound.row(p1(), 0)->enabled());
    EXPECT_TRUE(bound.row(p1(), 1)->enabled());
    EXPECT_TRUE(bound.row(p2(), 0)->enabled());
}

// p1 shows its three measured curves once refreshed. Switching p2 on draws its two front curves.
// p2's source selector offers two choices, and index 0 writes p1 as p2's source into the copied
// mapping. p2's graph then redraws with p1's three curves.
TEST(profile_bindings, the_graph_shows_the_measured_curves_of_the_chosen_source) {
    bound_profiles bound;
    bound.result.refresh();
    ASSERT_TRUE(within_time([&] { return shown(bound.view(p1())).size() == 3; }));
    EXPECT_EQ(shown(bound.view(p1())), sorted(with_subwoofer));
    EXPECT_EQ(bound.legend.names(), (QStringList{string_helper::speaker_name(*s::front_left()),
                                                 string_helper::speaker_name(*s::front_right()),
                                                 string_helper::speaker_name(*s::subwoofer())}));
    // The second profile, switched to the first one's measurements.
    bound.row(p2(), 0)->setProperty("value", true);
    ASSERT_TRUE(within_time([&] { return shown(bound.view(p2())).size() == 2; }));
    auto* source = qobject_cast<QPIStringListSelector*>(bound.row(p2(), 1));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->property("values").toStringList().size(), 2);
    source->set_index(0);
    EXPECT_EQ(bound.mapping.source_measurements.at(p2()), p1());
    ASSERT_TRUE(within_time([&] { return shown(bound.view(p2())).size() == 3; }));
    EXPECT_EQ(shown(bound.view(p2())), sorted(with_subwoofer));
}

// Switching p2 off empties its graph and greys out the source and rename rows. Switching it on
// again redraws only its own front pair, because the source was never changed, and restores the
// source row.
TEST(profile_bindings, disabling_clears_the_graph_and_greys_out_the_source_and_the_name) {
    bound_profiles bound;
    bound.result.refresh();
    bound.row(p2(), 0)->setProperty("value", true);
    ASSERT_TRUE(within_time([&] { return shown(bound.view(p2())).size() == 2; }));
    EXPECT_TRUE(bound.row(p2(), 1)->enabled());
    EXPECT_TRUE(bound.row(p2(), 2)->enabled());

    bound.row(p2(), 0)->setProperty("value", false);
    ASSERT_TRUE(within_time([&] { return shown(bound.view(p2())).isEmpty(); }));
    EXPECT_FALSE(bound.row(p2(), 1)->enabled());
    EXPECT_FALSE(bound.row(p2(), 2)->enabled());

    bound.row(p2(), 0)->setProperty("value", true);
    EXPECT_TRUE(within_time([&] { return shown(bound.view(p2())) == sorted(front_pair); }));
    EXPECT_TRUE(bound.row(p2(), 1)->enabled());
}

// The new name lands in the copied mapping at once. The card title catches up within the wait. The
// project's own names are not touched.
TEST(profile_bindings, renaming_stores_the_name_and_retitles_the_card) {
    bound_profiles bound;
    bound.row(p1(), 2)->setProperty("value", QStringLiteral("Movies"));
    EXPECT_EQ(bound.mapping.profile_names.at(p1()), "Movies");
    EXPECT_TRUE(within_time([&] { return bound.result.settings.at(0)->graph()->title() == "Movies"; }));
    EXPECT_NE(bound.project.record.speaker_mapping.profile_names.at(p1()), "Movies") << "the project keeps its own";
}

// The copied mapping still has both names, so the lookup that fails is in the project's own table.
// The context has to be shut down by hand here, since no fixture owns it.
TEST(profile_bindings, a_profile_without_a_stored_name_ends_the_binding) {
    context gui;
    two_profiles project;
    vyk::speaker_mapping mapping = project.record.speaker_mapping;
    project.record.speaker_mapping.profile_names.erase_if([](const auto& e) { return e.first == p2(); });
    QObject parent;
    qgraph_legend legend;
    EXPECT_THROW(bind_profile_mappings(project.args(), gui, &parent, project.record, project.record.combined_curves,
                                       mapping, legend),
                 std::out_of_range);
    gui.shutdown();
}

// --- speaker enables -----------------------------------------------------------

// The front pair has a target of its own here, nothing else has.
class fronts_with_own_target : public steps_context {
public:
    using steps_context::steps_context;
    // Clones into this type, so that copies keep the overrides below.
    std::unique_ptr<vyk::measurement_context> clone() const override {
        return std::make_unique<fronts_with_own_target>(*this);
    }
    // Only the front pair reports a target of its own, so only its pill should be disabled.
    bool has_own_target(const vyk::speaker_combination* combination) const override {
        return combination == c::fronts();
    }
    // The subwoofer is placed as SUBWOOFER_LEFT, and any other speaker gets NONE.
    vyk::SPEAKER_ID speaker_id(const vyk::speaker* spkr, const vyk::speaker_profile*) const override {
        if (spkr == s::front_left()) return vyk::SPEAKER_ID::FRONT_LEFT;
        if (spkr == s::front_right()) return vyk::SPEAKER_ID::FRONT_RIGHT;
        if (spkr == s::subwoofer()) return vyk::SPEAKER_ID::SUBWOOFER_LEFT;
        return vyk::SPEAKER_ID::NONE;
    }
    // Matches two_profiles: p1 has fronts and subwoofer, p2 only fronts. The room test relies on
    // this list rather than on measured curves.
    vyk::dictionary<const vyk::speaker_profile*, std::vector<const vyk::speaker*>> speakers() const override {
        vyk::dictionary<const vyk::speaker_profile*, std::vector<const vyk::speaker*>> out;
        out.insert_or_assign(p1(), std::vector<const vyk::speaker*>{s::front_left(), s::front_right(), s::subwoofer()});
        out.insert_or_assign(p2(), std::vector<const vyk::speaker*>{s::front_left(), s::front_right()});
        return out;
    }
};

// Installs the custom context into the project's measurement metadata, which then owns it. The
// binding works on a copy of the speaker enables. adjust runs after args and the copy are taken
// but before binding.
struct bound_enables {
    // `adjust` runs on the project before the binding.
    explicit bound_enables(const std::function<void(vyk::file&)>& adjust = {}) {
        auto own = std::make_unique<fronts_with_own_target>(
            plan_of({{p1(), {s::front_left(), s::front_right(), s::subwoofer()}, 1},
                     {p2(), {s::front_left(), s::front_right()}, 1}}));
        // The raw pointer is taken before the move, because own is empty afterwards.
        configuration = own.get();
        project.record.measurement_metadata.set_context(std::move(own), 1);
        args = project.args();
        enables = project.record.speaker_mapping.spkr_enables;
        if (adjust) adjust(project.record);
        result = bind_speaker_enables(args, gui, &parent, project.record, enables);
    }
    ~bound_enables() {
        for (auto* card : result.settings) delete card;
        gui.shutdown();
    }
    // Finds a pill by its combination's display label, and returns nullptr when the card has no
    // such pill.
    QPropertyInterfaceBase* pill(std::size_t card, const vyk::speaker_combination* combination) {
        const QString label = string_helper::speaker_combination_name(*combination);
        for (auto* row : result.settings.at(card)->rows().rows()) {
            if (row->label() == label) return row;
        }
        return nullptr;
    }
    std::vector<id> ids(std::size_t card) { return result.settings.at(card)->room()->speaker_ids(); }

    context gui;
    two_profiles project;
    const fronts_with_own_target* configuration = nullptr;
    vyk::calculations::calculator_base_args args{};
    QObject parent;
    profile_enables_t enables;
    room_settings_bind_result result;
};

// There is one room per profile_progress entry, in its order, each titled with the project's
// stored name. Every row must be a pill. Once a subwoofer pill has been seen, a later pill that is
// not a subwoofer one fails the check.
TEST(enable_bindings, one_room_per_profile_in_progress_with_speakers_before_subwoofers) {
    bound_enables bound;
    ASSERT_EQ(bound.result.settings.size(), bound.project.record.profile_progress.size());
    std::size_t i = 0;
    for (const auto& entry : bound.project.record.profile_progress) {
        auto* card = bound.result.settings.at(i++);
        EXPECT_EQ(card->title(),
                  QString::fromStdString(bound.project.record.speaker_mapping.profile_names.at(entry.first)));
        bool seen_subwoofer = false;
        for (auto* row : card->rows().rows()) {
            EXPECT_EQ(row->type(), PI_TYPE_WRAPPER::PI_TYPE::PILL_TYPE);
            const bool is_subwoofer = row->label() == string_helper::speaker_combination_name(*c::subwoofers());
            EXPECT_FALSE(seen_subwoofer && !is_subwoofer) << "a speaker pill after a subwoofer pill";
            seen_subwoofer = seen_subwoofer || is_subwoofer;
        }
    }
}

// The fronts have a target of their own, so their pill is shown but can't be switched. The
// subwoofers' pill stays usable.
TEST(enable_bindings, a_combination_with_its_own_target_shows_a_disabled_pill) {
    bound_enables bound;
    ASSERT_NE(bound.pill(0, c::fronts()), nullptr);
    EXPECT_FALSE(bound.pill(0, c::fronts())->enabled());
    ASSERT_NE(bound.pill(0, c::subwoofers()), nullptr);
    EXPECT_TRUE(bound.pill(0, c::subwoofers())->enabled());
}

// same_set sorts both lists, because the room's id order is not part of the check. Switching the
// subwoofers off writes false into the copied enables at once. The room then drops SUBWOOFER_LEFT
// within the wait and regains it when switched back on.
TEST(enable_bindings, the_room_shows_the_enabled_speakers_and_follows_a_switched_pill) {
    bound_enables bound;
    const std::vector<id> all{id::FRONT_LEFT, id::FRONT_RIGHT, id::SUBWOOFER_LEFT};
    auto same_set = [](std::vector<id> a, std::vector<id> b) {
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return a == b;
    };
    ASSERT_TRUE(bound.enables.at(p1()).at(c::subwoofers()));
    EXPECT_TRUE(same_set(bound.ids(0), all));

    bound.pill(0, c::subwoofers())->setProperty("value", false);
    EXPECT_FALSE(bound.enables.at(p1()).at(c::subwoofers()));
    ASSERT_TRUE(within_time([&] { return bound.ids(0).size() == 2; }));
    EXPECT_TRUE(same_set(bound.ids(0), {id::FRONT_LEFT, id::FRONT_RIGHT}));

    bound.pill(0, c::subwoofers())->setProperty("value", true);
    ASSERT_TRUE(within_time([&] { return bound.ids(0).size() == 3; }));
    EXPECT_TRUE(same_set(bound.ids(0), all));
}

// Every subwoofer curve is erased before binding. The room still shows the subwoofer, taking it
// from the context's speaker list, and still follows its pill both ways.
TEST(enable_bindings, the_room_draws_the_contexts_speakers_even_without_a_measured_curve) {
    auto unmeasured = [](vyk::speaker_curves& curves) {
        curves.erase_if([](const auto& e) { return e.first == s::subwoofer(); });
    };
    bound_enables bound([&](vyk::file& record) {
        for (auto& entry : record.combined_curves) unmeasured(entry.second);
        for (auto& entry : record.profile_curves) unmeasured(entry.second);
    });
    auto has_subwoofer = [&] {
        const auto ids = bound.ids(0);
        return std::find(ids.begin(), ids.end(), id::SUBWOOFER_LEFT) != ids.end();
    };
    EXPECT_TRUE(has_subwoofer());
    bound.pill(0, c::subwoofers())->setProperty("value", false);
    ASSERT_TRUE(within_time([&] { return !has_subwoofer(); }));
    bound.pill(0, c::subwoofers())->setProperty("value", true);
    EXPECT_TRUE(within_time(has_subwoofer));
}

// same_enables compares entry by entry, in order. The same pairs in another order differ, as do
// one changed value or a missing entry. Only an exact copy matches.
TEST(enable_bindings, lists_compare_position_by_position) {
    using e = vyk::dictionary<const vyk::speaker_combination*, bool>;
    e a;
    a.insert_or_assign(c::fronts(), true);
    a.insert_or_assign(c::subwoofers(), false);
    e reordered;
    reordered.insert_or_assign(c::subwoofers(), false);
    reordered.insert_or_assign(c::fronts(), true);
    e flipped = a;
    flipped.at(c::subwoofers()) = true;
    e shorter;
    shorter.insert_or_assign(c::fronts(), true);
    EXPECT_TRUE(same_enables(a, e(a)));
    EXPECT_FALSE(same_enables(a, reordered));
    EXPECT_FALSE(same_enables(a, flipped));
    EXPECT_FALSE(same_enables(a, shorter));
}

}  // namespace
}  // namespace vyk3_qml_cpp
