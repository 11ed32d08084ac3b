#pragma once

#include <QObject>

#include "bridge/bindings/bind_results.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/shell/context.h"
#include "calculation/calculator_base.h"
#include "model/basic_phase_filter.h"
#include "model/customization_info.h"
#include "model/dictionary.h"

namespace vyk {
struct file;
}

namespace vyk3_qml_cpp {

using phase_filters_t = vyk::dictionary<const vyk::speaker_combination*, vyk::basic_phase_filter>;

/// The cards of the targets step for the project's current profile over
/// `customization` and `phase_filters` (the step's working copies, which the
/// rows edit and which must outlive the result): "Profile Wide Settings",
/// then one card per speaker combination and one per subwoofer combination
/// that has settings, in the device's combination order. Every edit replots
/// the combination's curves on its card and on the profile-wide card; the
/// menus offer the automatic detections, which run their calculations on the
/// pool while the GUI thread waits and change rows only once they succeeded.
/// `refresh` plots everything and sets the graphs' level range. GUI thread;
/// throws std::out_of_range when the project has no curves or levels for the
/// profile.
graph_settings_bind_result bind_targets(const vyk::calculations::calculator_base_args& args, context& gui,
                                        QObject* parent, const vyk::file& project,
                                        vyk::customization_info& customization, phase_filters_t& phase_filters,
                                        qgraph_legend& legend);

}  // namespace vyk3_qml_cpp
