#pragma once

#include <nlohmann/json.hpp>

#include "model/customization_info.h"
#include "model/levels.h"
#include "model/basic_phase_filter.h"

namespace vyk {

// JSON of the per-profile records of a project. Readers accept the older
// forms; writers emit only the current one and do not clamp.

nlohmann::json write_room_curve(const customization_info& info);
nlohmann::json write_speaker_info(const speaker_info_t& info);
nlohmann::json write_subwoofer_info(const subwoofer_info_t& info);
nlohmann::json write_customization_info(const customization_info& info);
speaker_info_t read_speaker_info(const nlohmann::json& j);
subwoofer_info_t read_subwoofer_info(const nlohmann::json& j);
customization_info read_customization_info(const nlohmann::json& j);

nlohmann::json write_level(const level_t& level);
level_t read_level(const nlohmann::json& j);
nlohmann::json write_levels(const levels_t& levels);
levels_t read_levels(const nlohmann::json& j);

nlohmann::json write_phase_filter(const basic_phase_filter& filter);
basic_phase_filter read_phase_filter(const nlohmann::json& j);

}  // namespace vyk
