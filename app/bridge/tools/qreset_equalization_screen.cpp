/*
 * Runs the removal of the stored correction as a sub-screen. do_work() gets a procedure from the
 * factory, asks the user through the prompt, and starts it only on Continue. The procedure reports
 * errors, cancels, completion and progress through callbacks queued to the GUI thread, each
 * guarded by a QPointer to the screen. Prompt answers compare procedure_ with the procedure they
 * were asked about. Completion and refusal end the visit through work_finished() or
 * work_canceled() once the user confirms the message.
 */
#include "bridge/tools/qreset_equalization_screen.h"

#include <utility>

#include <QPointer>

#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {

// set_procedure_factory() can replace the default factory. The default returns null when the back
// end has no device connection, and do_work() treats that as an immediate cancel.
qreset_equalization_screen::qreset_equalization_screen(back_end_base& back_end, qprompt* prompt,
                                                       qt_device_information* device)
    : qsub_screen(back_end, RESET_EQUALIZATION_STATE::RESET_EQUALIZATION, APP_STATE::LAUNCH, APP_STATE::LAUNCH,
                  sub_screen_options{0, 0, 0}),
      prompt_(prompt),
      device_(device),
      factory_([](procedure_inputs in) -> std::unique_ptr<vyk::upload_proc> {
          // Without a connected device there is nothing to remove.
          if (!in.connection) return nullptr;
          return vyk::make_erase_vyk_proc(std::move(in.connection), std::move(in.error), std::move(in.canceled),
                                          std::move(in.completed), std::move(in.progress));
      }) {}

// Destroys the procedure first, while every other member and the base still exist. By reverse
// declaration order it would otherwise be destroyed after factory_, device_ and prompt_.
qreset_equalization_screen::~qreset_equalization_screen() { procedure_.reset(); }

void qreset_equalization_screen::set_status_message(const QString& text) {
    status_message_ = text;
    emit status_message_changed();
}

// Joins the friendly name, model and brand with single spaces; the label is empty when no device
// was given.
QString qreset_equalization_screen::device_label() const {
    if (!device_) return QString();
    return device_->friendly_name() + QLatin1Char(' ') + device_->model_name() + QLatin1Char(' ') +
           device_->brand_name();
}

void qreset_equalization_screen::do_work() {
    back_end_base& b = back_end();
    context* gui = b.gui_context();
    QPointer<qreset_equalization_screen> self(this);
    // Queued to the GUI thread; a report that arrives after the screen has
    // gone does nothing.
    auto queued = [gui, self](auto method) {
        return gui->shim([self, method](auto&&... args) {
            if (self) (self.data()->*method)(std::forward<decltype(args)>(args)...);
        });
    };
    procedure_ = factory_(procedure_inputs{b.device_connection, queued(&qreset_equalization_screen::error_callback),
                                           queued(&qreset_equalization_screen::on_canceled),
                                           queued(&qreset_equalization_screen::erase_completed),
                                           queued(&qreset_equalization_screen::on_progress)});
    // The status names the affected device while the warning is up.
    set_status_message(device_label());
    if (!procedure_) {
        // Nothing can be removed and nothing will report back: the tool ends
        // as cancelled, so that Cancel and every leave still work.
        set_work_state(canceled);
        return;
    }
    // Until the user agrees nothing runs: the screen may still be left.
    set_busy(false);
    cancel_button()->set_enabled(true);
    // With no prompt the procedure is made but never started.
    if (!prompt_) return;
    // The raw pointer identifies this visit's procedure. A later do_work() or clean_up() replaces
    // or clears procedure_, so the comparisons in both handlers fail for answers from an earlier
    // visit.
    vyk::upload_proc* procedure = procedure_.get();
    prompt_->show(
        qreset_equalization_screen::tr("Warning"),
        qreset_equalization_screen::tr(
            "You are about to remove all VYK settings from this device. Do you wish to continue?"),
        qreset_equalization_screen::tr("Continue"),
        [self, procedure]() {
            // The answer may come after the visit that asked has ended.
            if (!self || self->procedure_.get() != procedure || !procedure) return;
            // The screen is made busy again before start(), so it cannot be left while the device
            // is being erased.
            self->set_busy(true);
            procedure->start();
        },
        qreset_equalization_screen::tr("Cancel"),
        [self, procedure]() {
            // Only the visit that asked ends: a later one has its own question.
            if (self && self->procedure_.get() == procedure) self->work_canceled();
        },
        QString(), []() {});
}

