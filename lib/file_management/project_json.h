#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "file_management/project_record.h"

namespace vyk {

class target_profile;

/// Finds the device profile of a model code (null when unknown).
using profile_lookup = std::function<const target_profile*(std::string_view)>;

/// The registry's lookup.
const target_profile* registered_profile(std::string_view model_code);

/// The older top-level "original_measurements": metadata with the measurements.
struct measurement_file {
    vyk::measurement_metadata metadata;
    measurements_t measurements;
};

/// The progress as its table string; a value outside the table is written as
/// "customizing_context".
nlohmann::json progress_to_json(progress_t progress);
/// A table string, or (older files) a number 0 to 7; anything else fails.
progress_t progress_from_json(const nlohmann::json& j);

/// Default display name of a speaker profile: longer than 8 characters, the
/// blanks go, then the first 8 stay; leading and trailing blanks are trimmed.
std::string shorten_profile_name(std::string_view name);

/// Throws std::runtime_error "Invalid/Unsupported model" for an unknown model.
nlohmann::json write_measurement_metadata(const vyk::measurement_metadata& metadata,
                                          const profile_lookup& lookup = registered_profile);
/// Sets the current serializer to the model's profile; throws
/// std::invalid_argument "error: target profile lookup failed" for an unknown model.
vyk::measurement_metadata read_measurement_metadata(const nlohmann::json& j,
                                                    const profile_lookup& lookup = registered_profile);
measurement_file read_measurement_file(const nlohmann::json& j, const profile_lookup& lookup = registered_profile);

/// One {"key": position name, "value": curve} entry: the position is resolved
/// first, then the curve is read and checked as read_measurements checks it.
std::pair<const measurement_position*, CCurve> position_curve_from_json(const nlohmann::json& entry);

/// profile -> speaker -> position -> curve, names resolved through the current
/// serializer. Every curve must keep the rules of frequency_response_fault
/// (model/frequency_response.h); one that breaks them fails the read with
/// std::invalid_argument.
measurements_t read_measurements(const nlohmann::json& j);

nlohmann::json write_speaker_mapping(const vyk::speaker_mapping& mapping);
vyk::speaker_mapping read_speaker_mapping(const nlohmann::json& j);

/// The project object: compact members in sorted order, as files store it.
nlohmann::json write_project(const persisted_file& project, const profile_lookup& lookup = registered_profile);

/// The text a project file or the auto-save holds, checked so that no save
/// ever writes a file the program cannot open again: every number must be
/// finite (the JSON text would hold null in its place), and the text must
/// read back with read_project. Throws std::runtime_error naming the first
/// fault (for a number, where it sits in the file) and what write_project
/// throws.
std::string write_project_text(const persisted_file& project, const profile_lookup& lookup = registered_profile);

/// Reads a project into `out` while holding the serializer mutex. Throws on the
/// first failure; `out` is assigned only when the whole file was read.
///
/// What a read project keeps, so that opening it and every step after can
/// rely on it:
/// - every number finite and within its type (runtime/json_number.h), every
///   name of a model object one the device's profile knows;
/// - every name the file gives (the device's texts, the model code, the
///   profile names, the curves' names) at most longest_name bytes
///   (runtime/json_text.h);
/// - every measured curve a frequency response the calculation can work on
///   (model/frequency_response.h);
/// - a device configuration that is either absent (null, as write_project
///   stores a project without one) or one the device's family accepts, each
///   family checking what it relies on in its own reader;
/// - progress values within the table, room curves clamped (record_json.h).
void read_project(const nlohmann::json& j, persisted_file& out, const profile_lookup& lookup = registered_profile);

}  // namespace vyk
