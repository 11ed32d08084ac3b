#pragma once

#include <nlohmann/json.hpp>

#include "model/measurement_position.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"

namespace vyk {

/// A model object is written as the JSON string of its name.
template <class Named>
nlohmann::json named_to_json(const Named* object) {
    return nlohmann::json(std::string(object->name()));
}

// Each reads a JSON string and resolves it through the current serializer, or
// the static lookup when none is set. Wrong JSON types raise the JSON library's
// type error; unknown names raise target_profile_serializer::lookup_error.
const speaker_profile* speaker_profile_from_json(const nlohmann::json& j);
const speaker* speaker_from_json(const nlohmann::json& j);
const speaker_combination* speaker_combination_from_json(const nlohmann::json& j);
const measurement_position* measurement_position_from_json(const nlohmann::json& j);

}  // namespace vyk
