// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/project_record.h"
#include "procedure_base/handover.h"
#include "procedures/auto_phase_calibrator.h"

#include "bridge/measuring/qphase_adjust_screen.h"

#include <cmath>
#include <utility>

#include <QCoreApplication>
#include <QPointer>

#include "bridge/graphs/level_axis.h"
#include "bridge/graphs/qhelpers.h"
#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
// The first callback hands navigate_forward to the GUI context's run_async and does nothing when
// there is no GUI context. The second sends the wizard back to the review state with no profile.
qphase_adjust_screen::qphase_adjust_screen(back_end_base& back_end, qprompt* prompt)
    : qsub_screen(back_end, RUN_VYK_STATE::PHASE_ADJUST, sub_screen_options{1, 0, 0},
                  [&back_end]() {
                      if (context* gui = back_end.gui_context()) {
                          gui->run_async([&back_end]() { back_end.navigate_forward(); });
                      }
                  },
                  [&back_end]() { back_end.set_current_run_vyk_state(RUN_VYK_STATE::REVIEW, nullptr); }),
      graph_(make_qgraph(qphase_adjust_screen::tr("Automatic Phase Adjust"))),
      legend_(this),
      prompt_(prompt),
      factory_([](const procedure_inputs& in) {
          // The default procedure is built from the connection, the microphone and the project;
          // set_procedure_factory can replace this before prepare runs.
          return std::make_shared<vyk::auto_phase_calibrator_proc_impl>(in.connection, in.microphone, in.project);
      }) {}

qphase_adjust_screen::~qphase_adjust_screen() {
    // The worker may wait for a curve hand-over to this thread; destroying
    // the procedure gives it up and waits for the worker.
    pending_leave_ = nullptr;
    procedure_.reset();
}

// Every status change on this screen goes through here, so the text and the error flag always
// change together under the one signal QML listens to.
void qphase_adjust_screen::set_status(const QString& text, bool error) {
    status_message_ = text;
    has_error_ = error;
    emit status_message_changed();
}

// Resets the screen for a new run, then builds a fresh procedure and registers its seven callbacks
// with it; do_work later resumes that procedure.
void qphase_adjust_screen::prepare() {
    set_status(qphase_adjust_screen::tr("Please wait while initializing ..."), false);
    // Plots are removed only when a GUI context exists, but the legend is cleared either way.
    if (context* gui = back_end().gui_context()) qhelpers::remove_all_plots(*gui, graph_);
    legend_.removeAll();
    // on_ended and on_complete return early while finished_ is set, so it must be cleared here or
    // the new run's end would be ignored.
    finished_ = false;
    pending_leave_ = nullptr;

    back_end_base& b = back_end();
    context* gui = b.gui_context();
    // The QPointer becomes null once the screen is destroyed, so every callback built below does
    // nothing if it runs after that.
    QPointer<qphase_adjust_screen> self(this);
    // Turns a member function into a callable passed through gui->shim; the variadic forwarding
    // lets one helper serve callbacks with no arguments as well as on_error's code and
    // on_complete's table.
    auto queued = [gui, self](auto method) {
        return gui->shim([self, method](auto&&... args) {
            if (self) (self.data()->*method)(std::forward<decltype(args)>(args)...);
        });
    };
    // The results are handed over synchronously; one given up by a cancel
    // does nothing when the GUI thread reaches it late.
    auto handed_over = [gui, self](auto method) {
        // Each result is run on the GUI thread through run_sync, wrapped by hop_unless_abandoned;
        // the speaker pointer is passed along, but neither result handler uses it.
        return vyk::hop_unless_abandoned([gui](std::function<void()> f) { gui->run_sync(std::move(f)); },
                                         [self, method](const vyk::speaker* s, const vyk::CCurve& c, double level,
                                                        double phase) {
                                             if (self) (self.data()->*method)(s, c, level, phase);
                                         });
    };
    // The project is passed as a raw pointer into the back end's open file. If the factory returns
    // null, do_work and pause_work do nothing, while cancel_work and request_leave return false.
    procedure_ = factory_(procedure_inputs{b.device_connection, b.microphone, b.open_file.get()});
    if (procedure_) {
        // In order: position prompt, first result, next result, error, paused, ended, complete;
        // only the two result callbacks are handed over, the rest are queued.
        procedure_->start_measuring(
            queued(&qphase_adjust_screen::on_position_prompt), handed_over(&qphase_adjust_screen::on_first_result),
            handed_over(&qphase_adjust_screen::on_next_result), queued(&qphase_adjust_screen::on_error),
            queued(&qphase_adjust_screen::work_paused), queued(&qphase_adjust_screen::on_ended),
            queued(&qphase_adjust_screen::on_complete));
    }
    // This runs whether or not a procedure was made.
    on_pause_resume_private();
}

