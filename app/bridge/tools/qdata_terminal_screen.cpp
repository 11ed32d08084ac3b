// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "discovery/connection_holder.h"
#include "procedures/data_terminal_proc_impl.h"

#include "bridge/tools/qdata_terminal_screen.h"

#include <utility>

#include <QPointer>

#include "bridge/core/back_end_base.h"
#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {

// With the default factory, a screen without a connection makes no procedure: activate then stops
// before monitoring, and send_command does nothing.
qdata_terminal_screen::qdata_terminal_screen(back_end_base& back_end, qprompt* prompt, qt_device_information* device)
    : qscreen_base(back_end, DATA_TERMINAL_STATE::DATA_TERMINAL),
      prompt_(prompt),
      device_(device),
      send_button_(this, qdata_terminal_screen::tr("Send")),
      clear_button_(this, qdata_terminal_screen::tr("Clear")),
      back_button_(this, qdata_terminal_screen::tr("Back")),
      factory_([](procedure_inputs in) -> std::unique_ptr<vyk::data_terminal_proc> {
          if (!in.connection) return nullptr;
          return std::make_unique<vyk::data_terminal_proc_impl>(std::move(in.connection), std::move(in.error),
                                                                std::move(in.stopped));
      }) {
    connect(&send_button_, &qaction::invoked, this, &qdata_terminal_screen::send_command);
    connect(&clear_button_, &qaction::invoked, this, &qdata_terminal_screen::clear);
    // Back asks the procedure to stop rather than leaving at once; with an empty leave, stopped
    // then goes back to discovery.
    connect(&back_button_, &qaction::invoked, this, &qdata_terminal_screen::disconnect);
    // One sent text arms one wait: sent starts it, and received text, a new send, an error or
    // deactivate stops it.
    reply_wait_.setSingleShot(true);
    reply_wait_.setInterval(default_reply_wait);
    connect(&reply_wait_, &QTimer::timeout, this, &qdata_terminal_screen::no_reply);
}

void qdata_terminal_screen::set_reply_wait(std::chrono::milliseconds wait) { reply_wait_.setInterval(wait); }

// Destroys the procedure before any other member, so it goes while the timer, buttons and
// received-text buffer still exist.
qdata_terminal_screen::~qdata_terminal_screen() { procedure_.reset(); }

template <class... Args>
std::function<void(Args...)> qdata_terminal_screen::posted(void (qdata_terminal_screen::*method)(Args...)) {
    QPointer<qdata_terminal_screen> self(this);
    // The ticket is taken when the function is made, not when it runs, so a report made for a
    // procedure is dropped once generation_ has advanced past it.
    const procedure_generation::ticket made = generation_.current();
    // Arguments are taken as decayed values so that the copies outlive the caller's references.
    return back_end().gui_context()->shim([self, made, method](std::decay_t<Args>... args) {
        if (self && self->generation_.is_current(made)) (self.data()->*method)(args...);
    });
}

template <class... Args>
std::function<void(Args...)> qdata_terminal_screen::queued(void (qdata_terminal_screen::*method)(Args...)) {
    // incoming_ is captured as it is now, so the report seals the buffer of the procedure it was
    // made for, not a later one's.
    return [incoming = incoming_, post = posted(method)](Args... args) {
        if (incoming) incoming->seal();
        post(args...);
    };
}

void qdata_terminal_screen::set_command_text(const QString& text) {
    command_text_ = text;
    emit command_text_changed();
}

void qdata_terminal_screen::activate() {
    send_button_.set_enabled(true);
    clear_button_.set_enabled(true);
    back_button_.set_enabled(true);
    pending_leave_ = nullptr;
    set_busy(false);
    // The old procedure is destroyed before the generation advances, so anything it posts while
    // being destroyed carries the old ticket and is dropped.
    procedure_.reset();
    generation_.advance();
    // A fresh buffer for each procedure keeps an old procedure's unshown text out of the new one.
    incoming_ = std::make_shared<incoming_text>(shown_text_limit);
    // The callbacks are made after advance, so they carry the new procedure's ticket.
    procedure_ = factory_(procedure_inputs{back_end().device_connection,
                                           queued(&qdata_terminal_screen::general_error),
                                           queued(&qdata_terminal_screen::stopped)});
    if (!procedure_) return;
    // Each read is a chunk of at most 1 KB: the chunks that come while the
    // window is busy wait for it together, so a device that talks fast
    // costs the window one update at a time.
    procedure_->start_monitoring(
        [incoming = incoming_, show = posted(&qdata_terminal_screen::show_received)](const std::string& bytes) {
            // A show is posted only when add returns true; the chunk waits in incoming_ until
            // show_received takes it.
            if (incoming->add(bytes)) show();
        });
}

void qdata_terminal_screen::deactivate() {
    // Stopping the timer first keeps a "no reply" line from arriving after the screen is left;
    // advancing drops reports already queued.
    reply_wait_.stop();
    procedure_.reset();
    generation_.advance();
}

bool qdata_terminal_screen::request_leave(std::function<void()> leave) {
    // False when there is no procedure or it will not cancel; otherwise the leave waits in
    // pending_leave_ until stopped runs it.
    if (!procedure_ || !procedure_->cancel()) return false;
    set_busy(true);
    back_button_.set_enabled(false);
    pending_leave_ = std::move(leave);
    return true;
}

