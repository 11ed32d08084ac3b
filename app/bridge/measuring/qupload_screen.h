#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "procedures/upload_proc.h"

#include <QString>

#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qprompt.h"

namespace vyk3_qml_cpp {

/// The wizard's last step: sends the open project's correction to the
/// connected device, shows the progress, offers Retry and Cancel when the
/// connection is lost and returns to the review once the user has confirmed
/// the end.
class qupload_screen : public qsub_screen {
    Q_OBJECT
    Q_PROPERTY(float percent_complete READ percent_complete WRITE write_percent_complete NOTIFY
                   percent_complete_changed)
    /// The device is still entering measurement mode: the percentage is that
    /// of the entry, not yet of the upload's commands.
    Q_PROPERTY(bool preparing READ preparing NOTIFY percent_complete_changed)
    Q_PROPERTY(QString error_message READ error_message NOTIFY error_message_changed)

public:
    struct procedure_inputs {
        std::shared_ptr<vyk::connection_holder> connection;
        std::string name;
        const vyk::file* project;
        std::function<void(vyk::upload_proc::err_t, std::string)> error;
        std::function<void()> canceled;
        std::function<void()> completed;
        std::function<void(std::size_t, std::size_t)> progress;
        std::function<void(std::size_t, std::size_t)> preparing;
    };
    using procedure_factory = std::function<std::unique_ptr<vyk::upload_proc>(procedure_inputs)>;

    qupload_screen(back_end_base& back_end, qprompt* prompt);
    ~qupload_screen() override;

    float percent_complete() const { return percent_complete_; }
    /// From QML: stored without a signal.
    void write_percent_complete(float value) { percent_complete_ = value; }
    bool preparing() const { return preparing_; }
    QString error_message() const { return error_message_; }

    void show_help() override;

    /// The name the device stores for the project behind `file_path`: its
    /// file name less its last suffix, or "VYK Solvane" when that leaves
    /// nothing (a project never saved, or one whose name is all suffix).
    static std::string profile_name(const QString& file_path);

    /// Replaces how the procedure is made (`vyk::make_upload_proc` by default).
    void set_procedure_factory(procedure_factory factory) { factory_ = std::move(factory); }

signals:
    void percent_complete_changed();
    void error_message_changed();

protected:
    void prepare() override { on_pause_resume_private(); }
    void do_work() override;
    bool cancel_work() override;
    void clean_up() override;

private:
    void error_callback(vyk::upload_proc::err_t code, const std::string& reason);
    void on_cancel();
    void upload_completed();
    void on_progress(std::size_t done, std::size_t total);
    void on_preparing(std::size_t done, std::size_t total);
    void show_percent(std::size_t done, std::size_t total, bool preparing);
    void set_error_message(const QString& text);

    QString error_message_;
    std::unique_ptr<vyk::upload_proc> procedure_;
    float percent_complete_ = 0.0f;
    bool preparing_ = false;
    qprompt* prompt_;
    procedure_factory factory_;
};

}  // namespace vyk3_qml_cpp
