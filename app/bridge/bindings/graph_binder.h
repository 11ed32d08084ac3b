#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include "bridge/graphs/qgraph.h"
#include "bridge/rows/binding_storages.h"
#include "bridge/shell/context.h"
#include "calculation/calculator_base.h"
#include "model/customization_info.h"
#include "model/dictionary.h"
#include "model/levels.h"
#include "runtime/range_binding.h"

namespace vyk {
class CCurve;
class speaker;
class speaker_combination;
class speaker_profile;
struct file;
struct speaker_mapping;
}  // namespace vyk

namespace vyk3_qml_cpp {

/// Translation context of the curve names a legend explains.
class LegendTr {
    Q_DECLARE_TR_FUNCTIONS(LegendTr)
};

/// Translation context of the speaker-profiles step.
class SpeakerProfilesTr {
    Q_DECLARE_TR_FUNCTIONS(SpeakerProfilesTr)
};

/// Ties one graph of a step to the project data it shows: debounced handlers
/// that recompute a combination's curves on the pool and replot them, and the
/// rows whose values belong to the graph. A small value, copied freely; the
/// graph is held weakly, so handlers of a panel that is gone still compute but
/// change nothing.
class qml_graph_binder {
public:
    using speaker_curves = vyk::dictionary<const vyk::speaker*, vyk::CCurve>;

    qml_graph_binder(const vyk::calculations::calculator_base_args& args, context& gui, QObject* owner,
                     const std::shared_ptr<qgraph>& graph);

    /// A trigger that requests a debounced run replotting `combination`: in
    /// `mode` false (a combination's own panel) each speaker's measurement
    /// "Measurement i" and bass-managed curve "Bass Managed Measurement i",
    /// then "Target"; in `mode` true (the profile-wide graph) the bass-managed
    /// curves and the target under their own names. The profile's balanced
    /// curves and levels are looked up in `project` by `profile`, and read with
    /// the customization, on the GUI thread at the start of each run: a later
    /// step may rebuild those dictionaries, so nothing inside them is held
    /// across runs. `project` and `customization` must outlive the trigger. A
    /// run first calls `follower` when one is given (copied now; null for
    /// none). A run whose graph or owner is gone, whose profile has no curves
    /// or levels, or whose combination has no entry in the customization ends
    /// without plotting.
    std::function<void()> make_speaker_changed_handler(const vyk::file& project, const vyk::speaker_profile* profile,
                                                       const vyk::speaker_combination* combination,
                                                       const vyk::customization_info& customization, bool mode,
                                                       const std::function<void()>* follower) const;
    /// The same for a subwoofer combination: its second curve is the
    /// measurement raised by the room gain.
    std::function<void()> make_subwoofer_changed_handler(const vyk::file& project,
                                                         const vyk::speaker_profile* profile,
                                                         const vyk::speaker_combination* combination,
                                                         const vyk::customization_info& customization, bool mode,
                                                         const std::function<void()>* follower) const;

    /// The trim slider of `spkr` (std::out_of_range without a level entry).
    made_row<basic_storage<vyk::range_binding<double>>, QPISlider> bind_level_new(const vyk::speaker* spkr,
                                                                                  vyk::levels_t& levels) const;
    /// The reference level slider.
    made_row<basic_storage<vyk::range_binding<double>>, QPISlider> bind_ref_level_new(vyk::levels_t& levels) const;
    /// A text box over the name `mapping` keeps for `profile` (std::out_of_range
    /// without one); the graph's title follows the name.
    made_row<basic_storage<vyk::binding<std::string>>, QPITextbox> qml_bind_profile_rename(
        vyk::speaker_mapping& mapping, const vyk::speaker_profile* profile, unsigned max_length) const;
    /// The choice of the profile whose measurements `profile` uses, over the
    /// profiles of `curves` (in its order), each named by its measurement slot.
    /// std::out_of_range when `mapping` has no source for `profile`.
    made_row<mapping_storage<const vyk::speaker_profile*>, QPIStringListSelector> qml_bind_measurement_selector(
        vyk::speaker_mapping& mapping, const vyk::speaker_profile* profile,
        const vyk::dictionary<const vyk::speaker_profile*, speaker_curves>& curves) const;

    const vyk::calculations::calculator_base_args& args() const { return args_; }
    std::weak_ptr<qgraph> graph() const { return graph_; }

private:
    std::function<void()> make_handler(const vyk::file& project, const vyk::speaker_profile* profile,
                                       const vyk::speaker_combination* combination,
                                       const vyk::customization_info& customization, bool mode,
                                       const std::function<void()>* follower, bool subwoofer) const;

    vyk::calculations::calculator_base_args args_;
    context* gui_;
    QObject* owner_;
    std::weak_ptr<qgraph> graph_;
};

}  // namespace vyk3_qml_cpp
