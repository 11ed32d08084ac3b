// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/speaker_levels.h"
#include "device/profile_dsp_parameters.h"
#include "model/curve.h"
#include "model/speaker.h"

#include "bridge/bindings/profile_bindings.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QDebug>

#include "bridge/bindings/graph_binder.h"
#include "bridge/bindings/review_bindings.h"
#include "bridge/bindings/row_binders.h"
#include "bridge/graphs/graph_menu.h"
#include "bridge/graphs/level_axis.h"
#include "bridge/graphs/qhelpers.h"
#include "bridge/rows/binding_storages.h"
#include "bridge/strings/string_helper.h"

namespace vyk3_qml_cpp {
namespace {

// Draws the measured curves `profile` takes from its chosen source, or
// nothing while it is disabled.
void replot(const vyk::calculations::calculator_base_args& args, context& gui, const std::weak_ptr<qgraph>& graph,
            const vyk::profile_curves_t& measured, const vyk::speaker_mapping& mapping,
            const vyk::speaker_profile* profile, qgraph_legend& legend) {
    // The old curves go first, so a disabled profile leaves an empty graph rather than the curves
    // of an earlier source.
    qhelpers::remove_all_plots(gui, graph);
    // at() throws std::out_of_range for a profile missing from the enables. When a row change
    // triggers this, guarded() catches and logs it.
    if (!mapping.profile_enables.at(profile)) return;
    // The curves shown are those of the profile chosen as the measurement source, not of `profile`
    // itself. They are scaled against the levels computed for `profile`.
    vyk::speaker_curves curves = measured.at(mapping.source_measurements.at(profile));
    const vyk::levels_t levels = vyk::calculations::compute_levels(args, curves, profile);
    // The axis top is derived from the reference level that the level calculation finds in these
    // same curves.
    qhelpers::set_max(gui, graph,
                      level_axis_top(levels.reference_level.total_db()));
    std::vector<std::function<void()>> plots;
    // Each curve is converted to dB on a copy and kept as a pending plot, and each speaker gets a
    // legend entry keyed by its raw name.
    for (const auto& [spkr, curve] : curves) {
        vyk::CCurve db = curve;
        db.m_cvData.to_polar_db();
        plots.push_back(qhelpers::add_plot_fn(graph, db));
        legend.add_entry(QString::fromStdString(std::string(spkr->name())), string_helper::speaker_name(*spkr));
    }
    // All curves of the card are posted to the GUI thread in one batch; a source with no curves
    // posts nothing.
    if (!plots.empty()) qhelpers::post_batch(gui, std::move(plots));
}

// A row's change must not leave the GUI thread's event handling.
std::function<void()> guarded(std::function<void()> replot_card) {
    // Only std::exception is caught and logged; any other exception still propagates.
    return [replot_card = std::move(replot_card)] {
        try {
            replot_card();
        } catch (const std::exception& e) {
            qWarning() << "bind_profile_mappings: the graph could not be drawn:" << e.what();
        }
    };
}

}  // namespace

graph_settings_bind_result bind_profile_mappings(const vyk::calculations::calculator_base_args& args, context& gui,
                                                 QObject* parent, const vyk::file& project,
                                                 const vyk::profile_curves_t& measured, vyk::speaker_mapping& mapping,
                                                 qgraph_legend& legend) {
    graph_settings_bind_result result;
    auto refresh = make_refresh_list();
    result.refresh = [refresh] {
        for (const auto& f : *refresh) f();
    };
    const std::vector<const vyk::speaker_profile*>& device_profiles = args.dsp_parameters->speaker_profiles;
    // first is null when the device lists no profiles; the enable row uses it to keep the device's
    // first profile enabled.
    const vyk::speaker_profile* first = device_profiles.empty() ? nullptr : device_profiles.front();
    // A zero or negative limit from the device becomes 1, so the rename row never gets a limit of
    // 0.
    const unsigned name_limit =
        args.dsp_parameters->profile_name_limit > 0 ? static_cast<unsigned>(args.dsp_parameters->profile_name_limit)
                                                    : 1u;

    std::vector<const vyk::speaker_profile*> profiles;
    // Cards follow the iteration order of the enables, disabled profiles included.
    for (const auto& entry : mapping.profile_enables) profiles.push_back(entry.first);

    for (const vyk::speaker_profile* profile : profiles) {
        // Throws std::out_of_range for a profile without a stored name. Earlier cards already have
        // `parent` as their Qt parent; this card is deleted by its unique_ptr.
        const std::string& stored_name = project.speaker_mapping.profile_names.at(profile);
        auto card = std::unique_ptr<QSettingsGraph>(
            make_settings_graph(nullptr, QString::fromStdString(stored_name)));
        const qml_graph_binder binder(args, gui, parent, card->graph_pointer());
        // The same closure serves refresh and both row callbacks, so a card draws the same way
        // whatever triggers it. Refresh calls it unguarded.
        std::function<void()> replot_card = [args, &gui, graph = binder.graph(), &measured, &mapping, profile,
                                             &legend] { replot(args, gui, graph, measured, mapping, profile, legend); };
        refresh->push_back(replot_card);

        QPIBoolType* enable = pi_binder::bind_profile_enable(mapping.profile_enables, profile, first);
        // The owners delete the rows if a later step throws before the card takes them.
        std::unique_ptr<QPropertyInterfaceBase> enable_owner(enable);
        enable->add_change_callback(guarded(replot_card));
        auto source = binder.qml_bind_measurement_selector(mapping, profile, measured);
        std::unique_ptr<QPropertyInterfaceBase> source_owner(source.second);
        source.second->add_change_callback(guarded(replot_card));
        auto rename = binder.qml_bind_profile_rename(mapping, profile, name_limit);
        std::unique_ptr<QPropertyInterfaceBase> rename_owner(rename.second);

        // The source and the name only matter for a profile in use.
        QPIStringListSelector* source_row = source.second;
        QPITextbox* rename_row = rename.second;
        // The initial enabled state is copied from the current value, then kept in step by the
        // callback below. That callback runs after the replot callback, which was registered
        // first.
        source_row->set_enabled(enable->value());
        rename_row->set_enabled(enable->value());
        enable->add_change_callback([enable, source_row, rename_row] {
            source_row->set_enabled(enable->value());
            rename_row->set_enabled(enable->value());
        });

        add_graph_menu_actions(card->menu_model(), card->graph_pointer());
        // Ownership of the rows passes to the card only here, after every step that can throw.
        // setParent then gives the card to `parent` before the raw pointer is handed out.
        card->set_rows({enable_owner.release(), source_owner.release(), rename_owner.release()});
        card->setParent(parent);
        result.settings.push_back(card.release());
    }
    return result;
}

}  // namespace vyk3_qml_cpp
