#pragma once

#include <QObject>

#include "bridge/bindings/bind_results.h"
#include "bridge/graphs/level_axis.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/shell/context.h"
#include "calculation/calculator_base.h"
#include "model/dictionary.h"
#include "model/distance_units.h"
#include "model/levels.h"

namespace vyk {
class CCurve;
struct file;
}  // namespace vyk

namespace vyk3_qml_cpp {

/// A speaker's distance in the unit the levels step shows.
using speaker_distances_t = vyk::dictionary<const vyk::speaker*, double>;

/// `curve` raised by `db` (its values times 10^(db/20)), in dB form.
vyk::CCurve level_raised_curve(const vyk::CCurve& curve, double db);

/// The cards of the levels step for the project's current profile:
/// "Profile Wide Settings" (reference level and, with distances, their unit),
/// then one card per measured speaker, the non-subwoofers first, in the
/// device's speaker order. The rows edit `units`, `distances` and `levels`,
/// the step's working copies, which must outlive the result. A change of the
/// reference level redraws "Target" on every card; a change of a trim redraws
/// the speaker's curve raised by it; a change of the unit recomputes the
/// distances on the pool and hands them and the row texts to the GUI thread
/// together. `refresh` re-announces every level so each card draws once.
/// GUI thread; throws std::out_of_range when the project has no measured
/// curves for the profile.
graph_settings_bind_result bind_levels(const vyk::calculations::calculator_base_args& args, context& gui,
                                       QObject* parent, const vyk::file& project, vyk::distance_units& units,
                                       speaker_distances_t& distances, vyk::levels_t& levels, qgraph_legend& legend);

/// The trim the per-speaker detection proposes: (reference - measured) rounded
/// to the trim step and held within the trim slider's own range.
double detected_trim(double reference_db, double measured_db, double steps_per_db, double level_range);

}  // namespace vyk3_qml_cpp
