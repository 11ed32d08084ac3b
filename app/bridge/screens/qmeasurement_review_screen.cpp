// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/calculator_base.h"
#include "device/measurement_context.h"
#include "file_management/project_record.h"
#include "pals/common/logger.h"
#include "runtime/worker_threadpool.h"

#include "bridge/screens/qmeasurement_review_screen.h"

#include <exception>
#include <utility>

#include <QDebug>
#include <QPointer>

#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
namespace {

// Logger for the calculations bound in do_work.
vyk::logger_handle measurement_review_log{"MEASUREMENT"};

}  // namespace

qmeasurement_review_screen::qmeasurement_review_screen(back_end_base& back_end, qprompt* prompt)
    : qsub_screen(back_end, RUN_VYK_STATE::MEASUREMENT_REVIEW, sub_screen_options{0, 0, 0}), prompt_(prompt) {}

qmeasurement_review_screen::~qmeasurement_review_screen() {
    // A drop still running edits the project: let it end first.
    if (pending_task_.valid()) pending_task_.wait();
    // The rows point into the selection.
    delete settings_;
    settings_ = nullptr;
    selection_.reset();
}

// Each visit starts counting valid charts from zero.
void qmeasurement_review_screen::prepare() {
    valid_graphs_ = 0;
    on_pause_resume_private();
}

// do_work serves two moments. Its first call in a visit binds the cards. Later calls, with bound_
// set, post the remeasure task.
void qmeasurement_review_screen::do_work() {
    back_end_base& b = back_end();
    const vyk::file& project = *b.open_file;
    // With no measurements for the current profile, the step pauses with nothing to show.
    if (!project.measurements.contains(project.current_profile)) {
        work_paused();
        return;
    }
    if (bound_) {
        post_remeasure();
        return;
    }
    bound_ = true;
    const vyk::calculations::calculator_base_args args{b.worker_pool.get(), &measurement_review_log, project.dsp_parameters,
                                                       project.measurement_metadata.context.get()};
    // The model is created before the try, so both paths install one. After a failure it stays
    // empty, and the count check below pauses the step.
    auto* model = new qt_vector<QSettingsGraph>(this);
    try {
        remeasure_graph_settings_bind_result result =
            bind_remeasurements(args, *b.gui_context(), this, project, project.current_profile, legend_);
        // The old rows go before the selection is replaced, because they point into it. On success
        // settings_ is already null at the later delete; on failure that delete drops the previous
        // model.
        delete settings_;
        settings_ = nullptr;
        selection_ = std::move(result.remeasure_selection);
        remeasure_button_.reset(result.remeasure_button);
        refresh_ = std::move(result.refresh);
        for (QSettingsGraph* card : result.settings) model->append(card);
    } catch (const std::exception& e) {
        // Thrown on the GUI thread, it would end the program.
        qCritical() << "qmeasurement_review_screen: the measurements could not be shown:" << e.what();
        if (prompt_) prompt_->show_ok(tr("Measurement Review"), QString::fromLocal8Bit(e.what()), {});
        refresh_ = nullptr;
    }
    delete settings_;
    settings_ = model;
    // Every card's chart reports its validity, and that count drives the single refresh.
    for (QSettingsGraph* card : settings_->rows()) {
        connect(card->graph(), &qgraph::valid_changed, this, &qmeasurement_review_screen::on_graph_valid_changed);
    }
    if (remeasure_button_) {
        connect(remeasure_button_.get(), &qaction::invoked, this, &qmeasurement_review_screen::on_remeasure);
    }
    emit settings_changed();
    // Without cards no chart will ever report: nothing to wait for.
    if (settings_->count() == 0) {
        refresh_ = nullptr;
        work_paused();
    }
}

void qmeasurement_review_screen::on_graph_valid_changed(bool valid) {
    if (!valid) {
        --valid_graphs_;
        return;
    }
    ++valid_graphs_;
    // The refresh runs once, when every card is valid. For example, with three cards it fires on
    // the third true report. It is then cleared, so later validity changes do not plot again.
    if (bound_ && refresh_ && settings_ && valid_graphs_ == settings_->count()) {
        refresh_();
        work_paused();
        refresh_ = nullptr;
    }
}

void qmeasurement_review_screen::on_remeasure() {
    // The request is only marked here. The next do_work call, with bound_ set, posts the task that
    // uses it.
    remeasure_requested_ = true;
    on_pause_resume_private();
}

void qmeasurement_review_screen::post_remeasure() {
    collect_reported(pending_task_);
    back_end_base& b = back_end();
    // The rows keep pointing into the screen's selection until clean_up; the
    // task gets a copy of its own, taken here on the GUI thread.
    std::shared_ptr<remeasure_selection_t> marks;
    // Marks are copied only when Remeasure was pressed. Otherwise the task drops nothing, only
    // reports back, and remeasured finishes the step.
    if (remeasure_requested_ && selection_) marks = std::make_shared<remeasure_selection_t>(*selection_);
    const vyk::speaker_profile* profile = b.open_file->current_profile;
    QPointer<qmeasurement_review_screen> self(this);
    pending_task_ = b.worker_pool->emplace([&b, marks, profile, self]() {
        std::exception_ptr failure;
        try {
            // A failure is caught rather than left to escape, so the GUI is always notified first.
            // It is rethrown afterwards so that the future carries it.
            if (marks) b.open_file->drop_measurements_for_redo(profile, std::move(*marks));
        } catch (...) {
            failure = std::current_exception();
        }
        if (context* gui = b.gui_context()) {
            gui->run_async([self] {
                // The GUI side takes the future and calls get(). That waits for the task to end,
                // including the rethrow that follows the posting.
                if (self) self->remeasured(std::move(self->pending_task_));
            });
        }
        if (failure) std::rethrow_exception(failure);
    });
}

void qmeasurement_review_screen::remeasured(std::future<void> task) {
    // A future that has already been taken counts as success.
    if (task.valid()) {
        try {
            task.get();
        } catch (...) {
            // Anything escaping here would leave the event loop and end the program.
            remeasure_requested_ = false;
            QString reason = QStringLiteral("unknown error");
            // Rethrowing inside the handler is the way the message is recovered from an exception
            // of unknown type.
            try {
                throw;
            } catch (const std::exception& e) {
                reason = QString::fromLocal8Bit(e.what());
            } catch (...) {
            }
            qCritical() << "qmeasurement_review_screen: the marked measurements could not be dropped:" << reason;
            if (prompt_) prompt_->show_ok(tr("Measurement Review"), reason, {});
            work_paused();
            return;
        }
    }
    work_finished();
}

void qmeasurement_review_screen::clean_up() {
    refresh_ = nullptr;
    bound_ = false;
    remeasure_requested_ = false;
    legend_.removeAll();
    // The pointers are cleared and settings_changed is emitted before anything is deleted, so
    // views let go of the model and the button while both still exist.
    qt_vector<QSettingsGraph>* model = settings_;
    settings_ = nullptr;
    std::unique_ptr<qbutton> button = std::move(remeasure_button_);
    emit settings_changed();
    delete model;
    button.reset();
    // Only now: the rows pointed into it.
    selection_.reset();
}

void qmeasurement_review_screen::show_help() {
    // Without a prompt there is nowhere to show help.
    if (!prompt_) return;
    prompt_->show_ok(tr("Measurement Review Help"),
                     tr("Review Measurement allows you to view the original (unaltered) measurements of each "
                        "speaker. Here you can also choose to remeasure a specific speaker."),
                     {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qmeasurement_review_screen.cpp"
