#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/version.h"
#include "procedures/firmware_update_proc.h"

#include <QString>
#include <QUrl>

#include "bridge/models/qt_device_information.h"
#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qprompt.h"

namespace vyk3_qml_cpp {

/// The firmware-update tool: asks for an update file, installs it into the
/// connected device, reports the outcome and returns to the launch screen.
/// The screen stays busy while the update runs, so that no state change can
/// destroy the procedure in the middle of flashing; Cancel still stops it.
class qupdate_firmware_screen : public qsub_screen {
    Q_OBJECT
    Q_PROPERTY(QString status_message READ status_message NOTIFY status_message_changed)
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ device CONSTANT)
    Q_PROPERTY(QString update_file_path READ update_file_path WRITE write_update_file_path NOTIFY
                   update_file_path_changed)
    Q_PROPERTY(bool file_dialog_visible READ file_dialog_visible WRITE write_file_dialog_visible NOTIFY
                   file_dialog_visible_changed)

public:
    struct procedure_inputs {
        std::shared_ptr<vyk::connection_holder> connection;
        std::string update_file_path;
        std::function<void(vyk::firmware_update_proc::err_t)> error;
        std::function<void()> canceled;
        std::function<void(vyk::version_t)> completed;
        std::function<void(double)> progress;
    };
    using procedure_factory = std::function<std::unique_ptr<vyk::firmware_update_proc>(procedure_inputs)>;

    qupdate_firmware_screen(back_end_base& back_end, qprompt* prompt, qt_device_information* device);
    ~qupdate_firmware_screen() override;

    QString status_message() const { return status_message_; }
    qt_device_information* device() const noexcept { return device_; }
    QString update_file_path() const { return update_file_path_; }
    /// From QML: stores the text and tells; starts nothing.
    void write_update_file_path(const QString& path);
    bool file_dialog_visible() const noexcept { return file_dialog_visible_; }
    void write_file_dialog_visible(bool visible);

    /// The file the user accepted: stores its local path and starts the update.
    Q_INVOKABLE void set_update_file_path(const QUrl& url);
    /// The dialog was rejected: the tool ends as cancelled.
    Q_INVOKABLE void file_dialog_closed();

    void show_help() override;

    /// Replaces how the procedure is made (`vyk::make_firmware_update_proc` by default).
    void set_procedure_factory(procedure_factory factory) { factory_ = std::move(factory); }

signals:
    void status_message_changed();
    void update_file_path_changed();
    void file_dialog_visible_changed();

protected:
    void prepare() override;
    void do_work() override;
    bool cancel_work() override;
    void clean_up() override;

private:
    void start_update();
    void error_callback(vyk::firmware_update_proc::err_t code);
    void update_completed(vyk::version_t version);
    void on_progress(double percent);
    void set_status_message(const QString& text);

    QString status_message_;
    QString update_file_path_;
    bool file_dialog_visible_ = false;
    std::unique_ptr<vyk::firmware_update_proc> procedure_;
    qprompt* prompt_;
    qt_device_information* device_;
    procedure_factory factory_;
};

}  // namespace vyk3_qml_cpp