void qphase_adjust_screen::do_work() {
    set_status(qphase_adjust_screen::tr("Please wait while measuring ..."), false);
    // Measuring is already set up by start_measuring in prepare, so this resumes the procedure
    // rather than starting it.
    if (procedure_) procedure_->resume();
}

bool qphase_adjust_screen::cancel_work() { return procedure_ ? procedure_->cancel() : false; }

void qphase_adjust_screen::pause_work() {
    if (procedure_) procedure_->pause();
}

// Returns false when the run has already ended or never had a procedure. Otherwise it keeps the
// leave callback and asks the procedure to cancel. If the cancel is accepted, it returns true, and
// the leave runs later from on_ended. If the cancel is refused, the callback is dropped so that no
// later end carries it out.
bool qphase_adjust_screen::request_leave(std::function<void()> leave) {
    if (finished_ || !procedure_) {
        return false;
    }
    // The leave is stored before cancel() is called, so an on_ended that the cancel brings about
    // already finds it.
    pending_leave_ = std::move(leave);
    if (procedure_->cancel()) return true;
    pending_leave_ = nullptr;
    return false;
}

void qphase_adjust_screen::on_position_prompt() {
    set_status(qphase_adjust_screen::tr("From the primary listening position adjust the microphone so that its front faces towards the "
                    "front of your room"),
               false);
    // Pausing here holds the measurement until the user has turned the microphone and resumes.
    work_paused();
}

void qphase_adjust_screen::on_first_result(const vyk::speaker*, const vyk::CCurve& curve, double level,
                                           double phase) {
    // Only a run's first result clears the earlier plots and legend entries; later results are
    // added next to it.
    if (context* gui = back_end().gui_context()) qhelpers::remove_all_plots(*gui, graph_);
    legend_.removeAll();
    plot(curve, level, phase);
}

void qphase_adjust_screen::on_next_result(const vyk::speaker*, const vyk::CCurve& curve, double level,
                                          double phase) {
    plot(curve, level, phase);
}

void qphase_adjust_screen::plot(const vyk::CCurve& curve, double level, double phase) {
    // The label is the phase in general format followed by the level with two decimals: phase 180
    // and level 3.5 give "180 (3.50)".
    const QString name = QStringLiteral("%1 (%2)").arg(QString::number(phase, 'g')).arg(QString::number(level, 'f', 2));
    context* gui = back_end().gui_context();
    // Returning before anything is added keeps the plots and the legend entries in step.
    if (!gui) return;
    qhelpers::add_plot(*gui, graph_, name, curve);
    legend_.add_entry(name, QString());
    // The axis top is recomputed from each new curve's level, so it follows the most recent
    // result.
    qhelpers::set_max(*gui, graph_, level_axis_top(level));
}

