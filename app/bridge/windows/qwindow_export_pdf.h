#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QObject>
#include <QUrl>

#include "bridge/models/qt_vector.h"
#include "bridge/report/export_to_pdf_thread.h"
#include "bridge/report/pdf_controller.h"
#include "bridge/rows/property_rows.h"
#include "bridge/widgets/qbutton.h"
#include "bridge/widgets/qprompt.h"

namespace vyk {
class app_settings_controller;
}

namespace vyk3_qml_cpp {

/// Translation context of the export window's option rows.
class PdfTr {
    Q_DECLARE_TR_FUNCTIONS(vyk3_qml_cpp::PdfTr)
};

/// The export window: which parts of the report to write, and the export
/// itself on a thread prepared by the review step. A finished export opens
/// the new file on the desktop; a failed one shows why and opens nothing.
class qwindow_export_pdf : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* pdf_settings READ pdf_settings NOTIFY pdf_settings_changed)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* export_button READ export_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* cancel_button READ cancel_button CONSTANT)
    Q_PROPERTY(bool shown READ shown WRITE set_shown NOTIFY shown_changed)
    Q_PROPERTY(bool busy READ busy WRITE set_busy NOTIFY busy_changed)
    Q_PROPERTY(vyk3_qml_cpp::qprompt* prompt READ prompt CONSTANT)
    Q_PROPERTY(QUrl last_used_file_path READ last_used_file_path WRITE set_last_used_file_path NOTIFY
                   last_used_file_path_changed)

public:
    /// Asks the desktop to open a file; false when it could not.
    using desktop_opener = std::function<bool(const QUrl&)>;

    /// `open_on_desktop` defaults to the desktop's own viewer.
    qwindow_export_pdf(qprompt* prompt, std::shared_ptr<vyk::app_settings_controller> settings,
                       desktop_opener open_on_desktop = {});
    ~qwindow_export_pdf() override;

    /// The review step's action: takes the thread that will write the next
    /// export and shows the window. A thread prepared earlier and never
    /// started is dropped; one still writing finishes first.
    void prepare(std::unique_ptr<ExportToPDFThread> thread);
    ExportToPDFThread* export_thread() const noexcept { return prepared_.get(); }

    QAbstractListModel* pdf_settings() const noexcept { return rows_; }
    qbutton* export_button() noexcept { return &export_button_; }
    qbutton* cancel_button() noexcept { return &cancel_button_; }
    qprompt* prompt() const noexcept { return prompt_; }
    bool shown() const noexcept { return shown_; }
    void set_shown(bool shown);
    bool busy() const noexcept { return busy_; }
    /// Announced on every write.
    void set_busy(bool busy);
    /// Where the save dialog starts: the folder last used while it exists,
    /// else the documents folder (else home).
    QUrl last_used_file_path() const;
    void set_last_used_file_path(const QUrl& folder);
    const pdf_export_settings& options() const noexcept { return options_; }
    const QUrl& destination() const noexcept { return destination_; }

    /// The folder last used, from the stored text: a local path, or a URL as
    /// older versions stored it; empty when nothing usable is stored.
    static QUrl folder_from_setting(const QString& stored);

public slots:
    void export_to_pdf(const QUrl& file_path);
    void onExportFinished();
    void hide();
    void show_help();

signals:
    void pdf_settings_changed();
    void shown_changed();
    void busy_changed();
    void last_used_file_path_changed();

private:
    void export_now(const QUrl& file_path);
    void finish(ExportToPDFThread* thread);
    void set_buttons_enabled(bool enabled);

    // Threads still writing; each is freed here once it has finished.
    std::vector<std::unique_ptr<ExportToPDFThread>> running_;
    std::unique_ptr<ExportToPDFThread> prepared_;
    std::shared_ptr<vyk::app_settings_controller> settings_;
    desktop_opener open_on_desktop_;
    QUrl destination_;
    QUrl last_used_folder_;
    qbutton cancel_button_;
    qbutton export_button_;
    pdf_export_settings options_;
    qt_vector<QPropertyInterfaceBase>* rows_;
    qprompt* prompt_;
    bool shown_ = false;
    bool busy_ = false;
};

}  // namespace vyk3_qml_cpp
