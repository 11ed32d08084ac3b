// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/project_record.h"
#include "model/curve.h"
#include "model/measurement_position.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"

#include "bridge/windows/curve_viewer_bindings.h"

#include <set>
#include <string>
#include <utility>

#include "bridge/bindings/graph_binder.h"
#include "bridge/graphs/level_axis.h"
#include "bridge/graphs/qhelpers.h"
#include "bridge/strings/string_helper.h"

namespace vyk3_qml_cpp {
namespace {

// Passes the size explicitly, so the view need not end in a null character.
QString text_of(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// Converts the curve's data in place.
void to_db(vyk::CCurve& curve) { curve.m_cvData.to_polar_db(); }

// Walks every profile and speaker of the table and converts each curve.
void to_db(vyk::profile_curves_t& table) {
    for (auto& [profile, curves] : table) {
        for (auto& [spkr, curve] : curves) to_db(curve);
    }
}

// Returns null when the profile has no entry or the speaker has no curve under it.
const vyk::CCurve* find_curve(const vyk::profile_curves_t& table, const vyk::speaker_profile* profile,
                              const vyk::speaker* spkr) {
    const vyk::speaker_curves* curves = table.find(profile);
    return curves != nullptr ? curves->find(spkr) : nullptr;
}

// One kind of curve the viewer shows after the positions.
struct curve_kind {
    // The series and legend key on the graph. It stays untranslated, so it is the same whatever
    // the language.
    const char* key;
    // Marked for translation and looked up in context LegendTr only when the entry is added.
    const char* legend_text;
    // Selects which of the project's tables holds this kind's curves.
    vyk::profile_curves_t vyk::file::*table;
    // Selects the settings switch that shows or hides this kind.
    bool curve_viewer_settings::*shown;
    // True plots on the graph's secondary axis through the *_secondary helpers.
    bool secondary;
};

// Plots and legend entries are added in this order on every update.
const curve_kind kinds[] = {
    {"Combined Measurement", QT_TRANSLATE_NOOP("LegendTr", "Combined Measurement"),
     &vyk::file::combined_curves, &curve_viewer_settings::show_combined, false},
    {"Measurement", QT_TRANSLATE_NOOP("LegendTr", "Measurement"), &vyk::file::balanced_curves,
     &curve_viewer_settings::show_level_adjusted, false},
    {"Bass Managed Measurement", QT_TRANSLATE_NOOP("LegendTr", "Bass Managed Measurement"),
     &vyk::file::bass_managed_curves, &curve_viewer_settings::show_bass_managed, false},
    {"Target", QT_TRANSLATE_NOOP("LegendTr", "Target"), &vyk::file::target_curves,
     &curve_viewer_settings::show_target, false},
    {"Result", QT_TRANSLATE_NOOP("LegendTr", "Result"), &vyk::file::result_curves,
     &curve_viewer_settings::show_corrected, false},
    {"EQ Curve", QT_TRANSLATE_NOOP("LegendTr", "EQ Curve"), &vyk::file::filter_response_curves,
     &curve_viewer_settings::show_adjustment, true},
};

}  // namespace

// The selector reads and writes settings.profile directly, so the settings must outlive it.
QPIStringListSelector* bind_profile_selector(curve_viewer_settings& settings) {
    const vyk::file* project = settings.project;
    auto names = [project](const vyk::speaker_profile* profile) {
        // The name the user gave the profile, where there is one.
        if (project != nullptr) {
            // The user's name for the profile, found through the project's speaker mapping, wins
            // over the profile's own name.
            if (const std::string* given = project->speaker_mapping.profile_names.find(profile)) {
                return QString::fromStdString(*given);
            }
        }
        // A null profile shows as an empty string.
        return profile != nullptr ? text_of(profile->name()) : QString();
    };
    // The choices are captured as a copy, so later changes to settings.profiles do not reach the
    // selector. Only the row (.second) is kept.
    return make_selector_pi(
               CurveViewerTr::tr("Profile"),
               vyk::selector_binding<const vyk::speaker_profile*>(&settings.profile,
                                                                   [list = settings.profiles] { return list; }),
               names, QString())
        .second;
}

QPIStringListSelector* bind_speaker_selector(curve_viewer_settings& settings) {
    // Same pattern as the profile selector: settings.speaker is bound directly, and the speaker
    // list is copied.
    return make_selector_pi(
               CurveViewerTr::tr("Speaker"),
               vyk::selector_binding<const vyk::speaker*>(&settings.speaker, [list = settings.speakers] { return list; }),
               [](const vyk::speaker* spkr) { return spkr != nullptr ? string_helper::speaker_name(*spkr) : QString(); },
               QString())
        .second;
}

bind_curve_viewer_results bind_curve_viewer(const vyk::calculations::calculator_base_args& /*args*/, context& gui,
                                            QObject* owner, std::weak_ptr<qgraph> graph,
                                            curve_viewer_settings& settings, qgraph_legend& legend) {
    bind_curve_viewer_results result;
    // Dereferenced at once, so settings.project must already be set.
    vyk::file& project = *settings.project;
    // The viewer plots levels: every curve it can show becomes dB once here.
    for (auto& [profile, by_speaker] : project.measurements) {
        for (auto& [spkr, positions] : by_speaker) {
            for (auto& [position, curve] : positions) to_db(curve);
        }
    }
    for (const curve_kind& kind : kinds) to_db(project.*kind.table);

    auto* rows = new qt_vector<QPropertyInterfaceBase>(owner);
    std::vector<QPropertyInterfaceBase*> made{bind_profile_selector(settings), bind_speaker_selector(settings)};
    // The rows appear in this order after the two selectors. The labels are only marked here and
    // are translated in the loop below.
    const std::pair<const char*, bool curve_viewer_settings::*> switches[] = {
        {QT_TRANSLATE_NOOP("CurveViewerTr", "Show All Positions (unaltered)"),
         &curve_viewer_settings::show_all_positions},
        {QT_TRANSLATE_NOOP("CurveViewerTr", "Show Combined (unaltered)"),
         &curve_viewer_settings::show_combined},
        {QT_TRANSLATE_NOOP("CurveViewerTr", "Show Combined (with level adjustment)"),
         &curve_viewer_settings::show_level_adjusted},
        {QT_TRANSLATE_NOOP("CurveViewerTr", "Show Combined (with bass management & level adjustment)"),
         &curve_viewer_settings::show_bass_managed},
        {QT_TRANSLATE_NOOP("CurveViewerTr", "Show Target Curve"), &curve_viewer_settings::show_target},
        {QT_TRANSLATE_NOOP("CurveViewerTr", "Show Corrected Curve"),
         &curve_viewer_settings::show_corrected},
        {QT_TRANSLATE_NOOP("CurveViewerTr", "Show VYK Adjustment"),
         &curve_viewer_settings::show_adjustment},
    };
    for (const auto& [label, flag] : switches) {
        // Each switch row writes straight into its flag in settings.
        made.push_back(make_bool_pi(CurveViewerTr::tr(label), &(settings.*flag), QString()));
    }

    // The positions plotted last: a selection with fewer positions must not
    // leave the others' series behind.
    auto shown_positions = std::make_shared<std::set<QString>>();
    // gui, settings and legend are captured by reference and must outlive every copy of this
    // closure.
    result.update = [&gui, graph, &settings, &legend, shown_positions] {
        const vyk::file* project = settings.project;
        // After the window resets its settings the project is null, so an update that is still
        // held does nothing.
        if (project == nullptr) return;
        const vyk::speaker_profile* profile = settings.profile;
        const vyk::speaker* spkr = settings.speaker;
        // The axis top follows the selected profile's reference level. Without a level entry, the
        // previous maximum stays.
        if (const vyk::levels_t* levels = project->levels.find(profile)) {
            qhelpers::set_max(gui, graph,
                              level_axis_top(levels->reference_level.total_db()));
        }

        std::set<QString> now;
        if (const auto* by_speaker = project->measurements.find(profile)) {
            if (const vyk::position_curves* positions = by_speaker->find(spkr)) {
                for (const auto& [position, curve] : *positions) {
                    const QString key = text_of(position->name());
                    // With the switch off nothing is added, so now stays empty and the next loop
                    // removes everything plotted last time.
                    if (!settings.show_all_positions) continue;
                    now.insert(key);
                    qhelpers::add_plot(gui, graph, key, curve);
                    legend.add_entry(key, string_helper::position_name(*position));
                }
            }
        }
        // Drops series shown last time that are absent now. For example, if the last set was {A,
        // B, C} and now is {A, B}, then C is removed.
        for (const QString& key : *shown_positions) {
            if (now.count(key) == 0) {
                qhelpers::remove_plot(gui, graph, key);
                legend.remove_entry(key);
            }
        }
        // Removes the current speaker's position keys not in the last set. Together with the loop
        // above, no position series of this selection remains.
        if (!settings.show_all_positions) {
            // Also the ones a previous project showed: nothing of positions stays.
            if (const auto* by_speaker = project->measurements.find(profile)) {
                if (const vyk::position_curves* positions = by_speaker->find(spkr)) {
                    for (const auto& [position, curve] : *positions) {
                        const QString key = text_of(position->name());
                        if (shown_positions->count(key) == 0) {
                            qhelpers::remove_plot(gui, graph, key);
                            legend.remove_entry(key);
                        }
                    }
                }
            }
        }
        *shown_positions = std::move(now);

        // Each kind is plotted only when its curve exists and its switch is on. Otherwise it is
        // removed, so turning a switch off or picking a speaker without that curve clears it.
        for (const curve_kind& kind : kinds) {
            const QString key = QString::fromLatin1(kind.key);
            const vyk::CCurve* curve = find_curve(project->*kind.table, profile, spkr);
            if (curve != nullptr && settings.*kind.shown) {
                if (kind.secondary) {
                    qhelpers::add_plot_secondary(gui, graph, key, *curve);
                } else {
                    qhelpers::add_plot(gui, graph, key, *curve);
                }
                legend.add_entry(key, LegendTr::tr(kind.legend_text));
            } else {
                if (kind.secondary) {
                    // The secondary removal takes the key as a std::string.
                    qhelpers::remove_plot_secondary(gui, graph, std::string(kind.key));
                } else {
                    qhelpers::remove_plot(gui, graph, key);
                }
                legend.remove_entry(key);
            }
        }
    };
    for (QPropertyInterfaceBase* row : made) {
        // Selectors and switches both run the update on every change. The rows keep the order in
        // which they were made.
        if (auto* selector = qobject_cast<QPIStringListSelector*>(row)) selector->add_change_callback(result.update);
        if (auto* toggle = qobject_cast<QPIBoolType*>(row)) toggle->add_change_callback(result.update);
        rows->append(row);
    }
    // Stays on its current thread when there is no owner.
    rows->moveToThread(owner != nullptr ? owner->thread() : rows->thread());
    result.rows = rows;
    return result;
}

}  // namespace vyk3_qml_cpp
