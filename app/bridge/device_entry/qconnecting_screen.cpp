// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "device/measurement_context.h"
#include "device/target_profile.h"
#include "device/target_profile_manager.h"
#include "discovery/connection_holder.h"
#include "discovery/discovery_and_query_proc.h"
#include "facade/vyk_lib.h"
#include "file_management/project_record.h"
#include "file_management/recent_file_entry.h"
#include "procedures/auto_meas_context_proc_impl.h"

#include "bridge/device_entry/qconnecting_screen.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <QCoreApplication>
#include <QDebug>

#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
namespace {

using proc = vyk::discovery_and_query_proc;


QString text_of(const std::string& s) { return QString::fromStdString(s); }

// The default query factory builds the library's configuration query on the given connection and
// turns its typed error code into the plain int32 that the screen's callbacks take.
qconnecting_screen::query_factory real_query() {
    return [](std::shared_ptr<vyk::connection_holder> connection, qconnecting_screen::query_error error,
              std::function<void()> canceled, qconnecting_screen::query_result result) {
        return std::make_unique<vyk::auto_meas_context_proc_impl>(
            std::move(connection),
            [error = std::move(error)](vyk::auto_meas_context_proc::err_t code) {
                error(static_cast<std::int32_t>(code));
            },
            std::move(canceled), std::move(result));
    };
}

}  // namespace

/// One connection attempt or configuration query, as its reports see it.
struct qconnecting_screen::attempt {
    /// Read and written on the GUI thread only.
    bool current = true;
};

// Shared by the tool flows: `own` is the screen's state, `back` and `next` are the states around
// it, and make_query_ starts as the library query.
template <class Own, class Back, class Next>
qconnecting_screen::qconnecting_screen(back_end_base& back_end, Own own, Back back, Next next,
                                       std::int64_t cancel_countdown, bool offer_firmware_update, bool wizard,
                                       qprompt* prompt)
    : qsub_screen(back_end, own, back, next, sub_screen_options{0, 5, cancel_countdown}),
      offer_firmware_update_(offer_firmware_update),
      wizard_(wizard),
      prompt_(prompt),
      make_query_(real_query()) {}

// The wizard form offers firmware updates, runs the configuration query after connecting and
// passes 0 as cancel countdown where the tool flows pass 2.
qconnecting_screen::qconnecting_screen(back_end_base& back_end, RUN_VYK_STATE state, qprompt* prompt)
    : qsub_screen(back_end, state, sub_screen_options{0, 5, 0}),
      offer_firmware_update_(true),
      wizard_(true),
      prompt_(prompt),
      make_query_(real_query()) {}

// Quick measure and reset equalization offer firmware updates; the firmware update, pairing and
// data terminal flows below do not.
qconnecting_screen::qconnecting_screen(back_end_base& back_end, QUICK_MEASURE_STATE state, qprompt* prompt)
    : qconnecting_screen(back_end, state, QUICK_MEASURE_STATE::DISCOVERY, QUICK_MEASURE_STATE::MICROPHONE_SELECTION, 2,
                         true, false, prompt) {}

qconnecting_screen::qconnecting_screen(back_end_base& back_end, RESET_EQUALIZATION_STATE state, qprompt* prompt)
    : qconnecting_screen(back_end, state, RESET_EQUALIZATION_STATE::DISCOVERY,
                         RESET_EQUALIZATION_STATE::RESET_EQUALIZATION, 2, true, false, prompt) {}

qconnecting_screen::qconnecting_screen(back_end_base& back_end, FIRMWARE_UPDATE_STATE state, qprompt* prompt)
    : qconnecting_screen(back_end, state, FIRMWARE_UPDATE_STATE::DISCOVERY, FIRMWARE_UPDATE_STATE::FIRMWARE_UPDATE, 2,
                         false, false, prompt) {}

