/*
 * Converts project records to and from JSON: progress stages, measurement metadata, measured
 * curves, the speaker mapping and the whole project. Reading goes through read_project, which
 * holds serializer_mutex, clears the current serializer and lets read_metadata_members set it from
 * the device's target profile before curves and the device configuration are read. Every part is
 * built into a local record and moved into the caller's record only at the end. Writing checks
 * that every number is finite and that the text reads back before returning it. The readers also
 * accept older layouts: metadata under original_measurements, same_as instead of profile_enables,
 * no profile_names, and one progress value for the whole project.
 */
#include "file_management/project_json.h"

#include <array>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "device/target_profile.h"
#include "device/target_profile_manager.h"
#include "file_management/dictionary_json.h"
#include "file_management/record_json.h"
#include "file_management/scalar_json.h"
#include "file_management/ticks.h"
#include "model/current_serializer.h"
#include "model/curve_json.h"
#include "model/frequency_response.h"
#include "runtime/json_number.h"
#include "runtime/json_text.h"

namespace vyk {
namespace {


// Pairs each stage with its JSON name. progress_to_json and progress_from_json both search this
// table in order, and the static table is built once.
const std::array<std::pair<progress_t, const char*>, 8>& progress_json_table() {
    static const std::array<std::pair<progress_t, const char*>, 8> table{{
        {progress_t::customizing_context, "customizing_context"},
        {progress_t::measuring, "measuring"},
        {progress_t::customizing_mappings, "customizing_mappings"},
        {progress_t::customizing_enables, "customizing_enables"},
        {progress_t::customizing_levels, "customizing_levels"},
        {progress_t::customizing_targets, "customizing_targets"},
        {progress_t::calculate, "calculate"},
        {progress_t::done, "done"},
    }};
    return table;
}

// The name is taken from the JSON with json_name; an unregistered name throws invalid_argument
// instead of yielding a null profile.
const target_profile& profile_of(const nlohmann::json& model, const profile_lookup& lookup) {
    const auto name = json_name(model);
    const target_profile* profile = lookup(name);
    if (!profile) {
        throw std::invalid_argument("error: target profile lookup failed");
    }
    return *profile;
}

// The stored value is in milliseconds; an overflow while reading is reported under the field's
// name, and the conversion to ticks receives the same name.
std::int64_t measurement_date_ticks(const nlohmann::json& j) {
    std::int64_t ms = 0;
    try {
        ms = int64_from_json(j);
    } catch (const std::out_of_range&) {
        throw std::out_of_range("measurement_date out of range");
    }
    return ticks_from_milliseconds(ms, "measurement_date");
}

// Fills the metadata members common to both layouts; the serializer is set to
// the device's profile before anything else is resolved.
vyk::measurement_metadata read_metadata_members(const nlohmann::json& m, const profile_lookup& lookup,
                                                measurements_t* measurements) {
    const target_profile& profile = profile_of(m.at("model_name"), lookup);
    set_current_serializer(&profile);
    vyk::measurement_metadata metadata;
    // The stored model name is the profile's model code rather than the text in the file, so
    // write_measurement_metadata finds the same profile later.
    metadata.model_name = std::string(profile.model_code());
    const auto& range = m.at("mic_eq_range");
    metadata.mic_eq_range = {double_from_json(range.at("first")), double_from_json(range.at("second"))};
    // A caller that passes no destination (read_measurement_metadata) never reads
    // original_measurements.
    if (measurements) {
        *measurements = read_measurements(m.at("original_measurements"));
    }
    metadata.measurement_date = measurement_date_ticks(m.at("measurement_date"));
    // null is what the writer stores for a project without a device
    // configuration, whatever the family; only a configuration is the
    // family's to read.
    const auto& context = m.at("measurement_context");
    metadata.context = context.is_null() ? nullptr : profile.read_measurement_context(context);
    return metadata;
}

// A measured curve: what frequency_response_fault asks of every frequency
// response read from outside, so that opening the project and calculating it
// never meet an empty, unordered or overflowing curve.
CCurve measured_curve_from_json(const nlohmann::json& j) {
    auto curve = j.get<CCurve>();
    if (auto fault = frequency_response_fault(curve)) {
        throw std::invalid_argument(*fault);
    }
    return curve;
}

// Where the first number that is not finite sits, as a JSON pointer.
std::optional<std::string> first_non_finite(const nlohmann::json& j, const std::string& where) {
    if (j.is_number_float()) {
        return std::isfinite(j.get<double>()) ? std::nullopt : std::optional<std::string>(where);
    }
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if (auto found = first_non_finite(value, where + "/" + key)) return found;
        }
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (auto found = first_non_finite(j[i], where + "/" + std::to_string(i))) return found;
        }
    }
    return std::nullopt;
}

}  // namespace

