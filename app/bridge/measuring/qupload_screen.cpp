// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/project_record.h"

#include "bridge/measuring/qupload_screen.h"

#include <utility>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
// The default factory moves the strings and callbacks out of its by-value inputs and passes them
// to make_upload_proc.
qupload_screen::qupload_screen(back_end_base& back_end, qprompt* prompt)
    : qsub_screen(back_end, RUN_VYK_STATE::UPLOAD, RUN_VYK_STATE::REVIEW, RUN_VYK_STATE::REVIEW,
                  sub_screen_options{0, 0, 0}),
      prompt_(prompt),
      factory_([](procedure_inputs in) {
          // The device families fit the name to the device's text field
          // themselves, dropping what would break a command apart.
          return vyk::make_upload_proc(std::move(in.connection), std::move(in.name), in.project,
                                       std::move(in.error), std::move(in.canceled), std::move(in.completed),
                                       std::move(in.progress), std::move(in.preparing));
      }) {}

qupload_screen::~qupload_screen() { procedure_.reset(); }

// Only the last suffix is dropped: a path ending in Room.v2.vyk gives Room.v2. The result is
// UTF-8, since toStdString encodes that way.
std::string qupload_screen::profile_name(const QString& file_path) {
    const QString name = QFileInfo(file_path).completeBaseName();
    return name.isEmpty() ? std::string("VYK Solvane") : name.toStdString();
}

void qupload_screen::set_error_message(const QString& text) {
    error_message_ = text;
    emit error_message_changed();
}

// Each call builds and starts a new procedure. The new one is made before procedure_ is replaced,
// so any earlier procedure is destroyed by the assignment only after its successor exists.
void qupload_screen::do_work() {
    set_error_message(QString());
    // A total of 0 makes show_percent report 0% with the preparing flag cleared, so a retry does
    // not show the last run's progress.
    show_percent(0, 0, false);

    back_end_base& b = back_end();
    context* gui = b.gui_context();
    QPointer<qupload_screen> self(this);
    // Queued to the GUI thread; a report that arrives after the screen has
    // gone does nothing.
    auto queued = [gui, self](auto method) {
        return gui->shim([self, method](auto&&... args) {
            if (self) (self.data()->*method)(std::forward<decltype(args)>(args)...);
        });
    };
    // All five reports are queued to the GUI thread and checked against the QPointer, so a report
    // that arrives after the screen is gone is dropped.
    auto next = factory_(procedure_inputs{b.device_connection, profile_name(QString::fromStdString(b.current_file_path)),
                                          b.open_file.get(), queued(&qupload_screen::error_callback),
                                          queued(&qupload_screen::on_cancel),
                                          queued(&qupload_screen::upload_completed),
                                          queued(&qupload_screen::on_progress),
                                          queued(&qupload_screen::on_preparing)});
    procedure_ = std::move(next);
    if (procedure_) procedure_->start();
}

bool qupload_screen::cancel_work() { return procedure_ ? procedure_->cancel() : false; }

// Releasing the procedure here ends any reports it could still queue, since none come from a
// destroyed procedure.
void qupload_screen::clean_up() { procedure_.reset(); }

void qupload_screen::on_progress(std::size_t done, std::size_t total) { show_percent(done, total, false); }

void qupload_screen::on_preparing(std::size_t done, std::size_t total) { show_percent(done, total, true); }

void qupload_screen::show_percent(std::size_t done, std::size_t total, bool preparing) {
    // The total==0 branch avoids a division by zero; for example, 3 of 4 gives 75.
    percent_complete_ = total == 0 ? 0.0f : static_cast<float>(done) * 100.0f / static_cast<float>(total);
    // Both values change under one signal, so QML never shows a percentage with the wrong phase.
    preparing_ = preparing;
    emit percent_complete_changed();
}

void qupload_screen::upload_completed() {
    // The cancel button is turned off first, so nothing can cancel an upload that has already
    // completed while the dialog is open.
    cancel_button()->set_enabled(false);
    set_busy(false);
    if (!prompt_) return;
    QPointer<qupload_screen> self(this);
    prompt_->show_ok(qupload_screen::tr("Upload Completed"), qupload_screen::tr("The upload has been successfully completed."), [self]() {
        if (self) self->work_finished();
    });
}

void qupload_screen::on_cancel() {
    set_busy(false);
    if (!prompt_) return;
    QPointer<qupload_screen> self(this);
    prompt_->show_ok(qupload_screen::tr("Upload Cancelled"), qupload_screen::tr("The upload was cancelled."), [self]() {
        // The state is set to canceled only while the work is still running or canceling, so a
        // late confirmation leaves a state that has already moved on untouched.
        if (self && (self->state() == running || self->state() == canceling)) self->set_work_state(canceled);
    });
}

void qupload_screen::error_callback(vyk::upload_proc::err_t code, const std::string& reason) {
    // A refusal ends the work the same way as a user cancel, through the same state check, but
    // shows the procedure's reason in the message.
    if (code == vyk::upload_proc::err_t::refused) {
        // Nothing was sent and the procedure has ended: nothing to retry.
        set_busy(false);
        if (!prompt_) return;
        QPointer<qupload_screen> self(this);
        prompt_->show_ok(qupload_screen::tr("Upload Refused"),
                         qupload_screen::tr("The correction cannot be uploaded: %1")
                             .arg(QString::fromStdString(reason)),
                         [self]() {
                             if (self && (self->state() == running || self->state() == canceling)) {
                                 self->set_work_state(canceled);
                             }
                         });
        return;
    }
    QString title;
    // Only a lost connection fills in the title and the message shown in the dialog.
    if (code == vyk::upload_proc::err_t::network) {
        title = qupload_screen::tr("Device connection lost.");
        set_error_message(qupload_screen::tr("Please power cycle the audio device and try again"));
    }
    if (!prompt_) return;
    QPointer<qupload_screen> self(this);
    // Both buttons clear the message first. Retry resumes the same procedure and Cancel cancels
    // it; neither builds a new procedure.
    prompt_->show(
        title, error_message_, qupload_screen::tr("Retry"),
        [self]() {
            if (!self) return;
            self->set_error_message(QString());
            if (self->procedure_) self->procedure_->resume();
        },
        qupload_screen::tr("Cancel"),
        [self]() {
            if (!self) return;
            self->set_error_message(QString());
            if (self->procedure_) self->procedure_->cancel();
        },
        QString(), []() {});
}

void qupload_screen::show_help() {
    if (!prompt_) return;
    prompt_->show_ok(qupload_screen::tr("Upload Help"), qupload_screen::tr("Upload sends the VYK correction curves and settings to your device."),
                     {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qupload_screen.cpp"
