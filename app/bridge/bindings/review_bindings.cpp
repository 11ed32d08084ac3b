// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "device/profile_dsp_parameters.h"
#include "file_management/project_record.h"
#include "model/curve.h"
#include "model/levels.h"
#include "model/speaker.h"

#include "bridge/bindings/review_bindings.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "bridge/bindings/graph_binder.h"
#include "bridge/graphs/graph_menu.h"
#include "bridge/graphs/level_axis.h"
#include "bridge/graphs/qhelpers.h"
#include "bridge/rows/binding_storages.h"
#include "bridge/strings/string_helper.h"

namespace vyk3_qml_cpp {

graph_settings_bind_result bind_review(const vyk::calculations::calculator_base_args& args, context& gui,
                                       QObject* parent, const vyk::file& project, qgraph_legend& legend) {
    graph_settings_bind_result result;
    const vyk::speaker_profile* profile = project.current_profile;
    const vyk::levels_t& levels = project.levels.at(profile);
    static const vyk::speaker_curves no_eq_curves;
    const vyk::speaker_curves* found_eq = project.filter_response_curves.find(profile);
    const vyk::speaker_curves& eq = found_eq ? *found_eq : no_eq_curves;
    const vyk::speaker_curves& measured = project.bass_managed_curves.at(profile);
    const vyk::speaker_curves& targets = project.target_curves.at(profile);

    auto graphs = make_graph_list<qgraph>();
    auto tasks = make_refresh_list();
    result.refresh = [tasks] {
        for (const auto& task : *tasks) task();
    };

    const double top = level_axis_top(levels.reference_level.total_db());
    tasks->push_back([&gui, graphs, top] {
        for (const auto& weak : *graphs) {
            if (!weak.expired()) qhelpers::set_max(gui, weak, top);
        }
    });

    // The graphs and the legend entries are handed over only once every
    // graph is built: a speaker failing halfway leaves the screen as it was.
    std::vector<std::unique_ptr<QSettingsGraph>> built;
    for (const vyk::speaker* spkr : args.dsp_parameters->speakers) {
        const vyk::CCurve* eq_curve = eq.find(spkr);
        if (eq_curve == nullptr) continue;
        const vyk::CCurve& target = targets.at(spkr);
        const vyk::CCurve& measurement = measured.at(spkr);
        built.emplace_back(make_settings_graph(nullptr, string_helper::speaker_name(*spkr)));
        QSettingsGraph* graph = built.back().get();
        std::weak_ptr<qgraph> weak = graph->graph_pointer();
        graphs->push_back(weak);
        add_graph_menu_actions(graph->menu_model(), graph->graph_pointer());
        // Copies: the project's tables are vectors underneath, and a later
        // step may rebuild them before the view asks for the curves.
        auto curves = std::make_shared<const std::array<vyk::CCurve, 3>>(
            std::array<vyk::CCurve, 3>{measurement, target, *eq_curve});
        tasks->push_back([&gui, weak, curves] {
            qhelpers::add_plot(gui, weak, QStringLiteral("Measurement"), (*curves)[0]);
            qhelpers::add_plot(gui, weak, QStringLiteral("Target"), (*curves)[1]);
            // The correction lies around 0 dB, far below the level axis
            // (its top minus 50 dB): it is drawn against the right-hand
            // axis of correction curves, as the curve viewer draws it.
            qhelpers::add_plot_secondary(gui, weak, QStringLiteral("EQ Curve"), (*curves)[2]);
        });
    }
    legend.add_entry(QStringLiteral("Measurement"), LegendTr::tr("Measurement"));
    legend.add_entry(QStringLiteral("Target"), LegendTr::tr("Target"));
    legend.add_entry(QStringLiteral("EQ Curve"), LegendTr::tr("EQ Curve"));
    for (auto& graph : built) {
        graph->setParent(parent);
        result.settings.push_back(graph.release());
    }
    return result;
}

}  // namespace vyk3_qml_cpp