const target_profile* registered_profile(std::string_view model_code) {
    return target_profile_manager::lookup(model_code);
}

// A value missing from the table is written as the first entry's name, customizing_context.
nlohmann::json progress_to_json(progress_t progress) {
    for (const auto& [value, text] : progress_json_table()) {
        if (value == progress) {
            return text;
        }
    }
    return progress_json_table().front().second;
}

// Accepts a name first, then a boolean as 0 or 1, then an integer from 0 to 7 cast straight to the
// enum. Example: "done" gives done, true gives the value numbered 1, and 9 throws out_of_range
// with the JSON text.
progress_t progress_from_json(const nlohmann::json& j) {
    for (const auto& [value, text] : progress_json_table()) {
        if (j == text) {
            return value;
        }
    }
    const auto number = j.is_boolean() ? (j.get<bool>() ? 1 : 0) : json_number<std::int32_t>(j);
    if (number < 0 || number > 7) {
        throw std::out_of_range("progress value out of range: " + j.dump());
    }
    return static_cast<progress_t>(number);
}

// Names over 8 characters lose all their spaces and are then cut to 8. Shorter names keep inner
// spaces and are only trimmed at both ends. Example: "Living Room 1" becomes "LivingRoom1", then
// "LivingRo"; " Den " becomes "Den"; a name of only spaces gives an empty string.
std::string shorten_profile_name(std::string_view name) {
    std::string out(name);
    if (out.size() > 8) {
        std::erase(out, ' ');
        if (out.size() > 8) {
            out.resize(8);
        }
    }
    const auto first = out.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const auto last = out.find_last_not_of(' ');
    return out.substr(first, last - first + 1);
}

// The profile is found by model_name and writes the configuration itself. The date is written as
// ticks divided by ticks_per_millisecond, which measurement_date_ticks turns back into ticks on
// reading.
nlohmann::json write_measurement_metadata(const vyk::measurement_metadata& metadata, const profile_lookup& lookup) {
    const target_profile* profile = lookup(metadata.model_name);
    if (!profile) {
        throw std::runtime_error("Invalid/Unsupported model");
    }
    nlohmann::json context;  // null for a project without a device configuration
    if (metadata.context) {
        profile->write_measurement_context(context, *metadata.context);
    }
    return nlohmann::json{{"mic_eq_range", {{"first", metadata.mic_eq_range.first}, {"second", metadata.mic_eq_range.second}}},
                          {"measurement_date", metadata.measurement_date / ticks_per_millisecond},
                          {"model_name", metadata.model_name},
                          {"measurement_context", context}};
}

vyk::measurement_metadata read_measurement_metadata(const nlohmann::json& j, const profile_lookup& lookup) {
    return read_metadata_members(j, lookup, nullptr);
}

// The older layout keeps the measurements inside the metadata object, so both are read from the
// same JSON.
measurement_file read_measurement_file(const nlohmann::json& j, const profile_lookup& lookup) {
    measurement_file out;
    out.metadata = read_metadata_members(j, lookup, &out.measurements);
    return out;
}

