#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QObject>

#include "bridge/graphs/qgraph.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/models/qt_vector.h"
#include "bridge/rows/binding_storages.h"
#include "bridge/rows/property_rows.h"
#include "bridge/shell/context.h"
#include "calculation/calculator_base.h"

namespace vyk {
class speaker;
class speaker_profile;
struct file;
}  // namespace vyk

namespace vyk3_qml_cpp {

/// Translation context of the curve viewer's rows.
class CurveViewerTr {
    Q_DECLARE_TR_FUNCTIONS(CurveViewerTr)
};

/// What the curve viewer shows: the selection, its choices and one switch per
/// kind of curve. The defaults are those of every new opening.
struct curve_viewer_settings {
    const vyk::speaker_profile* profile = nullptr;
    const vyk::speaker* speaker = nullptr;
    std::vector<const vyk::speaker_profile*> profiles;
    std::vector<const vyk::speaker*> speakers;
    bool show_all_positions = false;
    bool show_combined = false;
    bool show_level_adjusted = true;
    bool show_bass_managed = true;
    bool show_target = true;
    bool show_corrected = true;
    bool show_adjustment = false;
    vyk::file* project = nullptr;
};

/// The rows of the viewer and the update that replots its graph.
struct bind_curve_viewer_results {
    qt_vector<QPropertyInterfaceBase>* rows = nullptr;
    std::function<void()> update;
};

/// The profile selector over `settings.profiles` (copied now).
QPIStringListSelector* bind_profile_selector(curve_viewer_settings& settings);
/// The speaker selector over `settings.speakers` (copied now).
QPIStringListSelector* bind_speaker_selector(curve_viewer_settings& settings);

/// Converts every curve of `settings.project` the viewer can show to dB form,
/// in place, and builds the rows: "Profile", "Speaker", then one switch per
/// kind of curve. Every change of a row runs the update at once, which
/// replots the selected speaker's curves on `graph` (posted to `gui`) and
/// keeps `legend` in step. `settings`, `legend` and the project must outlive
/// the rows and the update. GUI thread.
bind_curve_viewer_results bind_curve_viewer(const vyk::calculations::calculator_base_args& args, context& gui,
                                            QObject* owner, std::weak_ptr<qgraph> graph,
                                            curve_viewer_settings& settings, qgraph_legend& legend);

}  // namespace vyk3_qml_cpp
