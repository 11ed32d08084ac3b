#pragma once

#include <functional>
#include <future>
#include <memory>

#include <QAbstractListModel>

#include "bridge/bindings/level_bindings.h"
#include "bridge/cards/settings_cards.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qprompt.h"
#include "model/distance_units.h"
#include "model/levels.h"

namespace vyk3_qml_cpp {

/// Whether the edited levels and unit count as what the project stores:
/// numbers within 2.220446049250313e-14, the speakers position by position,
/// the same unit. Distances follow from the unit and do not count.
bool same_levels(const vyk::levels_t& a, vyk::distance_units a_units, const vyk::levels_t& b,
                 vyk::distance_units b_units);

/// The wizard's levels step: the reference level and one graph with its trim
/// (and distance) per measured speaker of the current profile. The rows edit
/// copies of the profile's levels, the distance unit and the distances;
/// Continue, or leaving the step after a change, balances the measured curves
/// by the edited levels and stores them on the worker pool. Constructible on
/// its own: it registers itself for its step.
class qlevels_screen : public qsub_screen {
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* settings READ settings NOTIFY settings_changed)
    Q_PROPERTY(vyk3_qml_cpp::qgraph_legend* legend READ legend CONSTANT)

public:
    qlevels_screen(back_end_base& back_end, qprompt* prompt);
    ~qlevels_screen() override;

    QAbstractListModel* settings() const { return settings_; }
    qgraph_legend* legend() { return &legend_; }
    /// The cards of this visit, or null outside one.
    qt_vector<QSettingsGraph>* cards() const { return settings_; }
    const vyk::levels_t& edited_levels() const { return levels_; }
    vyk::distance_units edited_units() const { return units_; }
    const speaker_distances_t& edited_distances() const { return distances_; }

    bool request_leave(std::function<void()> leave) override;
    /// While the edited levels or unit differ from the project's.
    bool holds_unstored_work() const override;
    /// The edited levels and unit, with the profile back at this step.
    void add_unstored_work(vyk::persisted_file& project) const override;
    void show_help() override;

signals:
    void settings_changed();

protected:
    void prepare() override;
    void do_work() override;
    bool cancel_work() override { return !busy(); }
    void clean_up() override;

private:
    void show_failure(const QString& reason);
    bool edits_differ_from_project() const;

    qt_vector<QSettingsGraph>* settings_ = nullptr;
    vyk::levels_t levels_;
    vyk::distance_units units_ = vyk::distance_units::imperial;
    speaker_distances_t distances_;
    qgraph_legend legend_{this};
    qprompt* prompt_;
    card_visit visit_;
};

}  // namespace vyk3_qml_cpp
