#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QObject>

#include "bridge/cards/settings_cards.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/shell/context.h"
#include "bridge/widgets/qbutton.h"
#include "calculation/calculator_base.h"
#include "model/dictionary.h"

namespace vyk {
class measurement_position;
class speaker;
class speaker_profile;
struct file;
}  // namespace vyk

namespace vyk3_qml_cpp {

/// Translation context of the measurement review.
class RemeasureTr {
    Q_DECLARE_TR_FUNCTIONS(RemeasureTr)
};

/// Per measured speaker, per position it was measured at: whether it is to be
/// measured again. The shape the project takes when it drops them.
using remeasure_selection_t =
    vyk::dictionary<const vyk::speaker*, vyk::dictionary<const vyk::measurement_position*, bool>>;

struct remeasure_graph_settings_bind_result {
    std::vector<QSettingsGraph*> settings;
    std::function<void()> refresh;
    /// The rows' switches write into this, in place: it must not move or
    /// change shape while they live. Held by a shared pointer for that reason.
    std::shared_ptr<remeasure_selection_t> remeasure_selection;
    qbutton* remeasure_button = nullptr;
};

/// The measurement review of `profile`: one card per position (in the order
/// positions were first measured) with a switch per speaker measured there,
/// the legend entries of every measured speaker and the "Remeasure" button,
/// enabled while any switch is on. `refresh` sets the level axes and draws
/// every card's curves; the first switch in a card clears it, later switches
/// show or hide single curves. GUI thread; the project's measurements of the
/// profile must exist and outlive the result.
remeasure_graph_settings_bind_result bind_remeasurements(const vyk::calculations::calculator_base_args& args,
                                                         context& gui, QObject* parent, const vyk::file& project,
                                                         const vyk::speaker_profile* profile, qgraph_legend& legend);

}  // namespace vyk3_qml_cpp
