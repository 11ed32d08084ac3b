#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace vyk {

enum class app_mode : std::int32_t {
    auto_mode = 0,
    professional_mode = 1,
};

enum class language : std::int32_t {
    english = 0,
    chinese = 1,
    spanish = 2,
    german = 3,
    french = 4,
    italian = 5,
    japanese = 6,
};

/// Two-letter code of a language; any unknown value gives "en". Japanese is
/// installed under "jv".
std::string language_code_to_string(language value);

/// The name a language is listed under in the language selection.
std::string language_display_name(language value);

/// The program's preferences, as kept in "app_settings.json".
struct app_settings {
    /// The zooms of the graph grid the program steps through, in percent.
    static constexpr std::int32_t grid_zoom_min = 70;
    static constexpr std::int32_t grid_zoom_max = 280;

    bool is_demo_mode = false;
    bool is_opted_in_for_analytics = false;
    bool is_first_time_launch = true;
    bool beta_update = false;
    app_mode is_professional_app_mode = app_mode::auto_mode;
    std::string version = "0.0.0";
    language language_code = language::english;
    std::string last_used_file_path;
    std::string last_used_export_pdf_file_path;
    std::int32_t grid_zoom = 100;

    bool operator==(const app_settings&) const = default;
};

void to_json(nlohmann::json& j, const app_settings& s);
/// Throws nlohmann::json exceptions (or std::out_of_range) on a missing or
/// mistyped member, std::length_error on a "version" longer than longest_name
/// or a folder longer than longest_path (runtime/json_text.h). What the
/// program relies on holds after reading: a language or application mode the
/// program does not know becomes the first one (English, the wizard), and
/// the grid zoom is held within [grid_zoom_min, grid_zoom_max].
void from_json(const nlohmann::json& j, app_settings& s);

/// Writes the record compact, members sorted; failures are only logged.
void write(std::string_view path, const app_settings& settings);

/// The file's record, or `defaults` when it cannot be opened or is malformed
/// (logged).
app_settings read(std::string_view path, app_settings defaults);

}  // namespace vyk
