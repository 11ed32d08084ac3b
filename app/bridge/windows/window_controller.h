#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "bridge/models/qt_rows.h"
#include "bridge/models/qt_vector.h"
#include "bridge/widgets/qprompt.h"
#include "bridge/windows/qwindow_curve_viewer.h"
#include "bridge/windows/qwindow_export_pdf.h"
#include "bridge/windows/qwindow_supported_devices.h"
#include "file_management/app_settings_controller.h"

namespace vyk3_qml_cpp {

/// The windows that open over any screen (supported devices, PDF export,
/// curve viewer) and the visibility of the about, licence and preferences
/// popups. The popups close themselves without writing their flag back, so
/// every write of a flag is announced, also an unchanged one: writing true
/// again shows the popup again.
class window_controller : public QObject {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qwindow_supported_devices* window_supported_devices READ window_supported_devices
                   CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qwindow_export_pdf* window_export_pdf READ window_export_pdf CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qwindow_curve_viewer* window_curve_viewer READ window_curve_viewer CONSTANT)
    Q_PROPERTY(bool show_about_window READ show_about_window WRITE set_show_about_window NOTIFY
                   show_about_window_changed)
    Q_PROPERTY(bool show_license_window READ show_license_window WRITE set_show_license_window NOTIFY
                   show_license_window_changed)
    Q_PROPERTY(bool show_preferences READ show_preferences WRITE set_show_preferences NOTIFY
                   show_preferences_changed)
    Q_PROPERTY(QString license_text READ license_text CONSTANT)

public:
    /// `license_text` is the licence list's text, read once by the caller.
    window_controller(QObject* parent, qprompt* prompt, qwindow_supported_devices::brand_table models_by_brand,
                      std::shared_ptr<vyk::app_settings_controller> settings, QString license_text);
    ~window_controller() override;

    qwindow_supported_devices* window_supported_devices() const noexcept { return supported_devices_.get(); }
    qwindow_export_pdf* window_export_pdf() const noexcept { return export_pdf_.get(); }
    qwindow_curve_viewer* window_curve_viewer() const noexcept { return curve_viewer_.get(); }
    QString license_text() const { return license_text_; }

    bool show_about_window() const noexcept { return show_about_window_; }
    bool show_license_window() const noexcept { return show_license_window_; }
    bool show_preferences() const noexcept { return show_preferences_; }
    void set_show_about_window(bool show);
    void set_show_license_window(bool show);
    void set_show_preferences(bool show);

signals:
    void show_about_window_changed();
    void show_license_window_changed();
    void show_preferences_changed();

private:
    // The list outlives the window that fills it: both are children of this
    // controller, and the window goes first.
    qt_vector<qt_supported_device_information>* supported_devices_list_;
    std::unique_ptr<qwindow_supported_devices> supported_devices_;
    std::unique_ptr<qwindow_export_pdf> export_pdf_;
    // Kept for the export and curve-viewer windows, which ask and store through them.
    qprompt* prompt_;
    std::shared_ptr<vyk::app_settings_controller> settings_;
    std::unique_ptr<qwindow_curve_viewer> curve_viewer_;
    QString license_text_;
    bool show_about_window_ = false;
    bool show_license_window_ = false;
    bool show_preferences_ = false;
};

}  // namespace vyk3_qml_cpp