qconnecting_screen::qconnecting_screen(back_end_base& back_end, PAIRING_TOOL_STATE state, qprompt* prompt)
    : qconnecting_screen(back_end, state, PAIRING_TOOL_STATE::DISCOVERY, PAIRING_TOOL_STATE::PAIRING_TOOL, 2, false,
                         false, prompt) {}

qconnecting_screen::qconnecting_screen(back_end_base& back_end, DATA_TERMINAL_STATE state, qprompt* prompt)
    : qconnecting_screen(back_end, state, DATA_TERMINAL_STATE::DISCOVERY, DATA_TERMINAL_STATE::DATA_TERMINAL, 2, false,
                         false, prompt) {}

// Marks the attempt stale first, so reports already posted to the GUI thread find it not current
// and do nothing once this object is gone.
qconnecting_screen::~qconnecting_screen() {
    if (attempt_) attempt_->current = false;
    // The query's destructor stops it and waits for its worker.
    query_.reset();
}

// `pattern` is translated in this class's context and filled with the open project's device brand
// as %1 and friendly name as %2.
QString qconnecting_screen::device_text(const char* pattern) const {
    const vyk::device_info& device = back_end().open_file->info;
    return qconnecting_screen::tr(pattern).arg(text_of(device.brand_name), text_of(device.friendly_name));
}

// Resets the texts and the firmware display, then starts connect_and_query on the selected device;
// every report comes back through on_gui and lands in one of the cb_ methods.
void qconnecting_screen::do_work() {
    set_title(device_text(QT_TR_NOOP("Connecting to %1 %2")));
    set_message(qconnecting_screen::tr("Please wait while connecting"));
    set_error_message(QString());
    set_fw_state(false, QString(), QString());

    context* gui = back_end().gui_context();
    // Without a GUI context no attempt starts, and the screen keeps the texts just reset.
    if (!gui) return;
    // Retires any earlier attempt so its late reports are dropped; the fresh attempt object is
    // shared with this attempt's reports.
    if (attempt_) attempt_->current = false;
    attempt_ = std::make_shared<attempt>();
    std::shared_ptr<attempt> a = attempt_;
    // Each report runs on the GUI thread, and only while its attempt is the
    // screen's: the procedure never waits for it.
    const auto on_gui = [this, a, gui](auto f) {
        return [this, a, gui, f](auto... args) {
            // The report's arguments are moved into a tuple held by a shared pointer. The posted
            // closure captures only that pointer, and std::apply unpacks the values into f with
            // this screen in front.
            auto held = std::make_shared<std::tuple<std::decay_t<decltype(args)>...>>(std::move(args)...);
            gui->run_async([this, a, f, held]() {
                if (!a->current) return;
                std::apply([&](auto&... values) { f(this, std::move(values)...); }, *held);
            });
        };
    };

    // Left empty when updates are not offered, so the procedure receives no firmware prompt
    // callback.
    proc::firmware_prompt_callback firmware_prompt;
    if (offer_firmware_update_) {
        firmware_prompt = on_gui([](qconnecting_screen* s, std::string current, std::string next,
                                    proc::firmware_answer answer) {
            s->cb_firmware_prompt(text_of(current), text_of(next), [answer](std::int32_t result) {
                answer(static_cast<proc::firmware_prompt_result_t>(result));
            });
        });
    }
    const vyk::connect_options options{false, ask_before_ota_update_};
    proc* discovery = back_end().library->discovery();
    try {
        // The returned handle is kept for cancel_work until an error or the connection clears it.
        cancel_handle_ = discovery->connect_and_query(
            back_end().selected_device, options, std::move(firmware_prompt),
            on_gui([](qconnecting_screen* s) { s->cb_checking_for_update(); }),
            on_gui([](qconnecting_screen* s, std::string current, std::string next) {
                s->cb_update_started(text_of(current), text_of(next));
            }),
            on_gui([](qconnecting_screen* s, unsigned progress) { s->cb_progress(progress); }),
            on_gui([](qconnecting_screen* s, proc::passcode_answer answer) { s->cb_passcode(std::move(answer)); }),
            on_gui([](qconnecting_screen* s, proc::err_t code) { s->cb_error(static_cast<std::int32_t>(code)); }),
            on_gui([](qconnecting_screen* s) { s->cb_canceled(); }),
            on_gui([](qconnecting_screen* s, std::shared_ptr<vyk::connection_holder> connection) {
                s->cb_connected(std::move(connection));
            }));
    } catch (const std::invalid_argument& e) {
        // No device, or one discovery did not list: nothing to connect to.
        qWarning() << "qconnecting_screen: cannot connect:" << e.what();
        // Reported at once through the same error path that the procedure's own errors take.
        cb_error(static_cast<std::int32_t>(proc::err_t::unable_to_connect));
    }
}

