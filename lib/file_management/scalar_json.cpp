#include "file_management/scalar_json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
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
    // Values that no 64-bit signed integer holds are refused rather than
    // wrapped (unsigned) or converted with undefined results (floating point).
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            throw std::out_of_range("number out of range: " + j.dump());
        }
    } else if (j.is_number_float()) {
        const double v = std::trunc(j.get<double>());
        constexpr double bound = 9223372036854775808.0;  // 2^63
        if (!(v >= -bound && v < bound)) {
            throw std::out_of_range("number out of range: " + j.dump());
        }
        return static_cast<std::int64_t>(v);
    }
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
