// The file form of the q4 measurement context, inside measurement and project
// files. Files come from users: every required key is read with a presence
// check (the JSON library's out-of-range error), every number with a range
// check, so a damaged file fails to open instead of yielding a context that
// would be sent to a device.
//
// What a read context keeps, so that the configuration step, the plan and the
// upload can look entries up without guarding against their absence:
// - one entry per profile the model type offers (the first of a profile in
//   the file wins; entries of profiles it does not offer are dropped), so a
//   file of a version before the first, which holds no entries, is refused;
// - 1 to 20 positions per entry (positions_json.h);
// - names of at most longest_name bytes (runtime/json_text.h);
// - enumerations within what a device reply may set.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "model/name_json.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_model.h"
#include "profiles/q4/q4_selection_json.h"
#include "profiles/shared/positions_json.h"
#include "runtime/json_number.h"
#include "runtime/json_text.h"

namespace vyk::q4_priv {
namespace {

constexpr std::int64_t file_version = 1;

// A whole number naming a value of E, from 0 up to the largest value a device
// reply may set; anything else is a damaged file.
template <class E>
E enumeration_from_json(const nlohmann::json& j, const char* what) {
    const auto value = json_number<std::int32_t>(j);
    if (value < 0 || value > largest_reply<E>()) {
        throw std::out_of_range(std::string(what) + " out of range: " + j.dump());
    }
    return static_cast<E>(value);
}

// Keys an older file may lack keep the entry's defaults.
q4_profile_configuration read_entry(const nlohmann::json& element) {
    q4_profile_configuration e;
    e.profile = speaker_profile_from_json(element.at("key"));
    const auto& v = element.at("value");
    e.enabled = v.at("enabled").get<bool>();
    if (v.contains("front_left_distance")) {
        e.front_left_distance = json_number<double>(v.at("front_left_distance"));
    }
    e.num_pos = position_count_from_json(v.at("num_pos"));
    e.wides = v.at("wides").get<bool>();
    e.centers = v.at("centers").get<bool>();
    e.surrounds = v.at("surrounds").get<bool>();
    e.backs = v.at("backs").get<bool>();
    e.heights_1 = v.at("heights_1").get<bool>();
    e.heights_2 = v.at("heights_2").get<bool>();
    e.heights_3 = v.at("heights_3").get<bool>();
    e.subwoofers_count = enumeration_from_json<SubwoofersCount>(v.at("subwoofers_count"), "subwoofers_count");
    if (v.contains("ch2")) {
        e.ch2 = v.at("ch2").get<bool>();
    }
    if (v.contains("ch1_type")) {
        e.ch1_type = enumeration_from_json<ChannelType>(v.at("ch1_type"), "ch1_type");
    }
    if (v.contains("ch2_type")) {
        e.ch2_type = enumeration_from_json<ChannelType>(v.at("ch2_type"), "ch2_type");
    }
    if (v.contains("name")) {
        e.name = json_name(v.at("name"));
    }
    return e;
}

nlohmann::json write_entry(const q4_profile_configuration& e) {
    return nlohmann::json{{"key", named_to_json(e.profile)},
                          {"value",
                           {{"enabled", e.enabled},
                            {"front_left_distance", e.front_left_distance},
                            {"num_pos", e.num_pos},
                            {"wides", e.wides},
                            {"centers", e.centers},
                            {"surrounds", e.surrounds},
                            {"backs", e.backs},
                            {"heights_1", e.heights_1},
                            {"heights_2", e.heights_2},
                            {"heights_3", e.heights_3},
                            {"subwoofers_count", value_of(e.subwoofers_count)},
                            {"ch2", e.ch2},
                            {"ch1_type", value_of(e.ch1_type)},
                            {"ch2_type", value_of(e.ch2_type)},
                            {"name", e.name}}}};
}

// The first entry of a profile wins over later ones.
std::vector<q4_profile_configuration> read_profiles(const nlohmann::json& j) {
    std::vector<q4_profile_configuration> entries;
    if (j.is_null()) {
        return entries;
    }
    if (!j.is_array() && !j.is_object()) {
        throw nlohmann::json::type_error::create(302, std::string("type must be array, but is ") + j.type_name(), &j);
    }
    for (const auto& element : j) {
        auto entry = read_entry(element);
        const bool known = std::any_of(entries.begin(), entries.end(),
                                       [&entry](const auto& e) { return e.profile == entry.profile; });
        if (!known) {
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

q4_configuration read_configuration(const nlohmann::json& values) {
    q4_configuration c;
    c.chirp_level_offset = json_number<double>(values.at("chirp_level_offset"));
    c.profiles = read_profiles(values.at("profiles"));
    std::apply([&values](auto&... selection) { (read_selection_text(values, selection), ...); }, c.selections());
    if (values.contains("units")) {
        c.units = enumeration_from_json<distance_units>(values.at("units"), "units");
    }
    return c;
}

}  // namespace

kvr_q4_measurement_context::kvr_q4_measurement_context(int model_type, const nlohmann::json& j)
    : kvr_q4_measurement_context(model_type) {
    config_.profiles.clear();
    const auto& type = j.at("type");
    if (!type.is_number()) {
        json_number<std::int64_t>(type);  // raises the library's type error
    }
    if (type != nlohmann::json(model_type)) {
        throw std::runtime_error("Invalid kvr q4 model type");
    }
    if (json_number<std::int64_t>(j.at("version")) < file_version) {
        // A file before the first version holds no configuration, and a
        // context without entries has nothing the family could look up.
        throw std::invalid_argument("q4 measurement context of a version before the first");
    }
    config_ = read_configuration(j.at("values"));
    drop_foreign_profiles();
    for (const speaker_profile* profile : q4_profiles_for(model_type)) {
        if (find_entry(profile) == nullptr) {
            throw std::out_of_range(std::string("q4 measurement context without an entry for ") +
                                    std::string(profile->name()));
        }
    }
}

nlohmann::json kvr_q4_measurement_context::to_json() const {
    nlohmann::json values = nlohmann::json::object();
    values["chirp_level_offset"] = config_.chirp_level_offset;
    auto profiles = nlohmann::json::array();
    for (const auto& entry : config_.profiles) {
        profiles.push_back(write_entry(entry));
    }
    values["profiles"] = std::move(profiles);
    std::apply([&values](const auto&... selection) { (write_selection_text(values, selection), ...); },
               config_.selections());
    values["units"] = value_of(config_.units);
    return nlohmann::json{{"version", file_version}, {"type", model_type_}, {"values", std::move(values)}};
}

}  // namespace vyk::q4_priv
