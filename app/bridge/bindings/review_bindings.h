#pragma once

#include <QObject>

#include "bridge/bindings/bind_results.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/shell/context.h"
#include "calculation/calculator_base.h"

namespace vyk {
struct file;
}

namespace vyk3_qml_cpp {

/// The correction graphs of the review step for the project's current
/// profile: one per speaker with an EQ curve, in the device's speaker order,
/// each drawing "Measurement" (bass-managed), "Target" and "EQ Curve" (the
/// correction itself); the legend gets those three entries even when no graph
/// is made. The report's review charts are other graphs under the same legend
/// names: the balanced measurement and the corrected result. Nothing is editable. `refresh`
/// sets every graph's level range and draws the curves; run it once the graphs
/// are shown. The curves are copied now; `gui` must outlive the result. GUI
/// thread; throws std::out_of_range when the profile lacks levels,
/// measurement or target curves, or a speaker with an EQ curve lacks either.
graph_settings_bind_result bind_review(const vyk::calculations::calculator_base_args& args, context& gui,
                                       QObject* parent, const vyk::file& project, qgraph_legend& legend);

}  // namespace vyk3_qml_cpp
