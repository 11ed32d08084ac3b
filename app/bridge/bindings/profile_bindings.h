#pragma once

#include <QObject>

#include "bridge/bindings/bind_results.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/shell/context.h"
#include "calculation/calculator_base.h"
#include "file_management/project_record.h"
#include "model/speaker_mapping.h"

namespace vyk3_qml_cpp {

/// The cards of the speaker-profiles step over `mapping` (the step's working
/// copy, which the rows edit and which must outlive the result): one per
/// profile of its enables, titled with the name the project stores, with the
/// rows "Enable", "Measurements" and "Rename: ". The device's first profile
/// stays enabled. A card's graph shows the measured curves of its chosen
/// source while the profile is enabled and is redrawn on every change of
/// either row; `refresh` draws every card. `measured` (profile -> speaker ->
/// curve) must outlive the result too. GUI thread; throws std::out_of_range
/// when a profile lacks a stored name or an entry in `mapping`.
graph_settings_bind_result bind_profile_mappings(const vyk::calculations::calculator_base_args& args, context& gui,
                                                 QObject* parent, const vyk::file& project,
                                                 const vyk::profile_curves_t& measured, vyk::speaker_mapping& mapping,
                                                 qgraph_legend& legend);

}  // namespace vyk3_qml_cpp
