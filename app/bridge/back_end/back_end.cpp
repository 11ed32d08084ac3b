#include "bridge/back_end/back_end.h"

#include <QStandardPaths>

namespace vyk3_qml_cpp {

back_end::back_end() : save_as_completion_([]() {}) {
    const std::string saved = settings_controller->get_settings().last_used_file_path;
    last_used_file_path_ =
        saved.empty() ? QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                      : QUrl(QString::fromStdString(saved));
}

back_end::~back_end() = default;

void back_end::set_show_save_as(bool show) {
    show_save_as_ = show;
    emit show_save_as_changed();
}

void back_end::set_last_used_file_path(const QUrl& url) {
    last_used_file_path_ = url;
    settings_controller->get_settings();
    settings_controller->current().last_used_file_path = url.toString().toStdString();
    settings_controller->submit();
    emit last_used_file_path_changed();
}

void back_end::save_as_dismissed() { set_show_save_as(false); }

}  // namespace vyk3_qml_cpp
