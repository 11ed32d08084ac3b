#include "file_management/app_settings_controller.h"

#include <fmt/format.h>

#include "pals/common/logger.h"
#include "pals/file_functions.h"

namespace vyk {
namespace {
constinit logger_handle app_settings_controller_log{"APP_SETTINGS"};
}

app_settings_controller::app_settings_controller(std::string_view working_folder)
    : path_(fmt::format("{}/app_settings.json", working_folder)) {
    current_.version.clear();
    VYK_LOG_INFO(app_settings_controller_log, "working path {}", path_);
    // Only a missing file gets the defaults: whatever else stands there is
    // left alone, and reading it gives the defaults.
    if (mini_pals::kind_of_path(path_) == mini_pals::path_kind::missing) {
        current_ = defaults_;
        write(path_, current_);
    }
}

app_settings& app_settings_controller::get_settings() {
    current_ = read(path_, defaults_);
    return current_;
}

void app_settings_controller::submit() { write(path_, current_); }

void app_settings_controller::set_grid_zoom(int zoom) {
    auto copy = get_settings();
    copy.grid_zoom = zoom;
    current_ = copy;
    write(path_, current_);
}

}  // namespace vyk