void qdata_terminal_screen::stopped() {
    procedure_.reset();
    generation_.advance();
    set_busy(false);
    // The leave is moved out and cleared before it runs, so a leave that brings the screen back
    // finds no stale callback.
    auto leave = std::move(pending_leave_);
    pending_leave_ = nullptr;
    if (leave) {
        leave();
    } else {
        // An empty leave, as Back and Cancel pass, goes back to discovery.
        back_end().set_current_data_terminal_state(DATA_TERMINAL_STATE::DISCOVERY);
    }
}

void qdata_terminal_screen::send_command() {
    // The procedure sends nothing for an empty text and never reports it
    // sent: handing one over would leave Send disabled for good.
    if (!procedure_ || command_text_.isEmpty()) return;
    // Send stays disabled until sent reports that the text went out, so only one text is on its
    // way at a time.
    send_button_.set_enabled(false);
    // A wait still running from the previous text is stopped, so a late "no reply" for it cannot
    // follow this text.
    reply_wait_.stop();
    append_line(QStringLiteral("> ") + command_text_);
    // Checked on the trimmed text, so "PING; " counts as ended; only no_reply reads it.
    sent_text_terminated_ = command_text_.trimmed().endsWith(QLatin1Char(';'));
    // toStdString gives the text as UTF-8.
    procedure_->send(command_text_.toStdString(), queued(&qdata_terminal_screen::sent));
}

void qdata_terminal_screen::sent() {
    send_button_.set_enabled(true);
    // The reply wait starts when the text has gone out, not when Send is clicked.
    reply_wait_.start();
}

void qdata_terminal_screen::no_reply() {
    // Rounds the interval up to whole seconds: 3000 ms gives 3, 2500 ms also 3, 1 ms gives 1.
    const int seconds = static_cast<int>((reply_wait_.intervalAsDuration().count() + 999) / 1000);
    QString line = qdata_terminal_screen::tr("No reply within %1 s.").arg(seconds);
    if (!sent_text_terminated_) {
        line += QLatin1Char(' ') + qdata_terminal_screen::tr("A command ends with \";\".");
    }
    append_line(line);
}

void qdata_terminal_screen::append_line(const QString& line) {
    // If the shown text ends mid-line, a newline is put first: "OK" followed by the line "> X"
    // gives "OK\n> X\n".
    const bool line_begins = rx_text_.isEmpty() || rx_text_.endsWith(QLatin1Char('\n'));
    append_shown((line_begins ? QString() : QStringLiteral("\n")) + line + QLatin1Char('\n'), false);
}

void qdata_terminal_screen::append_shown(const QString& text, bool dropped) {
    // dropped passes on a received batch's flag; the bound and the note come from append_bounded.
    append_bounded(rx_text_, text, dropped, shown_text_limit, qdata_terminal_screen::tr("Earlier text was dropped."));
    emit rx_text_changed();
}

void qdata_terminal_screen::clear() {
    rx_text_.clear();
    // What arrived before the click and has not been shown goes too.
    if (incoming_) incoming_->discard();
    emit rx_text_changed();
}

// The result of request_leave is ignored, so if the procedure will not cancel, the click changes
// nothing.
void qdata_terminal_screen::disconnect() { request_leave({}); }

void qdata_terminal_screen::show_received() {
    if (!incoming_) return;
    const incoming_text::batch received = incoming_->take();
    // An empty batch neither stops the reply wait nor touches the shown text.
    if (received.text.empty()) return;
    reply_wait_.stop();
    // Latin-1 maps each byte to one character, so any byte sequence decodes.
    append_shown(QString::fromLatin1(received.text.data(), static_cast<int>(received.text.size())), received.dropped);
}

void qdata_terminal_screen::general_error(err_t code) {
    // Whatever went wrong is said instead; no "no reply" follows it.
    reply_wait_.stop();
    if (code == err_t::send_failed) append_line(qdata_terminal_screen::tr("Failed to send the message"));
    // Without a prompt, only the line above is shown.
    if (!prompt_) return;
    // The prompt's callbacks may run after the screen is gone, so they hold a QPointer and check
    // it first.
    QPointer<qdata_terminal_screen> self(this);
    if (code == err_t::send_failed) {
        prompt_->show_ok(qdata_terminal_screen::tr("Send Failed"), qdata_terminal_screen::tr("Failed to send the message"),
                         [self] {
                             if (!self) return;
                             self->send_button_.set_enabled(true);
                             // The procedure holds its loop after a failed send
                             // until it is answered: go on receiving and sending.
                             if (self->procedure_) self->procedure_->resume();
                         });
        return;
    }
    prompt_->show(
        qdata_terminal_screen::tr("Error"),
        qdata_terminal_screen::tr("Lost connection to device. Check network connections."),
        qdata_terminal_screen::tr("Retry"),
        [self] {
            // Retry resumes the same procedure rather than making a new one.
            if (self && self->procedure_) self->procedure_->resume();
        },
        qdata_terminal_screen::tr("Cancel"),
        [self] {
            // Cancel goes through request_leave with no leave, so a stop that succeeds ends in
            // discovery.
            if (self) self->request_leave({});
        },
        QString(), [] {});
}

void qdata_terminal_screen::show_help() {
    if (!prompt_) return;
    prompt_->show_ok(qdata_terminal_screen::tr("Data Terminal Help"),
                     qdata_terminal_screen::tr("The 'Data Terminal' tool allows you to manually transmit / receive "
                                               "command to / from a target device."),
                     {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qdata_terminal_screen.cpp"
