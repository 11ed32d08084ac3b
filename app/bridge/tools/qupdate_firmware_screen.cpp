/*
 * Drives a firmware update as a sub-screen in two halves. do_work() only asks the GUI to show the
 * file dialog; the dialog's answer, through set_update_file_path() or file_dialog_closed(), either
 * starts the update or ends the visit. start_update() builds the procedure from the factory with
 * callbacks queued to the GUI thread and guarded by a QPointer, then starts it. Completion, errors
 * and progress come back through those callbacks, and the prompt's buttons resume, cancel or
 * finish.
 */
#include "bridge/tools/qupdate_firmware_screen.h"

#include <utility>

#include <QFile>
#include <QPointer>

#include "bridge/core/back_end_base.h"
#include "bridge/shell/context.h"
#include "runtime/async_dispatch_queue.h"

namespace vyk3_qml_cpp {

qupdate_firmware_screen::qupdate_firmware_screen(back_end_base& back_end, qprompt* prompt,
                                                 qt_device_information* device)
    : qsub_screen(back_end, FIRMWARE_UPDATE_STATE::FIRMWARE_UPDATE, APP_STATE::LAUNCH, APP_STATE::LAUNCH,
                  sub_screen_options{0, 0, 0}),
      prompt_(prompt),
      device_(device),
      factory_([](procedure_inputs in) -> std::unique_ptr<vyk::firmware_update_proc> {
          // Without a connected device there is nothing to update.
          if (!in.connection) return nullptr;
          // The file path arrives as bytes in the file system's encoding, already converted by
          // start_update().
          return vyk::make_firmware_update_proc(std::move(in.connection), std::move(in.update_file_path),
                                                std::move(in.error), std::move(in.canceled), std::move(in.completed),
                                                std::move(in.progress));
      }) {}

// Destroys the procedure before the other members, which reverse declaration order would otherwise
// remove first.
qupdate_firmware_screen::~qupdate_firmware_screen() { procedure_.reset(); }

void qupdate_firmware_screen::set_status_message(const QString& text) {
    status_message_ = text;
    emit status_message_changed();
}

void qupdate_firmware_screen::write_update_file_path(const QString& path) {
    update_file_path_ = path;
    emit update_file_path_changed();
}

void qupdate_firmware_screen::write_file_dialog_visible(bool visible) {
    file_dialog_visible_ = visible;
    emit file_dialog_visible_changed();
}

void qupdate_firmware_screen::prepare() {
    // Each visit starts with an empty status.
    set_status_message(QString());
    on_pause_resume_private();
}

void qupdate_firmware_screen::do_work() {
    back_end_base& b = back_end();
    context* gui = b.gui_context();
    QPointer<qupdate_firmware_screen> self(this);
    // The dialog flag is set on the GUI thread, and only while the screen still exists. With a
    // dispatcher the request goes through it first; otherwise it is queued straight away.
    auto open_dialog = [gui, self]() {
        gui->run_async([self]() {
            if (self) self->write_file_dialog_visible(true);
        });
    };
    if (b.dispatcher) {
        b.dispatcher->async_impl(std::move(open_dialog));
    } else {
        open_dialog();
    }
}

void qupdate_firmware_screen::set_update_file_path(const QUrl& url) {
    // A second answer while a procedure exists would destroy it mid-flash.
    if (procedure_) return;
    // toLocalFile() gives an empty string for a URL that is not a file URL, so such an answer
    // takes the branch below.
    const QString local = url.toLocalFile();
    if (local.isEmpty()) {
        // Only a file on this computer can be sent to the device.
        if (state() != running) return;
        if (prompt_) {
            prompt_->show_ok(qupdate_firmware_screen::tr("Error"),
                             qupdate_firmware_screen::tr("The chosen update file is not a local file."), {});
        }
        set_work_state(canceled);
        return;
    }
    // The path is stored, and QML is told, before start_update() reads it.
    write_update_file_path(local);
    start_update();
}

void qupdate_firmware_screen::file_dialog_closed() {
    // A rejection while running or already canceling ends the visit as cancelled; in other states
    // it does nothing.
    if (state() == running || state() == canceling) set_work_state(canceled);
}

void qupdate_firmware_screen::start_update() {
    // A dialog answered after the visit ended starts nothing.
    if (state() != running) return;
    back_end_base& b = back_end();
    context* gui = b.gui_context();
    QPointer<qupdate_firmware_screen> self(this);
    auto queued = [gui, self](auto method) {
        return gui->shim([self, method](auto&&... args) {
            if (self) (self.data()->*method)(std::forward<decltype(args)>(args)...);
        });
    };
    // Any earlier procedure is destroyed before the factory makes the next one.
    procedure_.reset();
    // The file system's own encoding, not UTF-8, names the file.
    procedure_ = factory_(procedure_inputs{b.device_connection, QFile::encodeName(update_file_path_).toStdString(),
                                           queued(&qupdate_firmware_screen::error_callback),
                                           queued(&qupdate_firmware_screen::work_canceled),
                                           queued(&qupdate_firmware_screen::update_completed),
                                           queued(&qupdate_firmware_screen::on_progress)});
    // The screen stays busy while the device is flashed: leaving would
    // destroy the procedure halfway. Cancel goes through the procedure.
    cancel_button()->set_enabled(true);
    if (device_) {
        set_status_message(device_->friendly_name() + QLatin1Char(' ') + device_->model_name() + QLatin1Char(' ') +
                           device_->brand_name());
    }
    if (!procedure_) {
        // Nothing will ever report back: the tool ends as cancelled rather
        // than staying busy for good.
        set_work_state(canceled);
        return;
    }
    // From here on, progress and the outcome arrive through the queued callbacks.
    procedure_->start();
}

// Returns whether the procedure accepted the cancel; false when there is none.
bool qupdate_firmware_screen::cancel_work() { return procedure_ ? procedure_->cancel() : false; }

void qupdate_firmware_screen::clean_up() {
    // Hides the dialog before dropping the procedure, so a visit that ends with the dialog up does
    // not leave it open.
    write_file_dialog_visible(false);
    procedure_.reset();
}

void qupdate_firmware_screen::on_progress(double percent) {
    // arg() prints the double with up to six significant digits, so 42.5 shows as "42.5%
    // complete".
    set_status_message(qupdate_firmware_screen::tr("Update in progress.\n%1% complete.").arg(percent));
}

void qupdate_firmware_screen::update_completed(vyk::version_t version) {
    cancel_button()->set_enabled(false);
    set_busy(false);
    const QString name = device_ ? device_->friendly_name() : QString();
    // Major 2, minor 1 and build 7 give "2.1.7"; the device name is empty when there is no device.
    const QString number = QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.build);
    set_status_message(qupdate_firmware_screen::tr("%1 updated to %2").arg(name, number));
    if (!prompt_) return;
    QPointer<qupdate_firmware_screen> self(this);
    prompt_->show_ok(qupdate_firmware_screen::tr("Firmware update complete"),
                     qupdate_firmware_screen::tr("Your %1 has been updated to %2.").arg(name, number), [self]() {
                         if (self) self->work_finished();
                     });
}

