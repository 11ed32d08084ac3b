#pragma once

#include <string>
#include <string_view>

#include "file_management/app_settings.h"

namespace vyk {

/// Owns "app_settings.json" in a working folder. Keeps no cache: every read
/// parses the file, every change is written at once.
class app_settings_controller {
public:
    /// Creates the file with the defaults when it does not exist.
    explicit app_settings_controller(std::string_view working_folder);

    /// Reads the file (the defaults when it is missing or malformed) into the
    /// current record and returns it.
    app_settings& get_settings();

    /// The record the last read or change produced; edits to it are written by
    /// `submit`.
    app_settings& current() noexcept { return current_; }

    /// Writes the current record as it is.
    void submit();

    void set_grid_zoom(int zoom);

    const std::string& file_path() const noexcept { return path_; }
    const app_settings& defaults() const noexcept { return defaults_; }

private:
    app_settings current_;
    app_settings defaults_;
    std::string path_;
};

}  // namespace vyk
