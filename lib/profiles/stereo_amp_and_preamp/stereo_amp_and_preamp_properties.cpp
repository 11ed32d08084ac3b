/*
 * Resolves a property name to a property object for the stereo amplifier and preamplifier family.
 * lookup_property tries the named device commands first, then the fixed values a stereo unit
 * answers without asking the device, then the simulated remote keys, and last the per-input and
 * profile-name families, returning the first non-empty pointer. A name no step knows comes back as
 * nullptr. No property is kept between calls in this file. property_names lists just four of the
 * names lookup_property resolves.
 */
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_properties.h"

#include <fmt/format.h>

#include "device/command_properties.h"
#include "device/fixed_properties.h"
#include "device/property_builders.h"

namespace vyk::ven_amp_and_preamp {
namespace {

// Input names are zero-based while their mnemonics are one-based with two digits: "i0n" to "i29n"
// map to "ISN01" to "ISN30".
constexpr int input_count = 30;
// Profile names "sp0n" to "sp3n" map to "SPN1" to "SPN4".
constexpr int profile_name_count = 4;
// fmt pattern with one decimal, so a value of 3 is written as "3.0".
constexpr const char* one_decimal = "{:0.1f}";

// Returns the pointer unchanged; the conversion to target_property happens when the argument is
// passed, so each branch of lookup_property yields the same type.
std::shared_ptr<target_property> as_target(std::shared_ptr<target_property> p) { return p; }

// A basic property that reads the given mnemonic and turns the reply into a value with parse. Both
// command lists it is given are empty.
std::shared_ptr<target_property> command_backed(const char* key, const char* mnemonic,
                                                base_basic_property_impl::parser parse) {
    return std::make_shared<basic_property_impl>(key, mnemonic, parse, basic_property_impl::shared_commands{},
                                                 basic_property_impl::shared_commands{});
}

// Values the device has no command for. Returns nullptr for any other name so that lookup_property
// can go on to the next table.
std::shared_ptr<target_property> fixed(std::string_view name) {
    if (name == "product_variant") return make_static_int_property("product_variant", 1);
    if (name == "num zones") return make_static_int_property("num zones", 1);
    if (name == "standby_ip_control") return make_static_bool_property("standby_ip_control", true, false);
    if (name == "pvolume") return make_static_property("pvolume", -35.0, true);
    if (name == "volume_mode") return make_static_int_property("volume_mode", 1);
    if (name == "brightness") return make_static_int_property("brightness", 1);
    // The device has one subwoofer trim and no others: every other trim reads
    // as the one fixed 0 dB, under the key the screens know it by.
    for (const char* trim : {"lt_fronts", "lt_center", "lt_surrounds", "lt_backs", "lt_lfe"}) {
        // For example, "lt_center" yields a property keyed "lt_lfe", not one keyed "lt_center".
        if (name == trim) return make_static_double_property("lt_lfe", 0.0);
    }
    // The two height trims also read as 0 dB, but unlike the trims above they keep their own keys.
    if (name == "lt_heights1") return make_static_double_property("lt_heights1", 0.0);
    if (name == "lt_heights2") return make_static_double_property("lt_heights2", 0.0);
    if (name == "audio_mode_options") return make_static_list_property("audio_mode_options", {7, 9, 11, 12});
    if (name == "audio_mode_names") {
        return make_static_string_property("audio_mode_names", {"Stereo", "Mono", "Both=Left", "Both=Right"});
    }
    // An empty list: no services are offered.
    if (name == "supported_services") return make_static_string_property("supported_services", {});
    if (name == "supports_vyk_mobile") return make_static_bool_property("supports_vyk_mobile", true, false);
    return nullptr;
}

// Six fixed pairs of key and mnemonic. The table is static, so it is built once, and a key is
// found by a linear scan.
std::shared_ptr<target_property> simulated_key(std::string_view name) {
    static const struct {
        const char* key;
        const char* mnemonic;
    } keys[] = {{"sim up", "Z1SIM0018"},    {"sim down", "Z1SIM0019"},   {"sim left", "Z1SIM0020"},
                {"sim right", "Z1SIM0021"}, {"sim select", "Z1SIM0022"}, {"sim setup", "Z1SIM0012"}};
    for (const auto& k : keys) {
        if (name == k.key) return make_command_property_from_mnemonic(k.key, k.mnemonic);
    }
    return nullptr;
}

// Builds each candidate name for k from 0 to 29 and compares it with the name, so a name that
// matches nothing costs 120 format calls before the profile names are tried. For example, "i4dvl"
// matches at k = 4 and reads "SDVL05".
std::shared_ptr<target_property> per_input(std::string_view name) {
    for (int k = 0; k < input_count; ++k) {
        const int n = k + 1;
        if (name == fmt::format("i{}n", k)) return make_text_property(name, fmt::format("ISN{:02}", n));
        if (name == fmt::format("i{}dv", k)) return make_flag_property(name, fmt::format("SDVS{:02}", n));
        if (name == fmt::format("i{}dvl", k)) return make_number_property(name, fmt::format("SDVL{:02}", n));
        if (name == fmt::format("i{}sp", k)) return make_number_property(name, fmt::format("SSP{:02}", n));
    }
    for (int k = 0; k < profile_name_count; ++k) {
        // Exact comparison keeps "sp1n" apart from longer names that share its start.
        if (name == fmt::format("sp{}n", k)) return make_text_property(name, fmt::format("SPN{}", k + 1));
    }
    return nullptr;
}

}  // namespace

// These four are the names announced to callers; every other name is reached only through
// lookup_property.
std::vector<std::string> property_names() { return {"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile"}; }

std::shared_ptr<target_property> lookup_property(std::string_view name) {
    using base = base_basic_property_impl;
    // The correction switch can be set, while vyk_val below is read-only. Both replies are parsed
    // as a bool.
    if (name == "vyk_eq") return command_backed("vyk_eq", "VYKEN", base::parse_bool);
    if (name == "vyk_val") return make_readonly_property("vyk_val", "VYKVAL", base::parse_bool);
    // The reply is parsed as a version, the same "IDS" query the host minimum check sends.
    if (name == "firmware_version") return command_backed("firmware_version", "IDS", base::parse_version);
    if (name == "power") return command_backed("power", "Z1POW", base::parse_bool);
    if (name == "max_input") return command_backed("max_input", "ICN", base::parse_int);
    if (name == "input") return std::make_shared<ofsset_selection>("input", "Z1INP");
    if (name == "volume") return as_target(make_formatted_property(one_decimal, "volume", "Z1VOL"));
    if (name == "mute") return as_target(make_flag_property("mute", "Z1MUT"));
    if (name == "bass") return as_target(make_formatted_property(one_decimal, "bass", "Z1TON0"));
    if (name == "treble") return as_target(make_formatted_property(one_decimal, "treble", "Z1TON1"));
    if (name == "lt_sub") return as_target(make_formatted_property(one_decimal, "lt_sub", "Z1LEV0"));
    if (name == "menu_state") return as_target(make_number_property("menu_state", "Z1SMD"));
    // Five copies of the same query text, followed by "Z1POW".
    if (name == "z1_update_settings") {
        std::vector<std::string> texts(5, "Z1SIM0022;Z1VOL?");
        return make_query_property("z1_update_settings", std::move(texts), "Z1POW");
    }
    if (name == "audio_mode") return as_target(make_number_property("audio_mode", "Z1ALM"));
    // Each fallback returns nullptr on a miss, so the chain moves on to the next one.
    if (auto p = fixed(name)) return p;
    if (auto p = simulated_key(name)) return p;
    // Tried last, since it is the costliest lookup; its nullptr is the answer for an unknown name.
    return per_input(name);
}

}  // namespace vyk::ven_amp_and_preamp