void qupdate_firmware_screen::error_callback(vyk::firmware_update_proc::err_t code) {
    if (!prompt_) return;
    QPointer<qupdate_firmware_screen> self(this);
    // Shared by both prompts: it asks the current procedure, if any, to stop.
    auto cancel = [self]() {
        if (self && self->procedure_) self->procedure_->cancel();
    };
    const QString again = qupdate_firmware_screen::tr("Please power cycle the audio device and try again");
    // Only a lost connection can be resumed. Any other code offers Cancel alone, with the same
    // power-cycle advice.
    if (code == vyk::firmware_update_proc::err_t::connection_lost) {
        prompt_->show(
            qupdate_firmware_screen::tr("Device connection lost."), again, qupdate_firmware_screen::tr("Retry"),
            [self]() {
                if (self && self->procedure_) self->procedure_->resume();
            },
            qupdate_firmware_screen::tr("Cancel"), cancel, QString(), []() {});
        return;
    }
    prompt_->show(qupdate_firmware_screen::tr("Update Failed."), again, qupdate_firmware_screen::tr("Cancel"), cancel,
                  QString(), []() {}, QString(), []() {});
}

void qupdate_firmware_screen::show_help() {
    // Help is shown only when a prompt was given.
    if (!prompt_) return;
    prompt_->show_ok(
        qupdate_firmware_screen::tr("Firmware Update Help"),
        qupdate_firmware_screen::tr("The 'Firmware Update' tool allows you to manually update the firmware of a device."),
        {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qupdate_firmware_screen.cpp"
