/*
 * Converts the settings record to and from JSON and moves it between memory and a file. Parsing
 * fills absent optional members with defaults and folds unknown language codes, modes and zooms
 * into range, but throws when a required member is missing or mistyped. read catches every such
 * throw and returns the caller's defaults; write logs serialisation and file failures without
 * reporting them to the caller.
 */
#include "file_management/app_settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "pals/common/logger.h"
#include "pals/file_functions.h"
#include "runtime/json_number.h"
#include "runtime/json_text.h"

namespace vyk {
namespace {

constinit logger_handle app_settings_log{"APP_SETTINGS"};

struct language_row {
    const char* code;
    const char* name;
};

// Indexed by the numeric value of language, so the row order must follow the enum.
constexpr language_row languages[] = {
    {"en", "English"}, {"zh", "汉语"},     {"es", "Español"}, {"de", "Deutsch"},
    {"fr", "Français"}, {"it", "Italiano"}, {"jv", "日本語"},
};

const language_row& row_of(language value) {
    const auto i = static_cast<std::int32_t>(value);
    // Any value outside the seven rows falls back to row 0, English.
    return (i >= 0 && i < 7) ? languages[i] : languages[0];
}

// A whole JSON number that fits in 32 bits (json_number). Booleans are refused
// unless `allow_bool`.
std::int32_t read_int(const nlohmann::json& j, bool allow_bool) {
    if (j.is_boolean() && allow_bool) {
        return j.get<bool>() ? 1 : 0;
    }
    return json_number<std::int32_t>(j);
}

}  // namespace

std::string language_code_to_string(language value) { return row_of(value).code; }

std::string language_display_name(language value) { return row_of(value).name; }

void to_json(nlohmann::json& j, const app_settings& s) {
    j = nlohmann::json::object();
    j["beta_update"] = s.beta_update;
    j["grid_zoom"] = s.grid_zoom;
    j["is_demo_mode"] = s.is_demo_mode;
    j["is_first_time_launch"] = s.is_first_time_launch;
    j["is_opted_in_for_analytics"] = s.is_opted_in_for_analytics;
    // Enums are stored as their integer values; from_json reads them back by number.
    j["is_professional_app_mode"] = static_cast<std::int32_t>(s.is_professional_app_mode);
    j["language_code"] = static_cast<std::int32_t>(s.language_code);
    j["last_used_export_pdf_file_path"] = s.last_used_export_pdf_file_path;
    j["last_used_file_path"] = s.last_used_file_path;
    j["version"] = s.version;
}

void from_json(const nlohmann::json& j, app_settings& s) {
    if (!j.is_object()) {
        throw std::invalid_argument("settings are not an object");
    }
    // Required members are read with at(), which throws when they are absent.
    s.is_demo_mode = j.at("is_demo_mode").get<bool>();
    s.is_opted_in_for_analytics = j.at("is_opted_in_for_analytics").get<bool>();
    s.is_first_time_launch = j.at("is_first_time_launch").get<bool>();
    const auto mode = read_int(j.at("is_professional_app_mode"), false);
    // Any number other than 1 gives auto mode, e.g. 2 becomes auto_mode.
    s.is_professional_app_mode = mode == 1 ? app_mode::professional_mode : app_mode::auto_mode;
    s.version = json_name(j.at("version"));

    // Each optional member starts from its default, so an absent member never keeps a value s held
    // before the call.
    s.language_code = language::english;
    if (const auto it = j.find("language_code"); it != j.end()) {
        const auto value = read_int(*it, false);
        s.language_code = (value >= 0 && value <= 6) ? static_cast<language>(value) : language::english;
    }
    s.grid_zoom = 100;
    if (const auto it = j.find("grid_zoom"); it != j.end()) {
        // Booleans are accepted here: true reads as 1 and is clamped to 70; 500 becomes 280.
        s.grid_zoom = std::clamp(read_int(*it, true), app_settings::grid_zoom_min, app_settings::grid_zoom_max);
    }
    s.last_used_file_path.clear();
    if (const auto it = j.find("last_used_file_path"); it != j.end()) {
        s.last_used_file_path = json_path(*it);
    }
    s.last_used_export_pdf_file_path.clear();
    if (const auto it = j.find("last_used_export_pdf_file_path"); it != j.end()) {
        s.last_used_export_pdf_file_path = json_path(*it);
    }
    s.beta_update = false;
    if (const auto it = j.find("beta_update"); it != j.end()) {
        // get<bool> throws on a member that is present but not a boolean.
        s.beta_update = it->get<bool>();
    }
}

void write(std::string_view path, const app_settings& settings) {
    // Replaced whole, so that a failed write never leaves a half-written
    // settings file behind.
    std::string text;
    try {
        // dump can throw, for example on a string that is not valid UTF-8.
        text = nlohmann::json(settings).dump();
    } catch (const std::exception&) {
        VYK_LOG_INFO(app_settings_log, "write error: file data corrupted {}", path);
        return;
    }
    if (!mini_pals::write_whole_file(std::string(path), text)) {
        VYK_LOG_INFO(app_settings_log, "write error: could not open file {}", path);
    }
}

app_settings read(std::string_view path, app_settings defaults) {
    const auto file = mini_pals::read_regular_file(std::string(path));
    // Checked before the general failure so that a directory or other non-regular path gets its
    // own message.
    if (file.failure == mini_pals::read_failure::not_regular) {
        VYK_LOG_INFO(app_settings_log, "read error: not a regular file {}", path);
        return defaults;
    }
    if (!file) {
        VYK_LOG_INFO(app_settings_log, "read error: file does not exist {}", path);
        return defaults;
    }
    try {
        nlohmann::json j;
        std::istringstream in(file.bytes);
        in >> j;  // the first JSON value; what follows it is not looked at
        // from_json assigns all ten members, so nothing from the value-initialised record or from
        // defaults survives in a parsed result.
        app_settings filled{};
        from_json(j, filled);
        return filled;
    } catch (const std::exception&) {
        VYK_LOG_INFO(app_settings_log, "read error: file data corrupted {}", path);
        return defaults;
    }
}

}  // namespace vyk
