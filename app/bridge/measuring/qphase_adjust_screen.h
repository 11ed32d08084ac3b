/*
 * Declares the automatic phase adjust screen, which QML reads through four properties: a graph and
 * a legend that stay the same objects for the screen's life, and a status text and error flag that
 * share one change signal. The base screen drives it through prepare, do_work, pause_work and
 * cancel_work. prepare builds the procedure through factory_, and the procedure reports back
 * through the private handlers, which plot each result, set the status and end the work. finished_
 * and pending_leave_ decide whether a run's end finishes the work, cancels it or carries out a
 * leave the user asked for.
 */
#pragma once

#include <functional>
#include <memory>

#include "procedures/auto_phase_calibrator_proc.h"

#include <QString>

#include "bridge/graphs/qgraph.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qprompt.h"

namespace vyk {
struct file;
struct microphone_handle;
}  // namespace vyk

namespace vyk3_qml_cpp {

/// The wizard's automatic phase adjustment: measures each subwoofer against
/// the fronts at several phase settings, plots every take, and stores the
/// phase filters the procedure chose and uploaded. Pausable.
class qphase_adjust_screen : public qsub_screen {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qgraph* graph READ graph CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qgraph_legend* legend READ legend CONSTANT)
    Q_PROPERTY(bool has_error READ has_error NOTIFY status_message_changed)
    Q_PROPERTY(QString status_message READ status_message NOTIFY status_message_changed)

public:
    // What the factory receives; project points into the back end's open file and is not owned
    // here.
    struct procedure_inputs {
        std::shared_ptr<vyk::connection_holder> connection;
        std::shared_ptr<vyk::microphone_handle> microphone;
        const vyk::file* project;
    };
    using procedure_factory =
        std::function<std::shared_ptr<vyk::auto_phase_calibrator_proc>(const procedure_inputs&)>;

    qphase_adjust_screen(back_end_base& back_end, qprompt* prompt);
    ~qphase_adjust_screen() override;

    qgraph* graph() const { return graph_.get(); }
    qgraph_legend* legend() { return &legend_; }
    bool has_error() const { return has_error_; }
    QString status_message() const { return status_message_; }

    bool request_leave(std::function<void()> leave) override;
    void show_help() override;

    // This takes effect only for procedures built by a later prepare.
    void set_procedure_factory(procedure_factory factory) { factory_ = std::move(factory); }

signals:
    void status_message_changed();

protected:
    void prepare() override;
    void do_work() override;
    bool cancel_work() override;
    void pause_work() override;
    // Nothing is released here: the procedure lives until the next prepare replaces it or the
    // screen is destroyed.
    void clean_up() override {}

private:
    using err_t = vyk::auto_phase_calibrator_proc::err_t;

    void set_status(const QString& text, bool error);
    void on_position_prompt();
    void on_first_result(const vyk::speaker* speaker, const vyk::CCurve& curve, double level, double phase);
    void on_next_result(const vyk::speaker* speaker, const vyk::CCurve& curve, double level, double phase);
    void plot(const vyk::CCurve& curve, double level, double phase);
    void on_error(err_t code);
    void on_ended();
    void on_complete(vyk::auto_phase_calibrator_proc::result_table result);
    void prompt_device_needs_upload();

    std::shared_ptr<vyk::auto_phase_calibrator_proc> procedure_;
    std::shared_ptr<qgraph> graph_;
    qgraph_legend legend_;
    // This may be null; each path that would show a dialog checks it first and then skips the
    // dialog.
    qprompt* prompt_;
    QString status_message_;
    bool has_error_ = false;
    // Set by on_ended or on_complete and cleared by prepare.
    bool finished_ = false;
    // Set only during request_leave, and run at most once, by on_ended.
    std::function<void()> pending_leave_;
    procedure_factory factory_;
};

}  // namespace vyk3_qml_cpp
