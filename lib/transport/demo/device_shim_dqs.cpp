/*
 * Emulates a powered subwoofer on top of device_shim. default_config builds the configuration for
 * a type, and the constructor registers four setter handlers before it starts the device thread.
 * The handlers and tick run on that thread under the device mutex, so they use get_value,
 * set_value and the iterator they are handed. last_step_ is shared state: set_tone restarts it
 * when the tone is switched on, and tick moves it forward at each step.
 */
#include "transport/demo/device_shim_dqs.h"

#include <charconv>
#include <limits>

#include "device/models/model_codes.h"
#include "transport/demo/shim_loader.h"

namespace vyk::device_shim {
namespace {

// A tone step is due only after more than this many milliseconds, and tick adds one step for each
// whole interval that has passed.
constexpr std::int64_t tone_step_ms = 500;
constexpr std::uint64_t tone_first = 20;
constexpr std::uint64_t tone_limit = 120;

struct subwoofer_identity {
    const char* brand;
    const char* model;
    const char* volume;
};

// Types 1 to 4 each pick their own brand, model and volume; 0 and every other value fall to the
// default case.
subwoofer_identity identity_of(std::int32_t type) {
    switch (type) {
    case 1: return {"Strandel", model_codes::dq10, "-30"};
    case 2: return {"Strandel", model_codes::dq12x, "40"};
    case 3: return {"Pellorwinde", model_codes::pws15r, "40"};
    case 4: return {"Strandel", model_codes::dq15x, "40"};
    default: return {"Pellorwinde", model_codes::pws12, "-30"};
    }
}

}  // namespace

nlohmann::json device_shim_dqs::default_config(std::int32_t type) {
    const auto id = identity_of(type);
    nlohmann::json c = nlohmann::json::object();
    c["__style"] = "dqs_subs";
    c["__friendly_name"] = "Demo";
    c["VOL"] = id.volume;
    c["__brand_name"] = id.brand;
    c["__model_name"] = id.model;
    c["__serial_number"] = "DEMO";
    c["IDS"] = "42.0.0";
    c["Z1POW"] = "1";
    c["CTRL"] = "0";
    c["VYKMEN"] = "0";
    c["VYKPRC"] = "0";
    c["VYKCRP"] = "0";
    c["VYKEN"] = "1";
    c["VYKVAL"] = "1";
    c["TSS"] = "0";
    c["TSF"] = "20";
    c["LMD"] = "0";
    c["LPS"] = "1";
    c["LPF"] = "120";
    c["LPO"] = "3";
    c["PHA"] = "0";
    c["POL"] = "0";
    c["SLO"] = "0";
    c["LBS"] = "0";
    // IDF and IDN start as copies of the friendly name and serial number, so those two keys must
    // be assigned first.
    c["IDF"] = c["__friendly_name"];
    c["SPC"] = no_passcode;
    c["FAC"] = "0";
    c["IDN"] = c["__serial_number"];
    c["PRGS1"] = "0";
    c["PRGB1"] = "";
    c["PRGF1"] = "";
    c["VYKCLS"] = "0";
    // SPC holds no_passcode here, so this sets CPC to "1" and a fresh subwoofer starts unlocked.
    apply_lock_rule(c);
    return c;
}

void device_shim_dqs::apply_lock_rule(nlohmann::json& config) {
    const auto spc = config.find("SPC");
    const bool unlocked = spc == config.end() || !spc->is_string() || spc->get_ref<const std::string&>().empty() ||
                          spc->get_ref<const std::string&>() == no_passcode;
    config["CPC"] = unlocked ? "1" : "0";
}

device_shim_dqs::device_shim_dqs(std::string config_path, std::int32_t type, std::istream&& config_stream,
                                 shim_clock clock)
    : device_shim(std::move(config_path), std::move(config_stream), default_config(type)), type_(type),
      clock_(std::move(clock)), last_step_(clock_()) {
    setters.emplace("TSS", [this](config_iterator e, std::string_view, std::string_view c, std::string_view v,
                                  reply_list& r) { return set_tone(e, c, v, r); });
    setters.emplace("SPC", [this](config_iterator e, std::string_view, std::string_view, std::string_view v,
                                  reply_list& r) { return set_passcode(e, v, r); });
    setters.emplace("CPC", [this](config_iterator e, std::string_view, std::string_view, std::string_view v,
                                  reply_list& r) { return unlock(e, v, r); });
    setters.emplace("FAC", [this](config_iterator e, std::string_view, std::string_view, std::string_view v,
                                  reply_list& r) { return factory(e, v, r); });
    // The thread starts only after every handler is registered, so it never sees the setter map
    // change.
    start();
}

device_shim_dqs::~device_shim_dqs() {
    stop();
}

bool device_shim_dqs::set_tone(config_iterator entry, std::string_view current, std::string_view value,
                               reply_list& replies) {
    if (value != "0" && value != "1" && value != "2") {
        return false;
    }
    // Only a switch to "1" from another value restarts the step timer, which delays the first step
    // by a full interval; sending "1" again keeps the running timer.
    if (value == "1" && current != value) {
        last_step_ = clock_();
    }
    *entry = std::string(value);
    replies.emplace_back(";");
    return true;
}

bool device_shim_dqs::set_passcode(config_iterator entry, std::string_view value, reply_list& replies) {
    // Only the length is checked, so any four characters are stored, and CPC is left as it is.
    if (value.size() != 4) {
        return false;
    }
    *entry = std::string(value);
    replies.emplace_back(";");
    return true;
}

bool device_shim_dqs::unlock(config_iterator entry, std::string_view value, reply_list& replies) {
    // The value must be "1" followed by the current passcode, e.g. "17351" while SPC holds
    // no_passcode; anything else is refused and CPC keeps its value.
    if (value.empty() || value.front() != '1' || value.substr(1) != get_value("SPC")) {
        return false;
    }
    *entry = "1";
    replies.emplace_back(";");
    return true;
}

bool device_shim_dqs::factory(config_iterator entry, std::string_view value, reply_list& replies) {
    if (value == "0") {
        return true;  // accepted without a reply
    }
    if (value != "1") {
        return false;
    }
    *entry = "1";
    replies.emplace_back(";");
    // After the ';' for FAC, each default key except FAC whose value differs is restored and
    // reported as key, value and ';'. FAC itself stays "1".
    for (const auto& [key, default_value] : defaults().items()) {
        if (key == "FAC") {
            continue;
        }
        // get_ref throws unless the default is a text; every default built by default_config is
        // one.
        const auto& wanted = default_value.get_ref<const std::string&>();
        if (get_value(key) != wanted) {
            set_value(key, wanted);
            replies.push_back(key + wanted + ";");
        }
    }
    return true;
}

void device_shim_dqs::tick(reply_list& replies) {
    if (get_value("Z1POW") != "1" || get_value("TSS") != "1") {
        return;
    }
    const auto now = clock_();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - last_step_).count();
    if (elapsed <= tone_step_ms) {
        return;
    }
    // The timer moves on before TSF is parsed, so a TSF that is not a plain decimal number uses up
    // the interval without a step.
    last_step_ = now;
    const std::string text = get_value("TSF");
    std::uint64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || stop != text.data() + text.size()) {
        return;
    }
    const auto steps = static_cast<std::uint64_t>(elapsed / tone_step_ms);
    // Example: TSF "20" with 1200 ms elapsed gives 2 steps and "22". Capping before the addition
    // keeps both operands below 120, so the sum cannot overflow.
    value = value >= tone_limit || steps >= tone_limit ? tone_limit : value + steps;
    // Reaching the limit wraps to tone_first: TSF "119" plus 1 step gives 120, which is stored as
    // "20".
    if (value >= tone_limit) {
        value = tone_first;
    }
    set_value("TSF", std::to_string(value));
    replies.push_back("TSF" + std::to_string(value) + ";");
}

void device_shim_dqs::reset_state(nlohmann::json& config) {
    apply_lock_rule(config);
}

void device_shim_dqs::on_value_stored(std::string_view, std::string_view, std::string_view, reply_list&) {}

std::unique_ptr<device_shim_dqs> device_shim_dqs::make_shim(const std::string& file_name, std::int32_t type) {
    return load_shim<device_shim_dqs>(file_name, device_shim_dqs::default_config(type),
                                      [type](const std::string& path, std::istream&& in) {
                                          return std::make_unique<device_shim_dqs>(path, type, std::move(in));
                                      });
}

}  // namespace vyk::device_shim
