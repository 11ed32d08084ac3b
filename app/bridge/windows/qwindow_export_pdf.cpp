#include "file_management/app_settings_controller.h"

#include "bridge/windows/qwindow_export_pdf.h"

#include <algorithm>
#include <utility>

#include <QDebug>
#include <QDesktopServices>

#include "bridge/rows/binding_storages.h"
#include "bridge/shell/dialog_folder.h"
#include "bridge/widgets/save_destination.h"

namespace vyk3_qml_cpp {

qwindow_export_pdf::qwindow_export_pdf(qprompt* prompt, std::shared_ptr<vyk::app_settings_controller> settings,
                                       desktop_opener open_on_desktop)
    : settings_(std::move(settings)),
      open_on_desktop_(std::move(open_on_desktop)),
      cancel_button_(nullptr, tr("Cancel")),
      export_button_(nullptr, tr("Create a PDF of VYK results")),
      rows_(new qt_vector<QPropertyInterfaceBase>(this)),
      prompt_(prompt) {
    if (!open_on_desktop_) open_on_desktop_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    rows_->append(make_bool_pi(PdfTr::tr("Show Title Page"), &options_.show_title_page, QString()));
    rows_->append(make_bool_pi(PdfTr::tr("Show Graph(s)"), &options_.show_graphs, QString()));
    rows_->append(
        make_bool_pi(PdfTr::tr("Show Speaker Profile Settings"), &options_.show_speaker_profile_settings, QString()));
    rows_->append(make_bool_pi(PdfTr::tr("Show Speaker Enabled Settings"), &options_.show_speakers_enabled, QString()));
    rows_->append(make_bool_pi(PdfTr::tr("Show Level Settings"), &options_.show_level_settings, QString()));
    rows_->append(make_bool_pi(PdfTr::tr("Show Target Settings"), &options_.show_target_settings, QString()));
    connect(&cancel_button_, &qbutton::invoked, this, &qwindow_export_pdf::hide);
    set_busy(false);
    const QString stored =
        settings_ ? QString::fromStdString(settings_->get_settings().last_used_export_pdf_file_path) : QString();
    last_used_folder_ = folder_from_setting(stored);
}

qwindow_export_pdf::~qwindow_export_pdf() {
    // An export still writing at the end of the program holds the GUI-thread
    // context and the pool, which go after this window: it is stopped and
    // waited for here, while both are still there.
    for (auto& thread : running_) {
        disconnect(thread.get(), nullptr, this, nullptr);
        thread->stop();
    }
    running_.clear();
}

QUrl qwindow_export_pdf::folder_from_setting(const QString& stored) {
    QUrl folder;
    if (!stored.isEmpty()) {
        // Older versions stored a URL's path, and some a whole URL; a path is
        // read as a local file, so the dialog gets a URL with its scheme.
        const QUrl as_url(stored, QUrl::TolerantMode);
        folder = as_url.isLocalFile() ? as_url : QUrl::fromLocalFile(stored);
    }
    return folder.isValid() ? folder : QUrl();
}

QUrl qwindow_export_pdf::last_used_file_path() const { return dialog_start_folder(last_used_folder_); }

void qwindow_export_pdf::prepare(std::unique_ptr<ExportToPDFThread> thread) {
    prepared_ = std::move(thread);
    set_shown(true);
}

void qwindow_export_pdf::set_shown(bool shown) {
    if (shown_ == shown) return;
    shown_ = shown;
    emit shown_changed();
}

void qwindow_export_pdf::set_busy(bool busy) {
    busy_ = busy;
    emit busy_changed();
}

void qwindow_export_pdf::set_last_used_file_path(const QUrl& folder) {
    last_used_folder_ = folder;
    if (settings_) {
        vyk::app_settings record = settings_->get_settings();
        const QString path = folder.isLocalFile() ? folder.toLocalFile() : folder.path(QUrl::FullyDecoded);
        record.last_used_export_pdf_file_path = path.toStdString();
        settings_->current() = record;
        settings_->submit();
    }
    emit last_used_file_path_changed();
}

void qwindow_export_pdf::set_buttons_enabled(bool enabled) {
    export_button_.set_enabled(enabled);
    cancel_button_.set_enabled(enabled);
}

void qwindow_export_pdf::export_to_pdf(const QUrl& file_path) {
    // A name that does not end in ".pdf" gets it (any other ending is part of
    // the name); a file that name replaces, which the dialog did not ask
    // about, is asked about here.
    confirm_save_destination(
        prompt_, file_path, QStringLiteral("pdf"), [this](const QUrl& file) { export_now(file); }, [] {});
}

void qwindow_export_pdf::export_now(const QUrl& file_path) {
    destination_ = file_path;
    set_busy(true);
    set_buttons_enabled(false);
    if (!prepared_) {
        // Nothing to write with: the window must not stay busy.
        qWarning() << "export_to_pdf: no export prepared";
        set_buttons_enabled(true);
        set_busy(false);
        return;
    }
    ExportToPDFThread* thread = prepared_.get();
    running_.push_back(std::move(prepared_));
    thread->set_destination(destination_);
    thread->set_options(options_);
    connect(thread, &ExportToPDFThread::onFinished, this, &qwindow_export_pdf::onExportFinished,
            Qt::UniqueConnection);
    thread->start(QThread::InheritPriority);
}

void qwindow_export_pdf::onExportFinished() {
    finish(qobject_cast<ExportToPDFThread*>(sender()));
}

void qwindow_export_pdf::finish(ExportToPDFThread* thread) {
    set_buttons_enabled(true);
    set_busy(false);
    set_shown(false);
    const auto it = std::find_if(running_.begin(), running_.end(),
                                 [thread](const auto& owned) { return owned.get() == thread; });
    if (thread == nullptr || it == running_.end()) return;

    // The signal comes just before run() returns: wait for the thread to end,
    // then free it here (a deferred delete would never run in its finished thread).
    std::unique_ptr<ExportToPDFThread> done = std::move(*it);
    running_.erase(it);
    done->wait();
    const pdf_export_result result = done->result();
    const QUrl destination = done->destination();
    done.reset();

    if (!result.ok) {
        qWarning().noquote() << "export to PDF failed:" << result.error;
        if (prompt_) prompt_->show_ok(tr("Export to PDF"), result.error, [] {});
        return;
    }
    if (!open_on_desktop_(destination)) {
        qWarning().noquote() << "the desktop could not open" << destination.toString();
    }
}

void qwindow_export_pdf::hide() { set_shown(false); }

void qwindow_export_pdf::show_help() {
    if (!prompt_) return;
    prompt_->show_ok(tr("Create a PDF of VYK Results Help"),
                     tr("Create a PDF of VYK Results allows you to save a PDF file detailing VYK corrections. This "
                        "PDF will include graphs of the measurement curves, target curves, and VYK correction "
                        "curves. You can select whether to include an overview graph, individual speaker groups, "
                        "or setting in the PDF file."),
                     [] {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qwindow_export_pdf.cpp"
