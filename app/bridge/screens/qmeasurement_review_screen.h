#pragma once

#include <functional>
#include <future>
#include <memory>

#include <QAbstractListModel>

#include "bridge/bindings/remeasure_bindings.h"
#include "bridge/cards/settings_cards.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qbutton.h"
#include "bridge/widgets/qprompt.h"

namespace vyk3_qml_cpp {

/// The wizard's measurement review: the current profile's measurements as
/// they were recorded, one card per microphone position with a switch per
/// speaker measured there. "Remeasure" drops the marked curves from the
/// project and goes back to the measurement step, which measures what is
/// missing. Constructible on its own: it registers itself for its step.
class qmeasurement_review_screen : public qsub_screen {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qbutton* remeasure_button READ remeasure_button NOTIFY settings_changed)
    Q_PROPERTY(vyk3_qml_cpp::qgraph_legend* legend READ legend CONSTANT)
    Q_PROPERTY(QAbstractListModel* settings READ settings NOTIFY settings_changed)

public:
    qmeasurement_review_screen(back_end_base& back_end, qprompt* prompt);
    ~qmeasurement_review_screen() override;

    qbutton* remeasure_button() const { return remeasure_button_.get(); }
    qgraph_legend* legend() { return &legend_; }
    QAbstractListModel* settings() const { return settings_; }
    /// The cards of this visit, or null outside one.
    qt_vector<QSettingsGraph>* cards() const { return settings_; }
    /// The marks the rows write, or null outside a visit.
    const remeasure_selection_t* selection() const { return selection_.get(); }

    void show_help() override;

signals:
    void settings_changed();

protected:
    void prepare() override;
    void do_work() override;
    bool cancel_work() override { return !busy(); }
    void clean_up() override;
    /// The GUI-thread end of a remeasure task: a failure, of whatever kind,
    /// is reported and pauses the step.
    void remeasured(std::future<void> task);

private:
    void on_graph_valid_changed(bool valid);
    void on_remeasure();
    void post_remeasure();

    bool bound_ = false;
    bool remeasure_requested_ = false;
    qgraph_legend legend_{this};
    qt_vector<QSettingsGraph>* settings_ = nullptr;
    std::unique_ptr<qbutton> remeasure_button_;
    std::function<void()> refresh_;
    int valid_graphs_ = 0;
    std::shared_ptr<remeasure_selection_t> selection_;
    std::future<void> pending_task_;
    qprompt* prompt_;
};

}  // namespace vyk3_qml_cpp