// Passes on whether the procedure accepted the cancel; returns false when no procedure exists.
bool qreset_equalization_screen::cancel_work() { return procedure_ ? procedure_->cancel() : false; }

// After this, the guarded Retry and Cancel handlers in error_callback() find procedure_ empty and
// do nothing.
void qreset_equalization_screen::clean_up() { procedure_.reset(); }

void qreset_equalization_screen::on_progress(std::size_t done, std::size_t total) {
    // A zero total gives 0 instead of a division by zero. For example, 3 of 12 gives 25, and 1 of
    // 3 gives 33.3333, since arg() formats the double with six significant digits.
    const double percent = total == 0 ? 0.0 : static_cast<double>(done) * 100.0 / static_cast<double>(total);
    set_status_message(
        qreset_equalization_screen::tr("Please wait while removing the vyk setting from the device: %1%").arg(percent));
}

void qreset_equalization_screen::erase_completed() {
    // The erase is over, so Cancel no longer applies and the screen may be left; the OK prompt
    // decides when the visit finishes.
    cancel_button()->set_enabled(false);
    set_busy(false);
    set_status_message(device_label());
    if (!prompt_) return;
    QPointer<qreset_equalization_screen> self(this);
    prompt_->show_ok(
        qreset_equalization_screen::tr("VYK Settings Removed."),
        qreset_equalization_screen::tr(
            "VYK equalization parameters have been removed from the connected audio device.\n"
            "Certain adjustments made by VYK Solvane such as Crossovers, Levels and Distances have been "
            "maintained.\n"
            "For changes to take effect, the device must be power cycled (turn it off and on).\n"
            "Click OK to return to the welcome screen."),
        [self]() {
            if (self) self->work_finished();
        });
}

void qreset_equalization_screen::on_canceled() { work_canceled(); }

void qreset_equalization_screen::error_callback(vyk::upload_proc::err_t code, const std::string& reason) {
    // A refusal offers only OK, which ends the visit as cancelled; every other code offers Retry
    // and Cancel.
    if (code == vyk::upload_proc::err_t::refused) {
        // Nothing was sent and the procedure has ended: nothing to retry.
        set_busy(false);
        if (!prompt_) return;
        QPointer<qreset_equalization_screen> self(this);
        prompt_->show_ok(qreset_equalization_screen::tr("Removal Refused"),
                         qreset_equalization_screen::tr("The VYK settings could not be removed from this device: %1")
                             .arg(QString::fromStdString(reason)),
                         [self]() {
                             if (self) self->work_canceled();
                         });
        return;
    }
    QString title;
    QString message;
    if (code == vyk::upload_proc::err_t::network) {
        title = qreset_equalization_screen::tr("Device connection lost.");
        message = qreset_equalization_screen::tr("Please power cycle the audio device and try again");
    }
    if (!prompt_) return;
    QPointer<qreset_equalization_screen> self(this);
    prompt_->show(
        title, message, qreset_equalization_screen::tr("Retry"),
        [self]() {
            // Both buttons act only while a procedure exists. Retry resumes the same procedure
            // instead of making a new one.
            if (self && self->procedure_) self->procedure_->resume();
        },
        qreset_equalization_screen::tr("Cancel"),
        [self]() {
            if (self && self->procedure_) self->procedure_->cancel();
        },
        QString(), []() {});
}

// Help is shown only when a prompt was given; its OK needs no action.
void qreset_equalization_screen::show_help() {
    if (!prompt_) return;
    prompt_->show_ok(qreset_equalization_screen::tr("Remove VYK Settings from Device Help"),
                     qreset_equalization_screen::tr("'Remove VYK Settings from Device' will remove any VYK settings "
                                                    "that have been uploaded to this device."),
                     {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qreset_equalization_screen.cpp"