// Cancels the connect step while its handle is held, otherwise the configuration query. Returns
// what that cancel returns, and false when neither runs.
bool qconnecting_screen::cancel_work() {
    set_title(device_text(QT_TR_NOOP("Disconnecting from %1 %2")));
    set_message(qconnecting_screen::tr("Please wait while cancelling connection"));
    if (cancel_handle_) return cancel_handle_();
    if (query_) return query_->cancel();
    return false;
}

// Retires the attempt and drops the query, the cancel handle and any pending passcode answer, then
// hides the firmware and passcode parts of the screen.
void qconnecting_screen::clean_up() {
    if (attempt_) attempt_->current = false;
    attempt_.reset();
    query_.reset();
    cancel_handle_ = nullptr;
    passcode_answer_ = nullptr;
    set_fw_state(false, QString(), QString());
    set_needs_passcode(false);
}

void qconnecting_screen::try_passcode(const QString& passcode) {
    set_needs_passcode(false);
    // The answer is taken out and cleared before it is called. Each passcode request is therefore
    // answered once, and a request raised during the call is stored anew rather than wiped.
    auto answer = std::move(passcode_answer_);
    passcode_answer_ = nullptr;
    if (answer) answer(passcode.toStdString());
}

void qconnecting_screen::cb_checking_for_update() {
    set_title(device_text(QT_TR_NOOP("%1 %2 is checking for an OTA firmware update")));
}

void qconnecting_screen::cb_firmware_prompt(const QString& current, const QString& next,
                                            std::function<void(std::int32_t)> answer) {
    // Without a prompt the question is never answered.
    if (!prompt_) return;
    // Yes sends update_now and switches the display to the update at once; Cancel calls
    // on_cancel_private without answering; Ignore sends ignore.
    prompt_->show(
        qconnecting_screen::tr("New firmware available"),
        qconnecting_screen::tr("Would you like to update from version %1 to version %2?").arg(current, next),
        qconnecting_screen::tr("Yes"),
        [this, answer, current, next]() {
            answer(static_cast<std::int32_t>(proc::firmware_prompt_result_t::update_now));
            cb_update_started(current, next);
        },
        qconnecting_screen::tr("Cancel"), [this]() { on_cancel_private(); }, qconnecting_screen::tr("Ignore"),
        [answer]() { answer(static_cast<std::int32_t>(proc::firmware_prompt_result_t::ignore)); });
}

void qconnecting_screen::cb_update_started(const QString& current, const QString& next) {
    set_fw_state(true, current, next);
    set_fw_update_message(qconnecting_screen::tr("Updating firmware from %1 to %2...").arg(current, next));
    set_title(device_text(QT_TR_NOOP("Updating %1 %2")));
    set_message(qconnecting_screen::tr("Please wait while updating"));
}

// The bar is capped at 100, and a higher value marks the restart as done. With 250 the bar shows
// 100 and the message returns to connecting; with 100 the text waits for new_fw_version_; with 0
// only the bar changes.
void qconnecting_screen::cb_progress(unsigned int progress) {
    set_fw_progress(std::min(progress, 100u));
    if (progress == 100) {
        set_fw_update_message(qconnecting_screen::tr("Waiting for version %1 to restart.").arg(new_fw_version_));
        set_message(qconnecting_screen::tr("Please wait while restarting the device"));
    } else if (progress > 100) {
        // The device is back with the new version; the connection follows.
        set_message(qconnecting_screen::tr("Please wait while connecting"));
    } else if (progress > 0) {
        set_message(qconnecting_screen::tr("Updating device %1%").arg(progress));
    }
}

