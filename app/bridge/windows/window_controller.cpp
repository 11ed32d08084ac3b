/*
 * Builds the windows the controller hands out and keeps the popup flags. The supported-devices
 * list is made first, as a child of the controller, and passed to the window that fills it. The
 * export and curve-viewer windows share the prompt, and the export window also stores its folder
 * through the settings controller.
 */
#include "bridge/windows/window_controller.h"

#include <utility>

namespace vyk3_qml_cpp {

window_controller::window_controller(QObject* parent, qprompt* prompt,
                                     qwindow_supported_devices::brand_table models_by_brand,
                                     std::shared_ptr<vyk::app_settings_controller> settings, QString license_text)
    : QObject(parent),
      supported_devices_list_(new qt_vector<qt_supported_device_information>(this)),
      supported_devices_(
          std::make_unique<qwindow_supported_devices>(this, supported_devices_list_, std::move(models_by_brand))),
      prompt_(prompt),
      settings_(std::move(settings)),
      license_text_(std::move(license_text)) {
    // Made here, not in the initializer list: export_pdf_ is declared before prompt_ and
    // settings_, so an initializer there would read them before they are set.
    export_pdf_ = std::make_unique<qwindow_export_pdf>(prompt_, settings_);
    curve_viewer_ = std::make_unique<qwindow_curve_viewer>(prompt_);
}

window_controller::~window_controller() {
    // Freeing the export window stops and waits for any export still writing, before the rest of
    // the controller goes.
    curve_viewer_.reset();
    export_pdf_.reset();
    // The window before the list it fills (the QObject part deletes the list).
    supported_devices_.reset();
}

void window_controller::set_show_about_window(bool show) {
    show_about_window_ = show;
    emit show_about_window_changed();
}

void window_controller::set_show_license_window(bool show) {
    show_license_window_ = show;
    emit show_license_window_changed();
}

void window_controller::set_show_preferences(bool show) {
    show_preferences_ = show;
    emit show_preferences_changed();
}

}  // namespace vyk3_qml_cpp

#include "moc_window_controller.cpp"
