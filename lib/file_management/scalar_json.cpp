#include "file_management/scalar_json.h"

#include <string>

namespace vyk {
namespace {

void require_number(const nlohmann::json& j) {
    if (!j.is_number()) {
        throw nlohmann::json::type_error::create(302, std::string("type must be number, but is ") + j.type_name(), &j);
    }
}

}  // namespace

freq_t freq_from_json(const nlohmann::json& j) {
    if (j.is_object() && j.contains("underlying_value")) {
        return j.at("underlying_value").get<freq_t>();
    }
    return j.get<freq_t>();
}

double double_from_json(const nlohmann::json& j) {
    require_number(j);
    return j.get<double>();
}

std::int64_t int64_from_json(const nlohmann::json& j) {
    require_number(j);
    return j.get<std::int64_t>();
}

nlohmann::json doubles_to_json(const std::vector<double>& values) { return nlohmann::json(values); }

std::vector<double> doubles_from_json(const nlohmann::json& j) {
    if (!j.is_array()) {
        throw nlohmann::json::type_error::create(302, std::string("type must be array, but is ") + j.type_name(), &j);
    }
    std::vector<double> out;
    out.reserve(j.size());
    for (const auto& element : j) {
        out.push_back(double_from_json(element));
    }
    return out;
}

}  // namespace vyk