void qconnecting_screen::cb_passcode(std::function<void(std::string)> answer) {
    passcode_answer_ = std::move(answer);
    // The input expects a passcode of length 4.
    set_passcode_length(4);
    set_needs_passcode(true);
}

void qconnecting_screen::cb_error(std::int32_t code) {
    // The connect step is over, so a later cancel must not use its handle.
    cancel_handle_ = nullptr;
    QString text;
    // Codes outside 0 to 4 leave the text empty, and the dialog then shows only its title.
    switch (code) {
        case 0:
            text = qconnecting_screen::tr("%1 needs a firmware update to work with this version of VYK Solvane")
                       .arg(text_of(back_end().open_file->info.friendly_name));
            break;
        case 1: text = qconnecting_screen::tr("A network error has occurred"); break;
        case 2: text = qconnecting_screen::tr("Unable to connect to the device"); break;
        case 3: text = qconnecting_screen::tr("An internal error has occurred"); break;
        case 4: text = qconnecting_screen::tr("Unable to update the device"); break;
        default: break;
    }
    if (!prompt_) return;
    // Dismissing the dialog ends the work as canceled; without a prompt nothing ends the work from
    // here.
    prompt_->show(qconnecting_screen::tr("Connection Error"), text, qconnecting_screen::tr("OK"), [this]() { work_canceled(); },
                  QString(), {}, QString(), {});
}

void qconnecting_screen::cb_canceled() { work_canceled(); }

void qconnecting_screen::cb_connected(std::shared_ptr<vyk::connection_holder> connection) {
    qDebug() << "got a connection";
    set_title(device_text(QT_TR_NOOP("Connected to device %1 %2")));
    cancel_handle_ = nullptr;
    // The connection is stored in the back end before completion, because the configuration query
    // reads it from there.
    back_end().set_device_connection(std::move(connection));
    // Tools finish here; the wizard still needs the device configuration.
    if (wizard_) {
        wizard_completion();
    } else {
        tool_completion();
    }
}

void qconnecting_screen::tool_completion() {
    set_message(qconnecting_screen::tr("Connection complete"));
    work_finished();
}

void qconnecting_screen::wizard_completion() {
    // A project that already has a measurement context skips the query and finishes like a tool.
    if (back_end().open_file->measurement_metadata.context) {
        tool_completion();
        return;
    }
    set_message(qconnecting_screen::tr("Querying configuration..."));
    context* gui = back_end().gui_context();
    if (!gui) return;
    if (attempt_) attempt_->current = false;
    attempt_ = std::make_shared<attempt>();
    std::shared_ptr<attempt> a = attempt_;
    // Posts a step to the GUI thread that runs only while this query's attempt is current, the
    // same guard that on_gui gives the connect reports.
    const auto posted = [this, a, gui](std::function<void()> f) {
        gui->run_async([a, f = std::move(f)]() {
            if (a->current) f();
        });
    };
    // The old query is destroyed first, which stops it and waits for its worker, before a new one
    // is built.
    query_.reset();
    query_ = make_query_(
        back_end().device_connection, [this, posted](std::int32_t code) { posted([this, code]() { cb_error_auto_meas(code); }); },
        [this, posted]() { posted([this]() { work_canceled(); }); },
        [this, posted](std::unique_ptr<vyk::measurement_context> context, std::string model) {
            // The context is moved into a shared pointer so the posted closure can carry it.
            auto held = std::make_shared<std::unique_ptr<vyk::measurement_context>>(std::move(context));
            posted([this, held, model]() {
                // A model the registry does not know leaves the project without
                // the device profile every later step reads: the connection
                // failed as far as the wizard is concerned.
                if (state() != cancel_pending && vyk::target_profile_manager::lookup(model) == nullptr) {
                    qWarning() << "qconnecting_screen: no device profile for the model" << text_of(model);
                    if (prompt_) {
                        prompt_->show(qconnecting_screen::tr("Connection Error"),
                                      qconnecting_screen::tr("Unable to connect to the device"), qconnecting_screen::tr("OK"),
                                      [this]() { work_canceled(); }, QString(), {}, QString(), {});
                    }
                    return;
                }
                // A known model ends the work with a result step that stores the context and model
                // in the project.
                work_finished_with_result(
                    [this, held, &model]() { cb_complete_auto_meas(std::move(*held), model); });
            });
        });
    query_->start();
}

