#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QString>

#include "file_management/project_record.h"

#include "bridge/models/qt_device_information.h"
#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qprompt.h"

namespace vyk {
class speaker;
class worker_threadpool;
}  // namespace vyk

namespace vyk3_qml_cpp {

/// Opens the project file the back end was asked to open: reads and prepares
/// it on the worker pool, shows its device meanwhile (for at least two
/// seconds) and then hands the project to the back end, which continues the
/// wizard where the project stands, and records it in the recent files. A
/// file that cannot be read or prepared is reported, left out of the recent
/// files, and the launch screen follows.
class qopen_file_screen : public qsub_screen {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* device READ device CONSTANT)
    Q_PROPERTY(QString error_message READ error_message NOTIFY error_message_changed)

public:
    /// The monotonic clock of the minimum showing time.
    struct clock {
        std::function<std::chrono::steady_clock::time_point()> now;
        std::function<void(std::chrono::steady_clock::duration)> sleep_for;
    };
    /// How a project is read and prepared (the project files by default).
    struct opener {
        std::function<std::optional<vyk::file>(const std::string&)> read;
        std::function<bool(vyk::file&)> prepare;
    };

    static constexpr std::chrono::nanoseconds minimum_showing_time{2000000000};

    /// Reads project files and prepares them on `pool`.
    static opener project_files(vyk::worker_threadpool* pool);

    qopen_file_screen(back_end_base& back_end, qt_device_information& device, qprompt* prompt);
    ~qopen_file_screen() override;

    qt_device_information* device() noexcept { return &device_; }
    QString error_message() const { return error_message_; }

    void set_clock(clock c) { clock_ = std::move(c); }
    void set_opener(opener o) { opener_ = std::move(o); }

public slots:
    void show_help() override;

signals:
    void error_message_changed();

protected:
    void do_work() override;
    bool cancel_work() override { return false; }
    void prepare() override { on_pause_resume_private(); }
    void clean_up() override {}

private:
    void open_task(std::string path);
    void completion();
    /// `silent`: the speaker whose measurements hold no signal, when that
    /// was why.
    void failed(const std::string& path, const vyk::speaker* silent);

    qt_device_information& device_;
    vyk::file opened_;
    /// The file being opened, recorded in the recent files once it has opened.
    std::string opening_path_;
    QString error_message_;
    qprompt* prompt_;
    std::future<void> task_;
    clock clock_;
    opener opener_;
};

}  // namespace vyk3_qml_cpp
