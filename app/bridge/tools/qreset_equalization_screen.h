/*
 * Declares the screen and the inputs its procedure factory receives. The callbacks in those inputs
 * are how the procedure reports back, and the screen's status message and prompt show what they
 * report.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "procedures/upload_proc.h"

#include <QString>

#include "bridge/models/qt_device_information.h"
#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qprompt.h"

namespace vyk3_qml_cpp {

/// The correction-removal tool: after a warning, removes the correction
/// stored in the connected device, shows the progress and returns to the
/// launch screen.
class qreset_equalization_screen : public qsub_screen {
    Q_OBJECT
    Q_PROPERTY(QString status_message READ status_message NOTIFY status_message_changed)
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ device CONSTANT)

public:
    // Everything the factory needs: the device connection, which may be null, and the four report
    // callbacks that the screen wraps for the GUI thread.
    struct procedure_inputs {
        std::shared_ptr<vyk::connection_holder> connection;
        std::function<void(vyk::upload_proc::err_t, std::string)> error;
        std::function<void()> canceled;
        std::function<void()> completed;
        std::function<void(std::size_t, std::size_t)> progress;
    };
    using procedure_factory = std::function<std::unique_ptr<vyk::upload_proc>(procedure_inputs)>;

    qreset_equalization_screen(back_end_base& back_end, qprompt* prompt, qt_device_information* device);
    ~qreset_equalization_screen() override;

    QString status_message() const { return status_message_; }
    qt_device_information* device() const noexcept { return device_; }

    void show_help() override;

    /// Replaces how the procedure is made (`vyk::make_erase_vyk_proc` by default).
    void set_procedure_factory(procedure_factory factory) { factory_ = std::move(factory); }

signals:
    void status_message_changed();

protected:
    void prepare() override { on_pause_resume_private(); }
    // do_work() asks and then starts, cancel_work() forwards to the procedure, and clean_up()
    // drops it.
    void do_work() override;
    bool cancel_work() override;
    void clean_up() override;

private:
    void error_callback(vyk::upload_proc::err_t code, const std::string& reason);
    void on_canceled();
    void erase_completed();
    void on_progress(std::size_t done, std::size_t total);
    void set_status_message(const QString& text);
    QString device_label() const;

    QString status_message_;
    // One procedure per visit. It is null before do_work(), after clean_up(), or when the factory
    // found no connection.
    std::unique_ptr<vyk::upload_proc> procedure_;
    qprompt* prompt_;
    // May be null; device_label() then gives an empty text.
    qt_device_information* device_;
    procedure_factory factory_;
};

}  // namespace vyk3_qml_cpp
