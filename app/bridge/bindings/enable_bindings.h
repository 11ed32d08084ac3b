#pragma once

#include <QObject>

#include "bridge/bindings/bind_results.h"
#include "bridge/shell/context.h"
#include "calculation/calculator_base.h"
#include "file_management/project_record.h"
#include "model/dictionary.h"

namespace vyk3_qml_cpp {

/// Per profile, which speaker combinations it uses.
using profile_enables_t =
    vyk::dictionary<const vyk::speaker_profile*, vyk::dictionary<const vyk::speaker_combination*, bool>>;

/// The cards of the speaker-selection step over `enables` (the step's working
/// copy, which the pills edit and which must outlive the result): one room per
/// profile of the project's progress, titled with its stored name, showing the
/// speakers of its enabled combinations, with one pill per combination
/// (speakers first, then subwoofers, in the device's combination order). A
/// combination with a target of its own keeps its state: its pill is disabled.
/// Switching a pill shows or hides its speakers through `gui`. `refresh` does
/// nothing. GUI thread; throws std::out_of_range when a profile lacks a stored
/// name or enables, or a speaker's combination has no enable.
room_settings_bind_result bind_speaker_enables(const vyk::calculations::calculator_base_args& args, context& gui,
                                               QObject* parent, const vyk::file& project, profile_enables_t& enables);

/// Whether two combination lists are the same position by position: same
/// length, same combination and flag at each index.
bool same_enables(const vyk::dictionary<const vyk::speaker_combination*, bool>& a,
                  const vyk::dictionary<const vyk::speaker_combination*, bool>& b);

}  // namespace vyk3_qml_cpp