// The entry is an object whose key names the position and whose value is the curve, checked like
// every measured curve.
std::pair<const measurement_position*, CCurve> position_curve_from_json(const nlohmann::json& entry) {
    const auto* position = measurement_position_from_json(entry.at("key"));
    return {position, measured_curve_from_json(entry.at("value"))};
}

// Three nested levels: profile, then speaker, then position to curve. Any curve that fails its
// check throws and stops the read.
measurements_t read_measurements(const nlohmann::json& j) {
    return dictionary_from_json(j, speaker_profile_from_json, [](const nlohmann::json& speakers) {
        return dictionary_from_json(speakers, speaker_from_json, [](const nlohmann::json& positions) {
            return dictionary_from_json(positions, measurement_position_from_json,
                                        measured_curve_from_json);
        });
    });
}

// Source profiles in source_measurements are written by name through named_to_json; the other maps
// hold plain values.
nlohmann::json write_speaker_mapping(const vyk::speaker_mapping& mapping) {
    const auto plain = [](const auto& v) { return nlohmann::json(v); };
    return nlohmann::json{
        {"profile_enables", dictionary_to_json(mapping.profile_enables, plain)},
        {"profile_names", dictionary_to_json(mapping.profile_names, plain)},
        {"source_measurements",
         dictionary_to_json(mapping.source_measurements, [](const speaker_profile* p) { return named_to_json(p); })},
        {"spkr_enables", dictionary_to_json(mapping.spkr_enables,
                                            [&](const auto& inner) { return dictionary_to_json(inner, plain); })}};
}

// When profile_enables is missing, same_as supplies it: a profile is enabled only when it maps to
// itself, so {A:A, B:A} enables A and not B. When profile_names is missing, each profile from
// profile_enables gets its shortened name.
vyk::speaker_mapping read_speaker_mapping(const nlohmann::json& s) {
    const auto boolean = [](const nlohmann::json& v) { return v.get<bool>(); };
    vyk::speaker_mapping mapping;
    if (s.contains("profile_enables")) {
        mapping.profile_enables = dictionary_from_json(s.at("profile_enables"), speaker_profile_from_json, boolean);
    } else {
        const auto same_as = dictionary_from_json(s.at("same_as"), speaker_profile_from_json, speaker_profile_from_json);
        for (const auto& [p, q] : same_as) {
            mapping.profile_enables.insert_or_assign(p, p == q);
        }
    }
    if (s.contains("profile_names")) {
        mapping.profile_names = dictionary_from_json(s.at("profile_names"), speaker_profile_from_json, json_name);
    } else {
        for (const auto& [p, enabled] : mapping.profile_enables) {
            (void)enabled;
            mapping.profile_names.insert_or_assign(p, shorten_profile_name(p->name()));
        }
    }
    mapping.source_measurements =
        dictionary_from_json(s.at("source_measurements"), speaker_profile_from_json, speaker_profile_from_json);
    mapping.spkr_enables = dictionary_from_json(s.at("spkr_enables"), speaker_profile_from_json,
                                                [&](const nlohmann::json& v) {
                                                    return dictionary_from_json(v, speaker_combination_from_json, boolean);
                                                });
    return mapping;
}

// measure_delays_ms is always written, but delays_ms only when it is true, which matches
// read_project requiring the flag whenever delays are present.
nlohmann::json write_project(const persisted_file& p, const profile_lookup& lookup) {
    const auto number = [](double v) { return nlohmann::json(v); };
    nlohmann::json j{
        {"info", p.info},
        {"measurement_metadata", write_measurement_metadata(p.measurement_metadata, lookup)},
        {"measurements", dictionary_to_json(p.measurements,
                                            [](const auto& speakers) {
                                                return dictionary_to_json(speakers, [](const auto& positions) {
                                                    return dictionary_to_json(
                                                        positions, [](const CCurve& c) { return nlohmann::json(c); });
                                                });
                                            })},
        {"speaker_mapping", write_speaker_mapping(p.speaker_mapping)},
        {"levels", dictionary_to_json(p.levels, write_levels)},
        {"target_customizations_map", dictionary_to_json(p.target_customizations_map, write_customization_info)},
        {"profile_progress", dictionary_to_json(p.profile_progress, progress_to_json)},
        {"measure_delays_ms", p.measure_delays_ms},
        {"phase_filters", dictionary_to_json(p.phase_filters, [](const auto& inner) {
             return dictionary_to_json(inner, write_phase_filter);
         })}};
    if (p.measure_delays_ms) {
        j["delays_ms"] =
            dictionary_to_json(p.delays_ms, [&](const auto& inner) { return dictionary_to_json(inner, number); });
    }
    return j;
}

