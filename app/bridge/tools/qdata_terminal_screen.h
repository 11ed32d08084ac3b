#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "procedures/data_terminal_proc.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include "bridge/core/qscreen_base.h"
#include "bridge/tools/procedure_generation.h"
#include "bridge/tools/terminal_text.h"
#include "bridge/models/qt_device_information.h"
#include "bridge/widgets/qbutton.h"
#include "bridge/widgets/qprompt.h"

namespace vyk {
struct connection_holder;
}

namespace vyk3_qml_cpp {

/// The data terminal: sends the typed text to the connected device exactly as
/// typed and shows what the device sends back, as Latin-1. Each text sent is
/// shown too, on a line of its own after "> ", and so is a send that failed or
/// a text the device did not answer within the reply wait. The text shown is
/// the last part of all that, up to `shown_text_limit` characters, after a
/// line saying that earlier text was dropped; what arrives while the window
/// is busy is shown in one update.
class qdata_terminal_screen : public qscreen_base {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ device CONSTANT)
    Q_PROPERTY(QString command_text READ command_text WRITE set_command_text NOTIFY command_text_changed)
    Q_PROPERTY(QString rx_text READ rx_text NOTIFY rx_text_changed)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* send_command_button READ send_command_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* clear_button READ clear_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* disconnect_button READ disconnect_button CONSTANT)

public:
    using err_t = vyk::data_terminal_proc::err_t;
    struct procedure_inputs {
        std::shared_ptr<vyk::connection_holder> connection;
        std::function<void(err_t)> error;
        std::function<void()> stopped;
    };
    using procedure_factory = std::function<std::unique_ptr<vyk::data_terminal_proc>(procedure_inputs)>;

    qdata_terminal_screen(back_end_base& back_end, qprompt* prompt, qt_device_information* device);
    ~qdata_terminal_screen() override;

    void activate() override;
    void deactivate() override;
    bool request_leave(std::function<void()> leave) override;
    void show_help() override;

    qt_device_information* device() const { return device_; }
    QString command_text() const { return command_text_; }
    /// Tells QML on every write, also of an unchanged text.
    void set_command_text(const QString& text);
    QString rx_text() const { return rx_text_; }
    qbutton* send_command_button() { return &send_button_; }
    qbutton* clear_button() { return &clear_button_; }
    qbutton* disconnect_button() { return &back_button_; }

    Q_INVOKABLE void send_command();
    Q_INVOKABLE void clear();
    Q_INVOKABLE void disconnect();

    /// Replaces how the procedure is made (the device's terminal procedure by default).
    void set_procedure_factory(procedure_factory factory) { factory_ = std::move(factory); }

    /// The most characters the terminal shows: the last ones. The window lays
    /// the whole text out again on each update.
    static constexpr int shown_text_limit = 128 * 1024;

    /// How long a sent text waits for the device's first byte before the
    /// terminal says that no reply came.
    static constexpr std::chrono::milliseconds default_reply_wait{3000};
    void set_reply_wait(std::chrono::milliseconds wait);
    /// A text has gone out, no byte has come back since, and the reply wait
    /// has not run out.
    bool awaiting_reply() const { return reply_wait_.isActive(); }

signals:
    void command_text_changed();
    void rx_text_changed();

private:
    void general_error(err_t code);
    void stopped();
    /// Shows the oldest batch of received text not shown yet.
    void show_received();
    void sent();
    void no_reply();
    /// Appends `line` to the shown text on a line of its own.
    void append_line(const QString& line);
    void append_shown(const QString& text, bool dropped);
    /// `method` on the GUI thread for the procedure current now; dropped when
    /// the screen or that procedure is gone by then.
    template <class... Args>
    std::function<void(Args...)> posted(void (qdata_terminal_screen::*method)(Args...));
    /// As posted, for a report of the procedure: text it received before the
    /// report is shown before it.
    template <class... Args>
    std::function<void(Args...)> queued(void (qdata_terminal_screen::*method)(Args...));

    qprompt* prompt_;
    qt_device_information* device_;
    QString command_text_;
    QString rx_text_;
    // Whether the text waiting for its reply ends a command (with ";"): a
    // device waits for that before it answers.
    bool sent_text_terminated_ = true;
    QTimer reply_wait_;
    qbutton send_button_;
    qbutton clear_button_;
    qbutton back_button_;
    // What the current procedure received and the screen has not shown yet.
    std::shared_ptr<incoming_text> incoming_;
    std::unique_ptr<vyk::data_terminal_proc> procedure_;
    std::function<void()> pending_leave_;
    // Counts the procedures made: a destroyed procedure's last reports (its
    // stop is posted while it is destroyed) must not reach its successor.
    procedure_generation generation_;
    procedure_factory factory_;
};

}  // namespace vyk3_qml_cpp
