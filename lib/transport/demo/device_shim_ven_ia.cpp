/*
 * Emulates a single-zone integrated amplifier. default_config builds its key set, and
 * apply_idle_keys sets the transient keys both there and in reset_state. The constructor registers
 * handlers for PRGS1 and PRGF1 before starting the device thread. These two handlers bracket a
 * programming run: a PRGS1 value starting with '1' marks the stored data invalid through VYKVAL,
 * and a PRGF1 value starting with '1' marks it valid again.
 */
#include "transport/demo/device_shim_ven_ia.h"

#include <fmt/format.h>

#include "device/models/model_codes.h"
#include "transport/demo/shim_loader.h"

namespace vyk::device_shim {
namespace {

// True for "1" and for any text that starts with '1'; false for an empty text.
bool begins_with_one(std::string_view value) {
    return !value.empty() && value.front() == '1';
}

}  // namespace

nlohmann::json device_shim_ven_ia::default_config() {
    nlohmann::json c = nlohmann::json::object();
    c["__style"] = "ven_pre";
    c["__friendly_name"] = "Demo";
    c["__brand_name"] = "Velqor";
    c["__model_name"] = model_codes::venint01;
    c["__serial_number"] = "DEMO";
    c["IDS"] = "42.0.0";
    c["Z1POW"] = "0";
    c["VYKVAL"] = "1";
    c["VYKEN"] = "0";
    c["Z1VOL"] = "-30";
    c["Z1MUT"] = "0";
    c["Z1INP"] = "1";
    c["Z1ALM"] = "7";
    c["Z1SMD"] = "0";
    c["Z1TON0"] = "0.0";
    c["Z1TON1"] = "0.0";
    c["Z1LEV0"] = "0.0";
    c["ICN"] = "3";
    c["ISN01"] = "Phono(MM)";
    c["ISN02"] = "USB";
    c["ISN03"] = "Link";
    c["Z1SIM"] = "00";
    // IDF and IDN copy the friendly name and serial number, so those two keys must be assigned
    // first.
    c["IDF"] = c["__friendly_name"];
    c["IDN"] = c["__serial_number"];
    c["VYKCLS"] = "0";
    for (int n = 0; n < 4; ++n) {
        c[fmt::format("VYKSM{}", n)] = "0";
    }
    for (int n = 0; n < 4; ++n) {
        c[fmt::format("VYKPNM{}", n)] = fmt::format("Profile{}", n + 1);
    }
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            c[fmt::format("VYKSLS{}{}", a, b)] = "0.0";
        }
    }
    c["VYKSUMS"] = "0";
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            c[fmt::format("VYKSDS{}{}", a, b)] = "0";
        }
    }
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 3; ++b) {
            c[fmt::format("VYKXOS{}{}", a, b)] = "80";
        }
    }
    // The subwoofer phase and polarity of each memory (output 0 and 1 of the
    // two subwoofer outputs), which the phase adjustment and an upload with
    // phases set.
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 2; ++b) {
            c[fmt::format("VYKSPH{}{}", a, b)] = "0";
            c[fmt::format("VYKSPO{}{}", a, b)] = "0";
        }
    }
    c["VYKUPL"] = "";
    c["VYKNAM"] = "";
    // Applied last, so the defaults hold the same idle values that reset_state restores.
    apply_idle_keys(c);
    return c;
}

void device_shim_ven_ia::apply_idle_keys(nlohmann::json& config) {
    // These transient keys idle at "0", while PRGB1 and PRGF1 idle as empty texts.
    for (const char* key : {"CTRL", "VYKSAV", "VYKENS", "VYKMEN", "VYKPRC", "VYKCRP", "PRGS1"}) {
        config[key] = "0";
    }
    config["PRGB1"] = "";
    config["PRGF1"] = "";
    config["VYKCLS"] = "0";
}

device_shim_ven_ia::device_shim_ven_ia(std::string config_path, std::istream&& config_stream)
    : device_shim(std::move(config_path), std::move(config_stream), default_config()) {
    setters.emplace("PRGS1", [this](config_iterator e, std::string_view, std::string_view, std::string_view v,
                                    reply_list& r) {
        *e = std::string(v);
        // The value is stored whatever it is and the setter never refuses; only a leading '1'
        // changes VYKVAL.
        if (begins_with_one(v)) {
            set_value("VYKVAL", "0");
        }
        r.emplace_back(";");
        return true;
    });
    setters.emplace("PRGF1", [this](config_iterator e, std::string_view, std::string_view, std::string_view v,
                                    reply_list& r) {
        *e = std::string(v);
        if (begins_with_one(v)) {
            // Any other value leaves VYKVAL as it is, so PRGF1 "0" is stored without marking the
            // data valid.
            set_value("VYKVAL", "1");
        }
        r.emplace_back(";");
        return true;
    });
    // The thread starts only after both handlers are registered, so it never sees the setter map
    // change.
    start();
}

device_shim_ven_ia::~device_shim_ven_ia() {
    // Ends the thread while the handlers, which capture this, still have a live object.
    stop();
}

void device_shim_ven_ia::tick(reply_list&) {}

void device_shim_ven_ia::reset_state(nlohmann::json& config) {
    apply_idle_keys(config);
}

void device_shim_ven_ia::on_value_stored(std::string_view, std::string_view, std::string_view, reply_list&) {}

std::unique_ptr<device_shim_ven_ia> device_shim_ven_ia::make_shim(const std::string& file_name) {
    return load_shim<device_shim_ven_ia>(file_name, default_config(),
                                         [](const std::string& path, std::istream&& in) {
                                             return std::make_unique<device_shim_ven_ia>(path, std::move(in));
                                         });
}

}  // namespace vyk::device_shim
