// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/calculator_base.h"
#include "calculation/speaker_levels.h"
#include "pals/common/logger.h"
#include "runtime/worker_threadpool.h"

#include "bridge/measuring/qcalculate_screen.h"

#include <exception>
#include <utility>

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>

#include "bridge/shell/context.h"
#include "bridge/strings/string_helper.h"

namespace vyk3_qml_cpp {
namespace {

// Passed to the calculator through its arguments on each run.
vyk::logger_handle calculation_log{"CALCULATION"};

}  // namespace

// The default calculation runs the project's own calculate; working_ is the copy the worker fills,
// kept apart from the open project.
qcalculate_screen::qcalculate_screen(back_end_base& back_end, qprompt* prompt)
    : qsub_screen(back_end, RUN_VYK_STATE::CALCULATING, sub_screen_options{0, 0, -1}),
      prompt_(prompt),
      calculation_([](vyk::file& project, const vyk::calculations::calculator_base_args& args) {
          project.calculate(args);
      }),
      working_(std::make_unique<vyk::file>()) {}

qcalculate_screen::~qcalculate_screen() {
    // The task writes into the working copy.
    collect_reported(pending_task_);
}

void qcalculate_screen::prepare() { on_pause_resume_private(); }

void qcalculate_screen::do_work() {
    // An earlier task is collected before pending_task_ is overwritten with the new one.
    collect_reported(pending_task_);
    back_end_base& b = back_end();
    // The screen may be destroyed before the result is posted back; the GUI closure checks this
    // pointer before using it.
    QPointer<qcalculate_screen> self(this);
    // The worker gets a raw pointer and a copy of the calculation, so it reads no member of the
    // screen while running.
    vyk::file* working = working_.get();
    const calculation calculate = calculation_;
    pending_task_ = b.worker_pool->emplace([&b, self, working, calculate]() {
        QString reason;
        const vyk::speaker* silent = nullptr;
        try {
            *working = *b.open_file;
            const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &calculation_log,
                                                               working->dsp_parameters,
                                                               working->measurement_metadata.context.get()};
            calculate(*working, args);
        } catch (const vyk::calculations::no_signal_error& e) {
            reason = QString::fromUtf8(e.what());
            silent = e.silent_speaker();
        } catch (const std::exception& e) {
            reason = QString::fromUtf8(e.what());
            // An empty reason means success to the GUI closure, so a failure whose what() is empty
            // must still carry text.
            if (reason.isEmpty()) reason = QStringLiteral("unknown error");
        } catch (...) {
            reason = QStringLiteral("unknown error");
        }
        // Posted however the calculation ended, so the step never stays busy.
        if (context* gui = b.gui_context()) {
            gui->run_async([self, reason, silent]() {
                if (!self) return;
                // Runs on the GUI thread, where the screen's state may be changed.
                if (reason.isEmpty()) {
                    self->calculated();
                } else {
                    self->failed(reason, silent);
                }
            });
        }
    });
}

void qcalculate_screen::calculated() {
    collect_reported(pending_task_);
    *back_end().open_file = std::move(*working_);
    *working_ = vyk::file();
    work_finished();
}

void qcalculate_screen::failed(const QString& reason, const vyk::speaker* silent) {
    collect_reported(pending_task_);
    // The partly calculated copy is discarded here.
    qCritical() << "qcalculate_screen: the calculation failed:" << reason;
    *working_ = vyk::file();
    // Ends the work as canceled; the prompt's OK then leaves the step the way
    // Cancel does, with the open project untouched.
    set_work_state(canceled);
    // Without a prompt the step stays canceled and no message is shown.
    if (!prompt_) return;
    QPointer<qcalculate_screen> self(this);
    // A speaker whose takes hold no signal is named: it is the one to measure again.
    const QString text =
        silent != nullptr
            ? qcalculate_screen::tr("The VYK corrections could not be calculated: the measurements of %1 hold no "
                                    "signal. Check microphone and speaker connections and measure %1 again.")
                  .arg(string_helper::speaker_name(*silent))
            : qcalculate_screen::tr("The VYK corrections could not be calculated: %1").arg(reason);
    // The OK handler holds only a QPointer, so it does nothing if the screen is gone before the
    // user answers.
    prompt_->show_ok(qcalculate_screen::tr("Calculation Failed"), text,
                     [self]() {
                         if (self) self->on_cancel_private();
                     });
}

void qcalculate_screen::clean_up() {
    // The task is collected first because it may still be writing the working copy that is reset
    // next.
    collect_reported(pending_task_);
    *working_ = vyk::file();
}

void qcalculate_screen::show_help() {
    if (!prompt_) return;
    prompt_->show_ok(qcalculate_screen::tr("Calculation Help"),
                     qcalculate_screen::tr("Calculate is the step where your VYK correction curves are created. Here, the custom "
                          "settings you configured in the last step are applied to your real in-room measurements "
                          "to  adjust the output of each speaker or subwoofer so it matches its target curve as "
                          "closely as possible."),
                     {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qcalculate_screen.cpp"