void qconnecting_screen::cb_complete_auto_meas(std::unique_ptr<vyk::measurement_context> context,
                                               const std::string& model) {
    set_message(qconnecting_screen::tr("Connection Complete"));
    vyk::file& project = *back_end().open_file;
    // Units are read before the context is moved into the metadata, after which the local pointer
    // is empty.
    const vyk::distance_units units = context->get_distance_units();
    project.measurement_metadata.set_context(std::move(context), vyk::current_tick_count());
    project.measurement_metadata.model_name = model;
    project.distance_units = units;
    // dsp_parameters points into the registry's profile; an unknown model leaves the project's DSP
    // parameters and delay flag as they were.
    if (const vyk::target_profile* profile = vyk::target_profile_manager::lookup(model)) {
        project.dsp_parameters = &profile->dsp_parameters();
        project.measure_delays_ms = profile->dsp_parameters().measures_distances;
    }
}

// The error code is not used: Retry resumes the query and Cancel cancels it, each only if the
// query still exists.
void qconnecting_screen::cb_error_auto_meas(std::int32_t) {
    if (!prompt_) return;
    prompt_->show(
        qconnecting_screen::tr("Connection Error"),
        qconnecting_screen::tr("A connection error has occured. Would you like to retry connecting to the device?"),
        qconnecting_screen::tr("Retry"),
        [this]() {
            if (query_) query_->resume();
        },
        qconnecting_screen::tr("Cancel"),
        [this]() {
            if (query_) query_->cancel();
        },
        QString(), {});
}

// Each setter stores a value and emits its signal only when it differs, so repeated reports do not
// retrigger QML bindings.
void qconnecting_screen::set_message(const QString& text) {
    if (message_ == text) return;
    message_ = text;
    emit message_changed();
}

void qconnecting_screen::set_title(const QString& text) {
    if (title_ == text) return;
    title_ = text;
    emit title_changed();
}

void qconnecting_screen::set_error_message(const QString& text) {
    if (error_message_ == text) return;
    error_message_ = text;
    emit error_message_changed();
}

void qconnecting_screen::set_needs_passcode(bool needs) {
    if (needs_passcode_ == needs) return;
    needs_passcode_ = needs;
    emit needs_passcode_changed();
}

void qconnecting_screen::set_passcode_length(int length) {
    if (passcode_length_ == length) return;
    passcode_length_ = length;
    emit passcode_length_changed();
}

// The three firmware values change together under one signal.
void qconnecting_screen::set_fw_state(bool active, const QString& current, const QString& next) {
    if (fw_update_active_ == active && current_fw_version_ == current && new_fw_version_ == next) return;
    fw_update_active_ = active;
    current_fw_version_ = current;
    new_fw_version_ = next;
    emit fw_state_changed();
}

void qconnecting_screen::set_fw_update_message(const QString& text) {
    if (fw_update_message_ == text) return;
    fw_update_message_ = text;
    emit fw_update_message_changed();
}

void qconnecting_screen::set_fw_progress(unsigned int progress) {
    if (fw_progress_ == progress) return;
    fw_progress_ = progress;
    emit fw_progress_changed();
}

}  // namespace vyk3_qml_cpp

#include "moc_qconnecting_screen.cpp"
