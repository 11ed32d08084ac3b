/*
 * Builds the device properties of the q2 family by key and model type. kvr_q2_lookup_property
 * first tests the named rows in order; a matching row builds its property for the model type, and
 * a row that yields null sends the key on to the indexed keys. These are four per-input keys for
 * inputs 1 to 30 and one name key per speaker profile; a key that matches nothing gives null.
 * kvr_q2_property_names lists some of the named keys followed by every indexed key.
 */
#include "profiles/kvr_q2/kvr_q2_properties.h"

#include <functional>
#include <utility>

#include <fmt/format.h>

#include "device/property_builders.h"
#include "profiles/kvr_q2/kvr_q2_commands.h"
#include "profiles/kvr_q2/kvr_q2_model.h"

namespace vyk::kvr_q2 {
namespace {

// The indexed keys count from 0 (i0n to i29n) while the device's input numbers count from 1.
constexpr int input_count = 30;
constexpr int profile_name_count = 4;
// No decimals, so a level of -35.4 is sent as "-35".
constexpr const char* whole_db = "{:0.0f}";

using builder = std::function<std::shared_ptr<target_property>(int model_type)>;

// One named key and the builder that makes its property for a model type; the builder may return
// null.
struct row {
    const char* key;
    builder make;
};

// Converts each builder's result to one pointer type, so every lambda in the table fits the
// builder signature.
std::shared_ptr<target_property> as_target(std::shared_ptr<target_property> p) { return p; }

/// The first series takes a trim as a plain whole number; the later models
/// want "+" in front of a raise.
std::shared_ptr<target_property> trim(int model_type, const char* key, const char* mnemonic) {
    if (is_first_series(model_type)) return make_command_property(key, mnemonic);
    return make_stupid_kvr_formated_trim(properties::property_type<double>{key}, mnemonic);
}

// Stands in for a trim the model lacks; it always reads 0.0 and queries nothing.
std::shared_ptr<target_property> fixed_zero(const char* key) { return make_static_double_property(key, 0.0); }

/// The input-name queries, five inputs to a text, for inputs 1 to `inputs`.
std::vector<std::string> input_name_texts(int inputs) {
    std::vector<std::string> texts;
    // The texts start at inputs 1, 6, 11 and so on; for 20 inputs that gives four texts, the first
    // "SIP1;ILN01?;ILN02?;ILN03?;ILN04?;ILN05?".
    for (int first = 1; first <= inputs; first += 5) {
        std::string text = "SIP1";
        for (int i = first; i < first + 5; ++i) text += fmt::format(";ILN{:02}?", i);
        texts.push_back(std::move(text));
    }
    return texts;
}

// The refresh queries of zone 1. The first series also asks for the audio mode and names 20
// inputs, the others 30.
std::vector<std::string> zone_1_texts(int model_type) {
    const bool first = is_first_series(model_type);
    std::vector<std::string> texts{"SIP1;ICN?"};
    if (first) texts.push_back("SIP1;Z1ALM?");
    const auto names = input_name_texts(first ? 20 : 30);
    texts.insert(texts.end(), names.begin(), names.end());
    texts.insert(texts.end(), {"SIP1;Z1VOL?", "SIP1;Z1MUT?", "SIP1;Z1INP?", "SIP1;Z1VYK?", "SIP1;IDS?",
                               "SIP1;Z1TON0?;Z1TON1?;Z1LEV0?;Z1LEV1?", "SIP1;Z1LEV2?;Z1LEV3?;Z1LEV4?;Z1LEV5?"});
    // The first series has no Z1LEV6 and Z1LEV7 height trims, which matches the fixed-zero height
    // rows further down.
    texts.push_back(first ? "SIP1;Z1SMD?" : "SIP1;Z1LEV6?;Z1LEV7?;Z1SMD?");
    return texts;
}

// Zone 2 only needs the input count, the input names and its own volume, mute and input.
std::vector<std::string> zone_2_texts(int model_type) {
    std::vector<std::string> texts{"SIP1;ICN?"};
    const auto names = input_name_texts(is_first_series(model_type) ? 20 : 30);
    texts.insert(texts.end(), names.begin(), names.end());
    texts.insert(texts.end(), {"SIP1;Z2VOL?", "SIP1;Z2MUT?", "SIP1;Z2INP?"});
    return texts;
}

// Runs parallel to audio_mode_names: each name labels the option at the same index, e.g. 7 is "All
// Channel Stereo" in both pairs of lists.
std::vector<int> audio_mode_options(int model_type) {
    if (has_assignments(model_type)) return {0, 1, 2, 7, 14, 15};
    return {0, 1, 2, 3, 4, 5, 6, 7};
}

std::vector<std::string> audio_mode_names(int model_type) {
    if (has_assignments(model_type)) {
        return {"None", "VelqorLogic-Movie", "VelqorLogic-Music", "All Channel Stereo", "Dolby Surround",
                "DTS Neural:X"};
    }
    return {"None",        "VelqorLogic-Movie", "VelqorLogic-Music", "PLIIx Movie",
            "PLIIx Music", "Neo:6 Cinema",      "Neo:6 Music",       "All Channel Stereo"};
}

// In the order the keys are tested. A row that gives nothing for a model lets
// the key fall through to the indexed keys (and so to no property).
const std::vector<row>& named_rows() {
    // Built on the first call; its lambdas decide by model type each time a key is looked up.
    static const std::vector<row> rows{
        {"vyk_eq", [](int) { return as_target(make_flag_property("vyk_eq", "Z1VYK")); }},
        {"vyk_val", [](int) { return make_static_bool_property("vyk_val", true, false); }},
        {"firmware_version",
         [](int) -> std::shared_ptr<target_property> {
             // The receiver answers IDS only when it is on.
             return std::make_shared<basic_property_impl>(
                 "firmware_version", "IDS", base_basic_property_impl::parse_version,
                 basic_property_impl::shared_commands{kvr_power_on_command()}, basic_property_impl::shared_commands{});
         }},
        {"supports_vyk_mobile", [](int) { return make_static_bool_property("supports_vyk_mobile", true, false); }},
        {"product_variant", [](int mt) { return make_static_int_property("product_variant", is_compact(mt) ? 2 : 0); }},
        {"product_variant_kvr_q1",
         [](int mt) { return make_static_bool_property("product_variant_kvr_q1", is_first_series(mt), false); }},
        {"is_5_1", [](int mt) { return make_static_bool_property("is_5_1", has_no_backs(mt), false); }},
        {"num zones", [](int mt) { return make_static_int_property("num zones", is_compact(mt) ? 1 : 2); }},
        {"power", [](int) { return as_target(make_flag_property("power", "Z1POW")); }},
        {"z2power", [](int) { return as_target(make_flag_property("z2power", "Z2POW")); }},
        {"standby_ip_control", [](int) { return as_target(make_flag_property("standby_ip_control", "SIP")); }},
        {"max_input",
         [](int mt) {
             // The compact products are not asked for their input count and report a fixed 10.
             if (is_compact(mt)) return make_static_int_property("max_input", 10);
             return as_target(make_number_property("max_input", "ICN"));
         }},
        {"input", [](int) -> std::shared_ptr<target_property> { return std::make_shared<ofsset_selection>("input", "Z1INP"); }},
        {"volume", [](int) { return as_target(make_formatted_property(whole_db, "volume", "Z1VOL")); }},
        {"pvolume", [](int) { return make_static_property("pvolume", -35.0, true); }},
        {"volume_mode", [](int) { return make_static_int_property("volume_mode", 1); }},
        {"mute", [](int) { return as_target(make_flag_property("mute", "Z1MUT")); }},
        {"brightness", [](int) { return as_target(make_number_property("brightness", "FPB")); }},
        {"sim up", [](int) { return as_target(make_command_property_from_mnemonic("sim up", "Z1SIM0018")); }},
        {"sim down", [](int) { return as_target(make_command_property_from_mnemonic("sim down", "Z1SIM0019")); }},
        {"sim left", [](int) { return as_target(make_command_property_from_mnemonic("sim left", "Z1SIM0020")); }},
        {"sim right", [](int) { return as_target(make_command_property_from_mnemonic("sim right", "Z1SIM0021")); }},
        {"sim select", [](int) { return as_target(make_command_property_from_mnemonic("sim select", "Z1SIM0022")); }},
        {"sim setup", [](int) { return as_target(make_command_property_from_mnemonic("sim setup", "Z1SIM0012")); }},
        {"z2input", [](int) -> std::shared_ptr<target_property> { return std::make_shared<ofsset_selection>("z2input", "Z2INP"); }},
        {"z2volume", [](int) { return as_target(make_formatted_property(whole_db, "z2volume", "Z2VOL")); }},
        {"z2pvolume", [](int) { return make_static_property("z2pvolume", -35.0, true); }},
        {"z2mute", [](int) { return as_target(make_flag_property("z2mute", "Z2MUT")); }},
        {"audio_mode", [](int) { return as_target(make_formated_property("{:02}", "audio_mode", "Z1ALM")); }},
        {"audio_mode_options",
         [](int mt) -> std::shared_ptr<target_property> {
             // Null on the compact products sends the key to the indexed loops, where nothing
             // matches, so the lookup returns null.
             if (is_compact(mt)) return nullptr;
             return make_static_list_property("audio_mode_options", audio_mode_options(mt));
         }},
        {"audio_mode_names",
         [](int mt) -> std::shared_ptr<target_property> {
             if (is_compact(mt)) return nullptr;
             return make_static_string_property("audio_mode_names", audio_mode_names(mt));
         }},
        {"bass", [](int) { return as_target(make_formatted_property(whole_db, "bass", "Z1TON0")); }},
        {"treble", [](int) { return as_target(make_formatted_property(whole_db, "treble", "Z1TON1")); }},
        {"lt_sub", [](int mt) { return trim(mt, "lt_sub", "Z1LEV0"); }},
        {"lt_fronts", [](int mt) { return trim(mt, "lt_fronts", "Z1LEV1"); }},
        {"lt_center", [](int mt) { return trim(mt, "lt_center", "Z1LEV2"); }},
        {"lt_surrounds", [](int mt) { return trim(mt, "lt_surrounds", "Z1LEV3"); }},
        {"lt_backs",
         [](int mt) { return has_no_backs(mt) ? fixed_zero("lt_backs") : trim(mt, "lt_backs", "Z1LEV4"); }},
        {"lt_lfe", [](int mt) { return trim(mt, "lt_lfe", "Z1LEV5"); }},
        {"lt_heights1",
         [](int mt) {
             // Models without height speakers get a fixed zero instead of a height trim; the first
             // series is tested as well because types 9 and 10 have backs but no heights.
             if (is_first_series(mt) || has_no_backs(mt)) return fixed_zero("lt_heights1");
             return trim(mt, "lt_heights1", "Z1LEV6");
         }},
        {"lt_heights2",
         [](int mt) {
             if (is_first_series(mt) || has_no_backs(mt)) return fixed_zero("lt_heights2");
             return trim(mt, "lt_heights2", "Z1LEV7");
         }},
        {"menu_state", [](int) { return as_target(make_number_property("menu_state", "Z1SMD")); }},
        {"z1_update_settings",
         [](int mt) { return as_target(make_query_property("z1_update_settings", zone_1_texts(mt), "Z1POW")); }},
        {"z2_update_settings",
         [](int mt) { return as_target(make_query_property("z2_update_settings", zone_2_texts(mt), "Z2POW")); }},
        {"supported_services", [](int) { return make_static_string_property("supported_services", {}); }},
    };
    return rows;
}

}  // namespace

// Compares the key against each row in table order. A null builder result ends the row search at
// once, so no later row is tried for the same key.
std::shared_ptr<target_property> kvr_q2_lookup_property(int model_type, std::string_view key) {
    for (const auto& r : named_rows()) {
        if (key == r.key) {
            if (auto p = r.make(model_type)) return p;
            break;
        }
    }
    // Each pass builds the four key names of input n and maps them to device number n + 1, e.g.
    // "i0dv" becomes SDVS01 and "i29sp" becomes SSP30.
    for (int n = 0; n < input_count; ++n) {
        const int input = n + 1;
        if (key == fmt::format("i{}n", n)) {
            // Compact products do not have their input names queried; each gets the fixed name
            // "Input n+1".
            if (is_compact(model_type)) {
                return make_static_property(key, fmt::format("Input {}", input), false);
            }
            return make_text_property(key, fmt::format("ILN{:02}", input));
        }
        if (key == fmt::format("i{}dv", n)) return make_flag_property(key, fmt::format("SDVS{:02}", input));
        if (key == fmt::format("i{}dvl", n)) return make_number_property(key, fmt::format("SDVL{:02}", input));
        if (key == fmt::format("i{}sp", n)) return make_number_property(key, fmt::format("SSP{:02}", input));
    }
    // Profile name keys also count from 0, e.g. "sp0n" reads SPN1.
    for (int m = 0; m < profile_name_count; ++m) {
        if (key == fmt::format("sp{}n", m)) return make_text_property(key, fmt::format("SPN{}", m + 1));
    }
    return nullptr;
}

// Only thirteen named keys are listed; keys such as z2power or audio_mode are found by lookup but
// not named here. The loops below add 30 × 4 input keys and four profile-name keys, 137 names in
// all.
std::vector<std::string> kvr_q2_property_names() {
    std::vector<std::string> names{"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile",
                                   "product_variant", "power", "standby_ip_control", "max_input", "input",
                                   "pvolume", "volume", "mute", "brightness"};
    for (int n = 0; n < input_count; ++n) {
        for (const char* suffix : {"n", "dv", "dvl", "sp"}) names.push_back(fmt::format("i{}{}", n, suffix));
    }
    for (int m = 0; m < profile_name_count; ++m) names.push_back(fmt::format("sp{}n", m));
    return names;
}

}  // namespace vyk::kvr_q2
