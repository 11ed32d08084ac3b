#pragma once

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/calculator_base.h"
#include "file_management/project_record.h"
#include "pals/common/logger.h"

#include <chrono>
#include <functional>
#include <utility>

#include <QThread>
#include <QUrl>

#include "bridge/report/pdf_controller.h"

namespace vyk3_qml_cpp {

class context;

/// Writes one PDF report on a thread of its own, from a private copy of the
/// project taken when it is made, so later edits in the wizard do not reach
/// the report. Make it on the GUI thread (the review step does, with the
/// open project and the back end's pool), hand it to the export window, which
/// sets the destination and options and starts it; `onFinished()` follows
/// every run, successful or not, and `result()` then says how it went.
class ExportToPDFThread : public QThread {
    Q_OBJECT

public:
    ExportToPDFThread(context& gui, const vyk::file& project, vyk::worker_threadpool* pool);
    ~ExportToPDFThread() override;

    void set_destination(const QUrl& destination) { destination_ = destination; }
    const QUrl& destination() const noexcept { return destination_; }
    void set_options(const pdf_export_settings& options) { options_ = options; }
    const pdf_export_settings& options() const noexcept { return options_; }
    /// The pause before writing, which lets the window show that it is busy.
    void set_start_delay(std::chrono::milliseconds delay) { start_delay_ = delay; }
    /// The day the title page is dated by: today, unless `today` says otherwise.
    void set_today(std::function<QDate()> today) { writer_.set_today(std::move(today)); }

    /// Asks a run to end early, from any thread, without waiting; it then fails.
    void request_stop() noexcept { writer_.request_stop(); }
    /// Ends a run early and waits for it, serving the charts it waits for
    /// meanwhile; the run then fails. Call it on the GUI thread, before the
    /// context or the pool go. The destructor does it.
    void stop();

    /// How the last run ended; read it after `onFinished()`.
    const pdf_export_result& result() const noexcept { return result_; }

signals:
    void onFinished();

protected:
    void run() override;

private:
    context& gui_;
    vyk::file project_;
    pdf_controller writer_;
    QUrl destination_;
    pdf_export_settings options_;
    vyk::logger_handle log_{"export_pdf"};
    vyk::calculations::calculator_base_args args_;
    std::chrono::milliseconds start_delay_{1000};
    pdf_export_result result_;
};

}  // namespace vyk3_qml_cpp
