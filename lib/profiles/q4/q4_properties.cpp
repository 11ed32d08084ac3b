/*
 * Builds, for each property name a q4 device knows, a new property object shaped by the model
 * type. q4_lookup_property first scans a fixed table in which each row pairs a name with a builder
 * that takes the model type. It then tries the per-input names, numbered from 0, and the
 * per-profile speaker names, and returns null when nothing matches. The zone update lists bundle
 * several queries into one text, five input-name queries at a time. The listening-mode functions
 * supply the ids and names that the audio_mode_options and audio_mode_names rows publish.
 */
#include "profiles/q4/q4_properties.h"

#include <functional>
#include <utility>

#include <fmt/format.h>

#include "device/commands/device_text.h"
#include "device/property_builders.h"
#include "profiles/q4/q4_builders.h"
#include "profiles/q4/q4_model.h"

namespace vyk::q4_priv {
namespace {

namespace types = q4_model_types;

// Inputs appear as 0..29 in property names and as 1..30 in device commands. This count drives the
// update groups, the lookup loop and the bulk name list.
constexpr int input_count = 30;
// Speaker profile name slots, "sp0n" to "sp3n", which query "SSSP10" to "SSSP40".
constexpr int profile_name_count = 4;
// Default write format with one decimal place, so a value of -35 is sent as "-35.0".
constexpr const char* real_1 = "{:0.1f}";

// Default format for level-like values; "pvolume" passes "{}" to send the value unformatted.
std::shared_ptr<target_property> real_property(std::string_view key, const char* mnemonic,
                                               const char* format = real_1) {
    return make_formatted_property(format, key, mnemonic);
}

/// The set-then-query write form: the device does not echo these setters.
template <class P>
std::shared_ptr<target_property> set_then_query(std::shared_ptr<P> p) {
    // Clearing the flag on the concrete type before it is converted to the base pointer keeps the
    // device's missing echo from failing the write.
    p->write_with_readback = false;
    return p;
}

// Texts that the compact models send as hexadecimal UTF-8 and the others as
// they are; neither is written from here.
std::shared_ptr<target_property> name_property(int model_type, std::string key, std::string query) {
    // The same key and query serve both branches; only the reply decoding differs, and only the
    // plain-text branch takes a copy of the key.
    if (q4_is_compact(model_type)) {
        return share_utf8_readonly_property(make_utf8_readonly_property(std::move(key), std::move(query)));
    }
    return make_text_property(key, std::move(query));
}

// Produces "ICN?", then six groups such as "IS1IN?;IS2IN?;IS3IN?;IS4IN?;IS5IN?" (first = 1, 6, …,
// 26), then the zone 1 state queries. The zone 1 power query comes last.
std::vector<std::string> zone_1_update_texts() {
    std::vector<std::string> texts{"ICN?"};
    // The groups step by five up to input_count, so input_count must stay a multiple of 5 or the
    // last group would query inputs past the count.
    for (int first = 1; first <= input_count; first += 5) {
        std::string group;
        for (int i = first; i < first + 5; ++i) {
            group += fmt::format("{}IS{}IN?", group.empty() ? "" : ";", i);
        }
        texts.push_back(std::move(group));
    }
    // The tone and level groups cover the mnemonics read by bass, treble and the lt_* rows, apart
    // from Z1BAL and Z1LEV2.
    texts.insert(texts.end(), {"Z1VOL?", "Z1PVOL?", "Z1MUT?", "Z1INP?", "IDS?", "Z1TON0?;Z1TON1?;Z1LEV1?;Z1LEV5?",
                               "Z1LEV6?;Z1LEV7?;Z1LEV8?;Z1LEV9?", "Z1LEVA?;Z1LEVB?;Z1LEVC?;Z1LEVD?", "GCMVS?",
                               "Z1POW?"});
    return texts;
}

std::vector<std::string> zone_2_update_texts() {
    std::vector<std::string> texts = zone_1_update_texts();
    // Seven is 1 ("ICN?") plus 30/5 input groups. This keeps the shared input-name queries and
    // drops the zone 1 tail, so it must follow any change to input_count.
    texts.resize(7);
    texts.insert(texts.end(), {"Z2VOL?", "Z2PVOL?", "Z2MUT?", "Z2INP?", "GCMVS?", "Z2POW?"});
    return texts;
}

using builder = std::function<std::shared_ptr<target_property>(int model_type)>;

// One lookup entry: the exact name to match and a builder called with the model type each time the
// name is looked up.
struct row {
    const char* key;
    builder make;
};

// In the order the names are tested.
const std::vector<row>& fixed_rows() {
    // Built once on first use and reused for every lookup. The first row whose key matches wins,
    // and "lt_sub" and "lt_ch1" read the same mnemonic.
    static const std::vector<row> rows{
        {"vyk_eq", [](int) { return make_flag_property("vyk_eq", "Z1VYK"); }},
        {"vyk_val", [](int) { return make_flag_property("vyk_val", "Z1VYKVAL"); }},
        {"supports_vyk_mobile", [](int) { return make_static_bool_property("supports_vyk_mobile", false, false); }},
        {"firmware_version",
         [](int) -> std::shared_ptr<target_property> {
             // The version is parsed from the "NMSVER" reply, and both command lists are empty.
             return std::make_shared<basic_property_impl>("firmware_version", "NMSVER",
                                                          base_basic_property_impl::parse_version,
                                                          basic_property_impl::shared_commands{},
                                                          basic_property_impl::shared_commands{});
         }},
        {"product_variant",
         [](int mt) { return make_static_int_property("product_variant", mt == types::two_channel ? 5 : 4); }},
        {"product_variant_kvr_q1",
         [](int) { return make_static_bool_property("product_variant_kvr_q1", false, false); }},
        {"is_5_1", [](int mt) { return make_static_bool_property("is_5_1", mt == types::compact_mni, false); }},
        {"num zones", [](int mt) { return make_static_int_property("num zones", q4_zone_count(mt)); }},
        {"num_channels",
         [](int mt) { return make_static_int_property("num_channels", mt == types::two_channel ? 2 : 0); }},
        {"power", [](int) { return make_flag_property("power", "Z1POW"); }},
        {"z2power", [](int) { return make_flag_property("z2power", "Z2POW"); }},
        {"standby_ip_control", [](int) { return make_static_bool_property("standby_ip_control", true, true); }},
        {"max_input", [](int) { return make_number_property("max_input", "ICN"); }},
        {"input", [](int) -> std::shared_ptr<target_property> { return std::make_shared<ofsset_selection>("input", "Z1INP"); }},
        {"z2input", [](int) { return set_then_query(std::make_shared<ofsset_selection>("z2input", "Z2INP")); }},
        {"volume", [](int) { return real_property("volume", "Z1VOL"); }},
        {"pvolume", [](int) { return real_property("pvolume", "Z1PVOL", "{}"); }},
        {"volume_mode", [](int) { return make_number_property("volume_mode", "GCMVS"); }},
        {"mute", [](int) { return make_flag_property("mute", "Z1MUT"); }},
        {"brightness", [](int) { return make_static_int_property_flagged("brightness", 1, true); }},
        {"sim up", [](int) { return make_command_property_from_mnemonic("sim up", "Z1SIM0018"); }},
        {"sim down", [](int) { return make_command_property_from_mnemonic("sim down", "Z1SIM0019"); }},
        {"sim left", [](int) { return make_command_property_from_mnemonic("sim left", "Z1SIM0020"); }},
        {"sim right", [](int) { return make_command_property_from_mnemonic("sim right", "Z1SIM0021"); }},
        {"sim select", [](int) { return make_command_property_from_mnemonic("sim select", "Z1SIM0022"); }},
        {"sim setup", [](int) { return make_command_property_from_mnemonic("sim setup", "Z1SIM0012"); }},
        {"z2volume", [](int) { return real_property("z2volume", "Z2VOL"); }},
        {"z2pvolume",
         [](int) -> std::shared_ptr<target_property> { return make_z2pvolume_property("Z2PVOL", {}, {}); }},
        {"z2mute", [](int) { return make_flag_property("z2mute", "Z2MUT"); }},
        {"audio_mode", [](int) { return set_then_query(make_formated_property("{}", "audio_mode", "Z1ALM")); }},
        {"audio_mode_options",
         [](int mt) { return make_static_list_property("audio_mode_options", q4_listening_mode_ids(mt)); }},
        {"audio_mode_names",
         [](int mt) { return make_static_string_property("audio_mode_names", q4_listening_mode_names(mt)); }},
        {"bass", [](int) { return real_property("bass", "Z1TON0"); }},
        {"treble", [](int) { return real_property("treble", "Z1TON1"); }},
        {"lt_balance", [](int) { return real_property("lt_balance", "Z1BAL"); }},
        {"supports_first_time_setup_as_of_version",
         [](int mt) {
             // Compact models share a fixed minimum of 1.3.0; every other type takes its minimum
             // from q4_setup_minimum.
             const version_t minimum =
                 q4_is_compact(mt) ? make_version_from_literal("1.3.0") : q4_setup_minimum(mt);
             return make_static_property("supports_first_time_setup_as_of_version", minimum, false);
         }},
        {"fts_complete", [](int) { return make_flag_property("fts_complete", "FTSC"); }},
        {"fts_token", [](int) { return make_text_property("fts_token", "FTST"); }},
        {"fts_googlehome",
         [](int) -> std::shared_ptr<target_property> { return make_fts_googlehome_property("FTGH", 0); }},
        {"lt_sub", [](int) { return real_property("lt_sub", "Z1LEV1"); }},
        {"lt_fronts", [](int) { return real_property("lt_fronts", "Z1LEV5"); }},
        {"lt_ch1", [](int) { return real_property("lt_ch1", "Z1LEV1"); }},
        {"lt_ch2", [](int) { return real_property("lt_ch2", "Z1LEV2"); }},
        {"lt_front_wides", [](int) { return real_property("lt_front_wides", "Z1LEV6"); }},
        {"lt_center", [](int) { return real_property("lt_center", "Z1LEV7"); }},
        {"lt_surrounds", [](int) { return real_property("lt_surrounds", "Z1LEV8"); }},
        {"lt_backs", [](int) { return real_property("lt_backs", "Z1LEV9"); }},
        {"lt_lfe", [](int) { return real_property("lt_lfe", "Z1LEVD"); }},
        {"lt_heights1", [](int) { return real_property("lt_heights1", "Z1LEVA"); }},
        {"lt_heights2", [](int) { return real_property("lt_heights2", "Z1LEVB"); }},
        {"lt_heights3", [](int) { return real_property("lt_heights3", "Z1LEVC"); }},
        {"menu_state",
         [](int mt) -> std::shared_ptr<target_property> {
             // The compact models have no menu-state query.
             if (mt >= types::compact_mni) return make_menu_state_property(0);
             // Model types from compact_mni upward get a fixed state of 0. Note that this test is
             // by enum order, not q4_is_compact.
             return make_number_property("menu_state", "Z1SMD");
         }},
        {"z1_update_settings", [](int) { return make_query_property("z1_update_settings", zone_1_update_texts(), "Z1POW"); }},
        {"z2_update_settings",
         [](int mt) {
             // Only models with more than one zone query zone 2. The others get an empty query
             // list, still tied to "ICN".
             if (q4_zone_count(mt) > 1) return make_query_property("z2_update_settings", zone_2_update_texts(), "Z2POW");
             return make_query_property("z2_update_settings", {}, "ICN");
         }},
        {"supported_services",
         [](int) {
             // The same three services are reported for every model type.
             return make_static_string_property("supported_services", {"Spotify", "GoogleCast", "Airplay"});
         }},
        {"friendly_name", [](int mt) { return name_property(mt, "friendly_name", "GCDN"); }},
    };
    return rows;
}

}  // namespace

// Builds the property on each call, so callers own a fresh object. Per-input names map index n to
// device input n+1: "i0n" queries "IS1IN" and "i29vykeq" queries "IS30VYK". An unmatched name
// formats 150 candidate strings before the profile loop runs.
std::shared_ptr<target_property> q4_lookup_property(int model_type, std::string_view name) {
    for (const auto& r : fixed_rows()) {
        if (name == r.key) return r.make(model_type);
    }
    for (int n = 0; n < input_count; ++n) {
        const int input = n + 1;
        if (name == fmt::format("i{}n", n)) return name_property(model_type, std::string(name), fmt::format("IS{}IN", input));
        // The per-input "dv", "dvl" and "sp" values are constants rather than device queries.
        if (name == fmt::format("i{}dv", n)) return make_static_bool_property(name, false, true);
        if (name == fmt::format("i{}dvl", n)) return make_static_int_property_flagged(name, 0, true);
        if (name == fmt::format("i{}sp", n)) return make_static_int_property_flagged(name, 0, true);
        if (name == fmt::format("i{}vykeq", n)) return make_flag_property(name, fmt::format("IS{}VYK", input));
    }
    for (int j = 0; j < profile_name_count; ++j) {
        // Profile slot j maps to profile j+1 with a trailing 0, for example "sp2n" queries
        // "SSSP30".
        if (name == fmt::format("sp{}n", j)) {
            return name_property(model_type, std::string(name), fmt::format("SSSP{}0", j + 1));
        }
    }
    return nullptr;
}

// Returns 12 fixed names, then 4 suffixes for each of the 30 inputs, then 4 profile names, for 136
// in all. "vykeq" and most table rows resolve through lookup but are not read in bulk.
std::vector<std::string> q4_property_names() {
    std::vector<std::string> names{"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile", "product_variant",
                                   "power",  "standby_ip_control", "max_input", "input", "volume", "mute",
                                   "brightness"};
    for (int n = 0; n < input_count; ++n) {
        for (const char* suffix : {"n", "dv", "dvl", "sp"}) names.push_back(fmt::format("i{}{}", n, suffix));
    }
    for (int j = 0; j < profile_name_count; ++j) names.push_back(fmt::format("sp{}n", j));
    return names;
}

// The range test relies on receiver_c5 to processor_e9 being consecutive in the enum. The compact
// list skips id 6 and adds 9, so index 8 holds id 9, which q4_listening_mode_names pairs with "All
// Channel Mono".
std::vector<int> q4_listening_mode_ids(int model_type) {
    if (model_type >= types::receiver_c5 && model_type <= types::processor_e9) return {0, 1, 2, 3, 4, 5, 6, 7, 8};
    if (model_type == types::compact_mni) return {0, 1, 2, 3, 4, 5, 7, 8, 9};
    return {};
}

std::vector<std::string> q4_listening_mode_names(int model_type) {
    if (model_type >= types::receiver_c5 && model_type <= types::processor_e9) {
        return {"None", "VelqorLogic-Cinema", "VelqorLogic-Music", "Dolby Surround", "DTS Neural:X",
                "DTS Virtual:X", "All Channel Stereo", "Mono", "All Channel Mono"};
    }
    if (model_type == types::compact_mni) {
        return {"None", "Automatic", "VelqorLogic-Cinema", "VelqorLogic-Music", "Dolby Surround",
                "DTS Neural:X", "All Channel Stereo", "Mono", "All Channel Mono"};
    }
    return {};
}

}  // namespace vyk::q4_priv
