// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/combine_positions.h"
#include "calculation/speaker_levels.h"
#include "file_management/project_record.h"
#include "model/curve.h"
#include "model/measurement_position.h"
#include "model/speaker.h"

#include "bridge/bindings/remeasure_bindings.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <utility>

#include "bridge/graphs/graph_menu.h"
#include "bridge/graphs/level_axis.h"
#include "bridge/graphs/qhelpers.h"
#include "bridge/rows/binding_storages.h"
#include "bridge/strings/string_helper.h"

namespace vyk3_qml_cpp {
namespace {

// Converts a copy, so the project's stored measurement keeps its original form.
vyk::CCurve in_db(const vyk::CCurve& curve) {
    vyk::CCurve db = curve;
    db.m_cvData.to_polar_db();
    return db;
}

// The plot name and the legend key are both the speaker's raw name, so remove_plot finds the curve
// that add_plot drew under that name.
QString plot_name(const vyk::speaker* spkr) { return QString::fromStdString(std::string(spkr->name())); }

// Uses the project's stored levels for the profile when they exist. Otherwise it combines the
// profile's measurements, waits for the combine tasks, and computes the levels from the combined
// curves.
double profile_axis_top(const vyk::calculations::calculator_base_args& args, const vyk::file& project,
                        const vyk::speaker_profile* profile) {
    vyk::level_t reference;
    if (const vyk::levels_t* levels = project.levels.find(profile)) {
        reference = levels->reference_level;
    } else {
        vyk::calculations::combine_all combine(args);
        vyk::speaker_curves combined = combine(project.measurements.at(profile), profile);
        combine.wait_for_tasks();
        reference = vyk::calculations::compute_levels(args, combined, profile).reference_level;
    }
    return vyk3_qml_cpp::level_axis_top(reference.total_db());
}

}  // namespace

remeasure_graph_settings_bind_result bind_remeasurements(const vyk::calculations::calculator_base_args& args,
                                                         context& gui, QObject* parent, const vyk::file& project,
                                                         const vyk::speaker_profile* profile, qgraph_legend& legend) {
    remeasure_graph_settings_bind_result result;
    const auto& measured = project.measurements.at(profile);
    // Computed once while binding; refresh applies this same top to every graph.
    const double top = profile_axis_top(args, project, profile);

    auto* button = new qbutton(parent, RemeasureTr::tr("Remeasure"));
    // Starts disabled because every switch starts off.
    button->set_enabled(false);
    result.remeasure_button = button;

    // The selection is complete before any row points into it.
    auto selection = std::make_shared<remeasure_selection_t>();
    std::vector<const vyk::measurement_position*> positions;
    // Positions are collected in first-seen order and duplicates are skipped by a linear search.
    // For example, speaker A at P1, P2 and speaker B at P2, P3 give P1, P2, P3.
    for (const auto& [spkr, curves] : measured) {
        legend.add_entry(plot_name(spkr), string_helper::speaker_name(*spkr));
        auto& flags = selection->find_or_insert(spkr);
        for (const auto& entry : curves) {
            // Every flag is inserted, set to false, before any row takes a pointer into the
            // selection, so no later insert reshapes the dictionaries.
            flags.find_or_insert(entry.first) = false;
            if (std::find(positions.begin(), positions.end(), entry.first) == positions.end()) {
                positions.push_back(entry.first);
            }
        }
    }
    result.remeasure_selection = selection;

    auto refresh = make_refresh_list();
    result.refresh = [refresh] {
        for (const auto& f : *refresh) f();
    };
    auto graphs = make_graph_list<qgraph>();
    refresh->push_back([&gui, graphs, top] {
        for (const auto& weak : *graphs) {
            if (!weak.expired()) qhelpers::set_max(gui, weak, top);
        }
    });
    // Counts the switches that are on across all cards, shared by every row, so the button
    // reflects the whole review.
    auto marks = std::make_shared<std::atomic<int>>(0);

    for (const vyk::measurement_position* position : positions) {
        const QString title = string_helper::position_name(*position);
        QSettingsGraph* card = make_settings_graph(parent, title);
        std::weak_ptr<qgraph> graph = card->graph_pointer();
        graphs->push_back(graph);
        // One flag per card, true until the first switch change in that card.
        auto untouched = std::make_shared<bool>(true);

        std::vector<QPropertyInterfaceBase*> rows;
        std::vector<std::pair<QString, vyk::CCurve>> plots;
        for (const auto& [spkr, curves] : measured) {
            const vyk::CCurve* curve = curves.find(position);
            // A speaker not measured at this position gets neither a row nor a plot on this card.
            if (curve == nullptr) continue;
            QPIBoolType* row = make_bool_pi(string_helper::speaker_name(*spkr),
                                            &selection->at(spkr).at(position), QString());
            vyk::CCurve db = in_db(*curve);
            row->add_change_callback([row, &gui, graph, untouched, marks, button, name = plot_name(spkr), db] {
                const bool on = row->value();
                // For example, with two switches on, marks is 2. Turning one off gives 1 and the
                // button stays enabled. Turning the other off gives 0, which disables the button.
                const int now = on ? ++*marks : --*marks;
                button->set_enabled(now != 0);
                // The first change in a card clears all the curves refresh drew, so the graph then
                // shows only switched-on speakers. For example, turning on B first leaves only B's
                // curve.
                if (*untouched) {
                    *untouched = false;
                    qhelpers::remove_all_plots(gui, graph);
                }
                if (on) {
                    qhelpers::add_plot(gui, graph, name, db);
                } else {
                    qhelpers::remove_plot(gui, graph, name);
                }
            });
            rows.push_back(row);
            // The lambda already holds its own copy of db, so moving db into the refresh list here
            // does not affect the callback.
            plots.emplace_back(plot_name(spkr), std::move(db));
        }
        card->set_rows(std::move(rows));
        add_graph_menu_actions(card->menu_model(), card->graph_pointer());
        result.settings.push_back(card);
        refresh->push_back([&gui, graph, title, plots = std::move(plots)] {
            // A card whose graph is gone is skipped, and so are its title and curves.
            if (graph.expired()) return;
            qhelpers::set_title(gui, graph, title);
            for (const auto& [name, curve] : plots) qhelpers::add_plot(gui, graph, name, curve);
        });
    }
    return result;
}

}  // namespace vyk3_qml_cpp
