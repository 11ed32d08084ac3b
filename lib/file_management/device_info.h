#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace vyk {

/// Identity of the device a project was made for.
struct device_info {
    std::string friendly_name;
    std::string model_name;
    std::string brand_name;
    std::string serial_number;

    bool operator==(const device_info&) const = default;
};

void to_json(nlohmann::json& j, const device_info& info);
/// All four members are required strings, each a name of at most
/// longest_name bytes (runtime/json_text.h); `info` is assigned only when all
/// four were read.
void from_json(const nlohmann::json& j, device_info& info);

}  // namespace vyk
