// The "values" object of a q2 context's file form. What a read context keeps
// beside its types (kvr_q2.cpp adds the rest: an entry for every profile
// the model offers): 1 to 20 positions per entry (positions_json.h) and names
// of at most longest_name bytes (runtime/json_text.h).
#include <nlohmann/json.hpp>

#include "model/name_json.h"
#include "model/speaker_profile.h"
#include "profiles/kvr_q2/kvr_q2_measurement_context.h"
#include "profiles/shared/positions_json.h"
#include "runtime/json_number.h"
#include "runtime/json_text.h"

namespace vyk::kvr_q2 {
namespace {

// Every flag and num_pos is required, and "fronts" is neither read nor written. A missing "name"
// leaves entry.name as the entry's default for the caller to replace.
kvr_profile_entry read_entry(const nlohmann::json& j) {
    kvr_profile_entry entry;
    entry.enabled = j.at("enabled").get<bool>();
    entry.num_pos = position_count_from_json(j.at("num_pos"));
    entry.centers = j.at("centers").get<bool>();
    entry.surrounds = j.at("surrounds").get<bool>();
    entry.backs = j.at("backs").get<bool>();
    entry.heights_1 = j.at("heights_1").get<bool>();
    entry.heights_2 = j.at("heights_2").get<bool>();
    entry.subwoofers = j.at("subwoofers").get<bool>();
    if (j.contains("name")) {
        entry.name = json_name(j.at("name"));
    }
    return entry;
}

// "name" is always written, so a file written here reads back with its name present.
nlohmann::json write_entry(const kvr_profile_entry& entry) {
    return nlohmann::json{{"enabled", entry.enabled},       {"num_pos", entry.num_pos},
                          {"centers", entry.centers},       {"surrounds", entry.surrounds},
                          {"backs", entry.backs},           {"heights_1", entry.heights_1},
                          {"heights_2", entry.heights_2},   {"subwoofers", entry.subwoofers},
                          {"name", entry.name}};
}

}  // namespace

kvr_context_values read_context_values(const nlohmann::json& j) {
    kvr_context_values values;
    // value() refuses a document that is no object with the library's own error.
    values.mcu_version = version_t::parse(j.value("mcu_version", std::string("0.0.0")));
    // Unlike mcu_version, these five members must be present and go through the JSON library's
    // at().
    values.chirp_level_offset = json_number<double>(j.at("chirp_level_offset"));
    values.back_amp_selection = json_number<Q2BackAmpSelection>(j.at("backAmpSelection"));
    values.height2_amp_selection = json_number<Q2Height2AmpSelection>(j.at("height2AmpSelection"));
    values.height1_selection = json_number<Q2Height1Selection>(j.at("height1Selection"));
    values.height2_selection = json_number<Q2Height2Selection>(j.at("height2Selection"));
    const nlohmann::json& profiles = j.at("profiles");
    // A null "profiles" leaves the context with no entries; the caller adds an entry for every
    // profile the model offers.
    if (profiles.is_null()) {
        return values;
    }
    // If a profile key appears twice, the first entry is kept and later ones are dropped.
    for (const nlohmann::json& element : profiles.get<std::vector<nlohmann::json>>()) {
        const speaker_profile* profile = speaker_profile_from_json(element.at("key"));
        kvr_profile_entry entry = read_entry(element.at("value"));
        const bool known = std::any_of(values.profiles.begin(), values.profiles.end(),
                                       [&](const auto& e) { return e.first == profile; });
        if (!known) {
            values.profiles.emplace_back(profile, std::move(entry));
        }
    }
    return values;
}

nlohmann::json write_context_values(const kvr_context_values& values) {
    nlohmann::json profiles = nlohmann::json::array();
    for (const auto& [profile, entry] : values.profiles) {
        // The key is the profile's name, which speaker_profile_from_json turns back into the
        // profile on read.
        profiles.push_back({{"key", std::string(profile->name())}, {"value", write_entry(entry)}});
    }
    // The version is written as text so that version_t::parse can read it back.
    return nlohmann::json{{"mcu_version", to_string(values.mcu_version)},
                          {"chirp_level_offset", values.chirp_level_offset},
                          {"backAmpSelection", values.back_amp_selection},
                          {"height2AmpSelection", values.height2_amp_selection},
                          {"height1Selection", values.height1_selection},
                          {"height2Selection", values.height2_selection},
                          {"profiles", std::move(profiles)}};
}

}  // namespace vyk::kvr_q2