void qphase_adjust_screen::on_error(err_t code) {
    const QString critical = qphase_adjust_screen::tr(
        "VYK could not complete measuring due to a critical audio problem. Check microphone and speaker connections.");
    using E = err_t;
    // noise_or_low_level and continuing_from_primary_position only set a notice and let the run go
    // on. Every other code pauses the work. network, no_correction_uploaded and the audio failures
    // also set the error flag, while paused does not.
    switch (code) {
        case E::noise_or_low_level:
            set_status(qphase_adjust_screen::tr("Excessive background noise or insufficient volume level."), false);
            return;
        case E::continuing_from_primary_position:
            set_status(qphase_adjust_screen::tr("Continuing measurement from the primary position."), false);
            return;
        case E::network:
            set_status(qphase_adjust_screen::tr("Unable to discover audio devices. Check network connections."), true);
            work_paused();
            return;
        case E::paused:
            set_status(qphase_adjust_screen::tr("Auto phase is paused, press resume to continue"), false);
            work_paused();
            return;
        case E::no_correction_uploaded:
            set_status(qphase_adjust_screen::tr("You must upload VYK corrections to your device before proceeding with phase "
                            "adjusments."),
                       true);
            work_paused();
            // The status is set and the work paused before the dialog opens, so the screen already
            // shows why it stopped.
            prompt_device_needs_upload();
            return;
        case E::critical_audio:
        case E::audio_setup:
            break;
    }
    // The two audio failures, and a code of no enumerator.
    set_status(critical, true);
    work_paused();
}

// Does nothing without a prompt. Upload Now switches the wizard to the upload step with the open
// project's current profile, and Return to Review runs on_cancel_private; the third button is left
// without text or action.
void qphase_adjust_screen::prompt_device_needs_upload() {
    if (!prompt_) return;
    QPointer<qphase_adjust_screen> self(this);
    back_end_base* b = &back_end();
    prompt_->show(
        qphase_adjust_screen::tr("VYK Corrections Upload Needed"),
        qphase_adjust_screen::tr("You must upload VYK corrections to your device before proceeding with phase adjusments."),
        qphase_adjust_screen::tr("Upload Now"),
        [self, b]() {
            // self is checked even though only the back end is used, so the button does nothing
            // once the screen has gone.
            if (self) b->set_current_run_vyk_state(RUN_VYK_STATE::UPLOAD, b->open_file->current_profile);
        },
        qphase_adjust_screen::tr("Return to Review"),
        [self]() {
            if (self) self->on_cancel_private();
        },
        QString(), []() {});
}

void qphase_adjust_screen::on_ended() {
    // finished_ lets only the first of on_ended and on_complete take effect; a second report from
    // the same run returns here.
    if (finished_) return;
    finished_ = true;
    // When request_leave started the cancel, the stored leave runs instead of the usual cancel
    // handling.
    if (pending_leave_) {
        run_pending_leave(pending_leave_);
        return;
    }
    work_canceled();
}

void qphase_adjust_screen::on_complete(vyk::auto_phase_calibrator_proc::result_table result) {
    if (finished_) return;
    // The phase filters are written into the open project before anything else, so they are kept
    // even if the screen goes before the user confirms.
    back_end().open_file->phase_filters = std::move(result);
    finished_ = true;
    set_status(qphase_adjust_screen::tr("Phase adjust complete"), false);
    // Without a prompt the work finishes at once; otherwise it finishes only after the user
    // presses OK, and only if the screen still exists.
    if (!prompt_) {
        work_finished();
        return;
    }
    QPointer<qphase_adjust_screen> self(this);
    prompt_->show_ok(qphase_adjust_screen::tr("Phase adjust complete"), qphase_adjust_screen::tr("<Phase adjust complete message>"), [self]() {
        if (self) self->work_finished();
    });
}

void qphase_adjust_screen::show_help() {
    if (!prompt_) return;
    // An empty callback: closing help changes nothing.
    prompt_->show_ok(qphase_adjust_screen::tr("Automatic Phase Adjust Help"), qphase_adjust_screen::tr("<Automatic Phase Adjust Help message>"), {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qphase_adjust_screen.cpp"
