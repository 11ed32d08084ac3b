/*
 * Maps a device's four identifying names to and from a JSON object.
 */
#include "file_management/device_info.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "runtime/json_text.h"

namespace vyk {

void to_json(nlohmann::json& j, const device_info& info) {
    j = nlohmann::json{{"brand_name", info.brand_name},
                       {"friendly_name", info.friendly_name},
                       {"model_name", info.model_name},
                       {"serial_number", info.serial_number}};
}

void from_json(const nlohmann::json& j, device_info& info) {
    // Filled locally and moved in at the end, so a throw on any member leaves info unchanged.
    device_info read;
    read.brand_name = json_name(j.at("brand_name"));
    read.friendly_name = json_name(j.at("friendly_name"));
    read.model_name = json_name(j.at("model_name"));
    read.serial_number = json_name(j.at("serial_number"));
    info = std::move(read);
}

}  // namespace vyk
