/*
 * Builds the shared powered-speaker properties by name. A chain of exact string comparisons picks
 * the builder and mnemonic, and each call returns a newly made property, so two calls for one name
 * never share an object. The passcode lock state uses its own reply handler, one_character_state,
 * which stores a reply of exactly one character as text.
 */
#include "profiles/shared/powered_speaker_properties.h"

#include <string>

#include "device/property_builders.h"

namespace vyk {
namespace {

// This is a reply handler, and `expected` is ignored. A reply of any other length stores nothing
// and reports failure; a one-character reply is stored verbatim.
bool one_character_state(base_basic_property_impl& property, std::string_view /*expected*/,
                         std::string_view received) {
    if (received.size() != 1) {
        return false;
    }
    property.store_value(std::string(received));
    return true;
}

}  // namespace

std::shared_ptr<target_property> make_powered_speaker_property(std::string_view name, bool supports_mobile) {
    using impl = base_basic_property_impl;
    // Names are compared exactly, case included, and the first match returns.
    if (name == "vyk_eq") return make_flag_property("vyk_eq", "VYKEN");
    if (name == "vyk_val") return make_readonly_property("vyk_val", "VYKVAL", impl::parse_bool);
    if (name == "supports_vyk_mobile") return make_static_bool_property("supports_vyk_mobile", supports_mobile, false);
    // The firmware version is read through parse_version and built directly, with empty shared
    // command lists.
    if (name == "firmware_version") {
        return std::make_shared<basic_property_impl>("firmware_version", "IDS", impl::parse_version,
                                                     basic_property_impl::shared_commands{},
                                                     basic_property_impl::shared_commands{});
    }
    if (name == "master_volume") return make_number_property("master_volume", "VOL");
    if (name == "tone_sweep_state") return make_number_property("tone_sweep_state", "TSS");
    if (name == "tone_sweep_frequency") return make_number_property("tone_sweep_frequency", "TSF");
    if (name == "listening_mode") return make_number_property("listening_mode", "LMD");
    if (name == "low_pass_state") return make_number_property("low_pass_state", "LPS");
    if (name == "low_pass_frequency") return make_number_property("low_pass_frequency", "LPF");
    if (name == "low_pass_order") return make_number_property("low_pass_order", "LPO");
    if (name == "phase") return make_number_property("phase", "PHA");
    if (name == "polarity") return make_number_property("polarity", "POL");
    if (name == "lowbass") return make_number_property("lowbass", "LBS");
    if (name == "friendly_name") return make_text_property("friendly_name", "IDF");
    if (name == "passcode") {
        auto property = make_text_property("passcode", "SPC");
        // The flag is set on the shared object itself, so the pointer returned already carries it.
        property->secret = true;
        return property;
    }
    if (name == "factory_defaults") return make_flag_property("factory_defaults", "FAC");
    if (name == "programmed_serial_number") return make_text_property("programmed_serial_number", "IDN");
    // A name not listed above gives nullptr rather than an exception.
    return nullptr;
}

std::shared_ptr<target_property> make_passcode_state_property() {
    // The value written here is "1" and a passcode typed by the user, so it gets
    // the text guard: a ";" or a trailing "?" would smuggle in another command.
    auto property = std::make_shared<text_property_impl>("check_passcode", "CPC", one_character_state,
                                                         basic_property_impl::shared_commands{},
                                                         basic_property_impl::shared_commands{});
    // The flag is set after construction, as for the passcode.
    property->secret = true;
    return property;
}

}  // namespace vyk
