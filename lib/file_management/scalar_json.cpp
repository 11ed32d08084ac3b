/*
 * Scalar readers for the record converters, layering older encodings over json_number.
 */
#include "file_management/scalar_json.h"

#include <string>

#include "runtime/json_number.h"

namespace vyk {

freq_t freq_from_json(const nlohmann::json& j) {
    // A frequency may be wrapped in an object under underlying_value; any other object is passed
    // to json_number as it is.
    const auto& value = j.is_object() && j.contains("underlying_value") ? j.at("underlying_value") : j;
    if (value.is_boolean()) {
        // Booleans read as 1 for true and 0 for false.
        return value.get<bool>() ? 1 : 0;
    }
    return json_number<freq_t>(value);
}

double double_from_json(const nlohmann::json& j) { return json_number<double>(j); }

std::int64_t int64_from_json(const nlohmann::json& j) { return json_number<std::int64_t>(j); }

nlohmann::json doubles_to_json(const std::vector<double>& values) { return nlohmann::json(values); }

std::vector<double> doubles_from_json(const nlohmann::json& j) {
    if (!j.is_array()) {
        throw nlohmann::json::type_error::create(302, std::string("type must be array, but is ") + j.type_name(), &j);
    }
    std::vector<double> out;
    out.reserve(j.size());
    for (const auto& element : j) {
        // Each element goes through double_from_json, so one non-number throws for the whole
        // array.
        out.push_back(double_from_json(element));
    }
    return out;
}

}  // namespace vyk
