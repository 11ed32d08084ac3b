#pragma once

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/project_steps_fixture.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QtCharts/QCategoryAxis>

#include "waiting.h"

#include "bridge/cards/settings_cards.h"
#include "bridge/shell/context.h"
#include "bridge/strings/string_helper.h"
#include "app/bridge/graphs/fake_chart_view.h"

// A tiny measured project: the front pair and a subwoofer at two positions,
// prepared up to the targets step of the first profile.
namespace target_bindings_fixture {

using namespace project_steps_fixture;

using vyk::testing::within_time;

/// The card of the profile-wide settings, which comes first.
constexpr std::size_t wide_card = 0;

/// A speaker's name as the cards and graphs show it.
inline QString name_of(const vyk::speaker* spkr) { return vyk3_qml_cpp::string_helper::speaker_name(*spkr); }

struct small_project {
    small_project() : record(measured_project(env, {{p1(), {s::front_left(), s::front_right(), s::subwoofer()}, 2}})) {
        record.apply_speaker_profiles(env.args(record), record.speaker_mapping);
        record.prepare_targets_and_levels(env.args(record), p1(), 4);
        record.current_profile = p1();
    }
    vyk::calculations::calculator_base_args args() { return env.args(record); }

    environment env;
    vyk::file record;
};

/// Declared after the pool's owner: its destruction releases the pool's runs
/// waiting for the GUI thread, which then no longer runs anything.
struct shut_down_first {
    vyk3_qml_cpp::context& gui;
    ~shut_down_first() { gui.shutdown(); }
};

/// A card's graph drawn on a fake chart view.
struct fake_view {
    explicit fake_view(vyk3_qml_cpp::QSettingsGraph& card) {
        view.eq_axis = &eq;
        y.setRange(40, 90);
        card.graph()->setup(&view, &x, &y, &eq);
    }
    QStringList created() const {
        QStringList names;
        for (const QString& call : view.calls.filter("createSeries")) {
            names.append(call.section(',', 1, 1));
        }
        return names;
    }
    fake_chart_view view;
    QtCharts::QCategoryAxis x;
    QtCharts::QCategoryAxis y;
    QtCharts::QCategoryAxis eq;
};

inline std::vector<std::unique_ptr<fake_view>> views_of(const std::vector<vyk3_qml_cpp::QSettingsGraph*>& cards) {
    std::vector<std::unique_ptr<fake_view>> out;
    for (auto* card : cards) out.push_back(std::make_unique<fake_view>(*card));
    return out;
}

}  // namespace target_bindings_fixture
