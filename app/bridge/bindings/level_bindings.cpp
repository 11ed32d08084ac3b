// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/speaker_distances.h"
#include "calculation/speaker_levels.h"
#include "device/profile_dsp_parameters.h"
#include "file_management/project_record.h"
#include "model/curve.h"
#include "model/speaker.h"
#include "runtime/unit_format_table.h"

#include "bridge/bindings/level_bindings.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include <QDebug>
#include <QPointer>

#include "bridge/bindings/graph_binder.h"
#include "bridge/bindings/row_binders.h"
#include "bridge/graphs/graph_menu.h"
#include "bridge/graphs/qhelpers.h"
#include "bridge/rows/display_names.h"
#include "bridge/strings/string_helper.h"

namespace vyk3_qml_cpp {
namespace {

using closure_list = std::vector<std::function<void()>>;

// A "Distance" row, the text it shows and the working-copy value behind it.
struct distance_row {
    QPointer<QPIStaticTextWithValue> row;
    vyk::stored_basic_property<std::string>* text;
    const double* distance;
};

// What the unit task reads of the project, copied while building: the
// project belongs to the GUI thread and the task runs on the pool.
using reference_distance_t = std::tuple<double, vyk::distance_units, const vyk::speaker*>;
struct distance_sources {
    std::optional<reference_distance_t> reference;
    std::exception_ptr failure;  ///< why there is no reference
    vyk::delays_t delays;
};

}  // namespace

vyk::CCurve level_raised_curve(const vyk::CCurve& curve, double db) {
    vyk::CCurve out = curve;
    out.scale(std::pow(10.0, db / 20.0));
    out.m_cvData.to_polar_db();
    return out;
}

double detected_trim(double reference_db, double measured_db, double steps_per_db, double level_range) {
    const double step = steps_per_db > 0.0 ? steps_per_db : 1.0;
    const double trim = static_cast<double>(std::lround((reference_db - measured_db) * step)) / step;
    // The trim slider spans half the range either way; a value beyond it
    // could be stored but never shown.
    return std::clamp(trim, -level_range / 2.0, level_range / 2.0);
}

graph_settings_bind_result bind_levels(const vyk::calculations::calculator_base_args& args, context& gui,
                                       QObject* parent, const vyk::file& project, vyk::distance_units& units,
                                       speaker_distances_t& distances, vyk::levels_t& levels, qgraph_legend& legend) {
    graph_settings_bind_result result;
    const vyk::speaker_profile* profile = project.current_profile;
    const vyk::speaker_curves& curves = project.profile_curves.at(profile);
    const vyk::profile_dsp_parameters& parameters = *args.dsp_parameters;
    const double steps_per_db = parameters.level_steps_per_db;
    const double level_range = parameters.level_range;

    // The runs on the pool touch the working copies only on the GUI thread and
    // only while this token lives: the screen drops it with the rows.
    auto alive = std::make_shared<int>(0);
    result.shared_state = alive;
    const std::weak_ptr<int> weak_alive = alive;

    auto refresh = make_refresh_list();
    result.refresh = [refresh] {
        for (const auto& f : *refresh) f();
    };
    auto notify = std::make_shared<closure_list>();
    auto distance_rows = std::make_shared<std::vector<distance_row>>();
    auto graphs = make_graph_list<qgraph>();
    auto target = std::make_shared<const vyk::CCurve>([] {
        vyk::CCurve flat = vyk::CCurve::flat_log_grid(10, 20000.0, 0.0);
        flat.m_Text = "Target";
        return flat;
    }());
    // The cards and the legend entries are handed over only once every card
    // is built: a lookup failing halfway leaves the screen as it was.
    std::vector<std::unique_ptr<QSettingsGraph>> cards;
    std::vector<std::pair<QString, QString>> entries{{QStringLiteral("Target"), LegendTr::tr("Target")}};

    // The profile-wide card.
    cards.emplace_back(make_settings_graph(nullptr, LevelsTr::tr("Profile Wide Settings")));
    QSettingsGraph* wide = cards.back().get();
    graphs->push_back(wide->graph_pointer());
    const qml_graph_binder wide_binder(args, gui, parent, wide->graph_pointer());
    auto reference = wide_binder.bind_ref_level_new(levels);
    std::vector<QPropertyInterfaceBase*> wide_rows{reference.second};
    if (!distances.empty()) {
        using units_t = vyk::distance_units;
        auto unit_row = make_selector_pi<units_t>(
            LevelsTr::tr("Units"),
            vyk::selector_binding<units_t>(&units, [] { return std::vector<units_t>{units_t::imperial, units_t::metric}; }),
            &distance_units_name,
            QString());
        // The device's reference distance is read here, on the GUI thread: a
        // debounced run may still be going when the project and its context
        // are gone, so the run must not reach them.
        const vyk::speaker_profile* const* source = project.speaker_mapping.source_measurements.find(profile);
        distance_sources taken{std::nullopt, nullptr, project.profile_delays};
        try {
            if (source == nullptr) throw std::out_of_range("bind_levels: the profile has no measurement source");
            taken.reference = args.context->reference_distance(*source);
        } catch (...) {
            // Reported by the run that needs it, as before.
            taken.failure = std::current_exception();
        }
        auto sources = std::make_shared<const distance_sources>(std::move(taken));
        // The distances are computed on the pool; the working copy and the
        // rows are the GUI thread's, so both change there, in one task.
        unit_row.first->binding.set_changed_handler(
            *args.pool, [&gui, profile, sources, weak_alive, distance_rows, &distances,
                         table = parameters.distance_units](const units_t& unit) {
                if (sources->failure) std::rethrow_exception(sources->failure);
                const vyk::speaker_delays& delays = sources->delays.at(profile);
                vyk::speaker_delays found = vyk::calculations::delays_to_distances(
                    table, *sources->reference, delays, static_cast<int>(unit));
                gui.run_async([weak_alive, distance_rows, &distances, table, unit, found = std::move(found)] {
                    if (weak_alive.expired()) return;
                    for (auto& [spkr, distance] : distances) {
                        if (const double* value = found.find(spkr)) distance = *value;
                    }
                    for (const distance_row& r : *distance_rows) {
                        if (r.row) r.text->set(table.format(*r.distance, static_cast<int>(unit)));
                    }
                });
            });
        wide_rows.push_back(unit_row.second);
    }

    qmenu_item* system_wide = make_menu_item(parent, LevelsTr::tr("Auto-detect (system wide level)"));
    connect_detection(system_wide, "bind_levels", [storage = reference.first] {
        // set() announces only a change: an offset already at 0 tells nobody.
        storage->binding.value.set(0.0);
    });
    notify->push_back([storage = reference.first] { storage->binding.value.notify(); });
    qmenu_item* all_channels =
        make_menu_item(parent, LevelsTr::tr("Auto-detect (system wide level and all channels)"));
    connect_detection(all_channels, "bind_levels", [args, &project, profile, &levels, notify] {
        // Looked up on each press: a later step may rebuild the dictionary.
        vyk::speaker_curves measured = project.profile_curves.at(profile);
        const vyk::levels_t found = vyk::calculations::compute_levels(args, measured, profile);
        levels.reference_level = found.reference_level;
        for (auto& [spkr, level] : levels.speaker_level) {
            if (const vyk::level_t* detected = found.speaker_level.find(spkr)) level = *detected;
        }
        for (const auto& f : *notify) f();
    });
    wide->set_menu({system_wide, all_channels});
    add_graph_menu_actions(wide->menu_model(), wide->graph_pointer());

    reference.first->binding.set_changed_handler(*args.pool, [&gui, weak_alive, &levels, graphs,
                                                              target](const double&) {
        // The measured part of the reference changes with "all channels" too:
        // both parts are read where they are edited.
        std::optional<double> level;
        try {
            level = gui.run_sync_rt<std::optional<double>>([weak_alive, &levels]() -> std::optional<double> {
                if (weak_alive.expired()) return std::nullopt;
                return levels.reference_level.total_db();
            });
        } catch (const context::shut_down&) {
            return;
        }
        if (!level) return;
        const vyk::CCurve line = level_raised_curve(*target, *level);
        const double top = level_axis_top(*level);
        for (const auto& weak : *graphs) {
            if (weak.expired()) continue;
            qhelpers::set_max(gui, weak, top);
            qhelpers::add_plot(gui, weak, QStringLiteral("Target"), line);
        }
    });
    refresh->push_back([storage = reference.first] { storage->binding.value.notify(); });
    wide->set_rows(std::move(wide_rows));

    // One card per measured speaker: the speakers first, then the subwoofers.
    std::vector<const vyk::speaker*> order;
    for (bool subwoofers : {false, true}) {
        for (const vyk::speaker* spkr : parameters.speakers) {
            if (spkr != nullptr && spkr->is_subwoofer() == subwoofers && curves.contains(spkr)) order.push_back(spkr);
        }
    }
    for (const vyk::speaker* spkr : order) {
        const QString name = string_helper::speaker_name(*spkr);
        cards.emplace_back(make_settings_graph(nullptr, name));
        QSettingsGraph* card = cards.back().get();
        entries.emplace_back(QString::fromUtf8(spkr->name().data(), static_cast<int>(spkr->name().size())), name);
        graphs->push_back(card->graph_pointer());
        const qml_graph_binder binder(args, gui, parent, card->graph_pointer());
        auto level = binder.bind_level_new(spkr, levels);
        std::vector<QPropertyInterfaceBase*> rows{level.second};
        if (!distances.empty()) {
            if (const double* distance = distances.find(spkr)) {
                auto row = pi_binder::bind_distance(args, *distance, units);
                distance_rows->push_back({QPointer<QPIStaticTextWithValue>(row.second), row.first, distance});
                rows.push_back(row.second);
            }
        }
        notify->push_back([storage = level.first] { storage->binding.value.notify(); });

        qmenu_item* detect = make_menu_item(parent, LevelsTr::tr("Autodetect"));
        connect_detection(detect, "bind_levels", [&levels, spkr, storage = level.first, steps_per_db, level_range] {
            const double reference_db = levels.reference_level.total_db();
            const double measured_db = levels.speaker_level.at(spkr).db_spl;
            storage->binding.value.set(detected_trim(reference_db, measured_db, steps_per_db, level_range));
        });
        card->set_menu({detect});
        add_graph_menu_actions(card->menu_model(), card->graph_pointer());

        auto curve = std::make_shared<const vyk::CCurve>(curves.at(spkr));
        const QString plot_name = curve->m_Text.empty()
                                      ? QString::fromUtf8(spkr->name().data(), static_cast<int>(spkr->name().size()))
                                      : QString::fromStdString(curve->m_Text);
        level.first->binding.set_changed_handler(
            *args.pool, [&gui, graph = std::weak_ptr<qgraph>(card->graph_pointer()), curve,
                         plot_name](const double& offset) {
                qhelpers::add_plot(gui, graph, plot_name, level_raised_curve(*curve, offset));
            });
        card->set_rows(std::move(rows));
        refresh->push_back([storage = level.first] { storage->binding.value.notify(); });
    }
    for (const auto& [key, text] : entries) legend.add_entry(key, text);
    for (auto& card : cards) {
        card->setParent(parent);
        result.settings.push_back(card.release());
    }
    return result;
}

}  // namespace vyk3_qml_cpp