// Non-finite numbers are rejected first, with their JSON pointer. A read into a throwaway record
// then proves the text opens again, and any failure comes back as runtime_error. This read also
// goes through read_project, so it takes serializer_mutex and leaves the current serializer set to
// the project's profile.
std::string write_project_text(const persisted_file& project, const profile_lookup& lookup) {
    const nlohmann::json j = write_project(project, lookup);
    if (auto where = first_non_finite(j, "")) {
        throw std::runtime_error("a value that is not a finite number at " + *where);
    }
    try {
        persisted_file again;
        read_project(j, again, lookup);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("the project would not read back: ") + e.what());
    }
    return j.dump();
}

// The lock is held for the whole read because the current serializer is shared state. It is
// cleared first and set again when the metadata is read. Nothing is written into out until every
// part has been read, so a throw leaves out unchanged.
void read_project(const nlohmann::json& j, persisted_file& out, const profile_lookup& lookup) {
    std::lock_guard lock(serializer_mutex);
    set_current_serializer(nullptr);
    persisted_file read;
    // The older layout stores metadata and measurements together under original_measurements.
    if (j.contains("original_measurements")) {
        auto older = read_measurement_file(j.at("original_measurements"), lookup);
        read.measurement_metadata = std::move(older.metadata);
        read.measurements = std::move(older.measurements);
    } else {
        read.measurement_metadata = read_measurement_metadata(j.at("measurement_metadata"), lookup);
        read.measurements = read_measurements(j.at("measurements"));
    }
    if (j.contains("delays_ms")) {
        read.delays_ms = dictionary_from_json(j.at("delays_ms"), speaker_profile_from_json, [](const nlohmann::json& v) {
            return dictionary_from_json(v, speaker_from_json, double_from_json);
        });
        // The flag is read only together with delays; without delays_ms the record keeps its
        // default, whatever the file says.
        read.measure_delays_ms = j.at("measure_delays_ms").get<bool>();
    }
    if (j.contains("phase_filters")) {
        read.phase_filters = dictionary_from_json(j.at("phase_filters"), speaker_profile_from_json,
                                                  [](const nlohmann::json& v) {
                                                      return dictionary_from_json(v, speaker_combination_from_json,
                                                                                  read_phase_filter);
                                                  });
    }
    read.info = j.at("info").get<device_info>();
    read.speaker_mapping = read_speaker_mapping(j.at("speaker_mapping"));
    read.levels = dictionary_from_json(j.at("levels"), speaker_profile_from_json, read_levels);
    read.target_customizations_map =
        dictionary_from_json(j.at("target_customizations_map"), speaker_profile_from_json, read_customization_info);
    if (j.contains("profile_progress")) {
        read.profile_progress = dictionary_from_json(j.at("profile_progress"), speaker_profile_from_json, progress_from_json);
    }
    // A file with no per-profile progress, or an empty one, gives its single progress value to
    // every enabled profile of the mapping read above.
    if (read.profile_progress.empty() && j.contains("progress")) {
        const auto progress = progress_from_json(j.at("progress"));
        for (const auto& profile : read.speaker_mapping.enabled_profiles()) {
            read.profile_progress.insert_or_assign(profile, progress);
        }
    }
    out = std::move(read);
}

}  // namespace vyk
