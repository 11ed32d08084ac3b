#pragma once

#include <functional>
#include <future>
#include <memory>

#include <QAbstractListModel>

#include "bridge/cards/settings_cards.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qbutton.h"
#include "bridge/widgets/qprompt.h"
#include "model/basic_phase_filter.h"
#include "model/customization_info.h"
#include "model/dictionary.h"

namespace vyk3_qml_cpp {

/// Whether two target customizations count as the same: numbers within
/// 2.220446049250313e-14 of each other, slopes and keys exactly, the
/// dictionaries entry by entry in order.
bool same_customization(const vyk::customization_info& a, const vyk::customization_info& b);

/// The wizard's targets step: the profile-wide room curve and one graph with
/// settings per speaker and subwoofer combination of the current profile. The
/// rows edit a copy of the profile's target customization; Continue, or
/// leaving the step after a change, hands it to the project on the worker
/// pool. Constructible on its own: it registers itself for its step.
class qtargets_screen : public qsub_screen {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qbutton* reset_button READ reset_button CONSTANT)
    Q_PROPERTY(QAbstractListModel* settings READ settings NOTIFY settings_changed)
    Q_PROPERTY(vyk3_qml_cpp::qgraph_legend* legend READ legend CONSTANT)

public:
    qtargets_screen(back_end_base& back_end, qprompt* prompt);
    ~qtargets_screen() override;

    qbutton* reset_button() { return &reset_button_; }
    QAbstractListModel* settings() const { return settings_; }
    qgraph_legend* legend() { return &legend_; }
    /// The cards of this visit, or null outside one.
    qt_vector<QSettingsGraph>* cards() const { return settings_; }
    /// The copy the rows edit.
    const vyk::customization_info& edited_customization() const { return edited_; }
    vyk::customization_info& edited_customization() { return edited_; }

    bool request_leave(std::function<void()> leave) override;
    /// While the edited customization differs from the project's.
    bool holds_unstored_work() const override;
    /// The edited customization, with the profile back at this step.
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

    qbutton reset_button_;
    qt_vector<QSettingsGraph>* settings_ = nullptr;
    vyk::customization_info edited_;
    vyk::dictionary<const vyk::speaker_combination*, vyk::basic_phase_filter> edited_phase_filters_;
    qgraph_legend legend_{this};
    qprompt* prompt_;
    card_visit visit_;
};

}  // namespace vyk3_qml_cpp
