/*
 * Turns a JSON name back into the model object it names. The lookup of the serializer currently
 * set is preferred, and the static table of that type is the fallback.
 */
#include "model/name_json.h"

#include <mutex>

#include "model/current_serializer.h"

namespace vyk {
namespace {

template <class T, class Member, class Static>
const T* resolve(const nlohmann::json& j, Member member, Static fallback) {
    const auto name = j.get<std::string>();
    // The lock is taken after the JSON is read and held through both the check for a serializer
    // and the lookup itself, so the serializer checked is the one called.
    std::lock_guard lock(serializer_mutex);
    if (const auto* serializer = current_serializer()) {
        return (serializer->*member)(name);
    }
    return fallback(name);
}

}  // namespace

const speaker_profile* speaker_profile_from_json(const nlohmann::json& j) {
    return resolve<speaker_profile>(j, &target_profile_serializer::lookup_speaker_profile,
                                    &basic_speaker_profile::lookup);
}

const speaker* speaker_from_json(const nlohmann::json& j) {
    return resolve<speaker>(j, &target_profile_serializer::lookup_speaker, &basic_speaker::lookup);
}

const speaker_combination* speaker_combination_from_json(const nlohmann::json& j) {
    return resolve<speaker_combination>(j, &target_profile_serializer::lookup_speaker_combination,
                                        &basic_speaker_combination::lookup);
}

const measurement_position* measurement_position_from_json(const nlohmann::json& j) {
    return resolve<measurement_position>(j, &target_profile_serializer::lookup_measurement_position,
                                         &basic_measurement_position::lookup);
}

}  // namespace vyk
