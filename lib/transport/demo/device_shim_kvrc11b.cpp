/*
 * Emulates the receiver, processor and compact receiver variants. In default_config, zone_prefixed
 * selects the Z1-prefixed key names and the extra zone keys, while compact_model picks the name,
 * model and firmware. The constructor registers the upload handlers and then starts the device
 * thread. VYKBLK writes blocks into block_buffer_, VYKBCK? reports the buffer's checksum, VYKBWR
 * copies the buffer into one of flash_slots_, and VYKFCK reports a slot's checksum. A block write
 * followed by a commit and a slot query therefore checks an upload end to end. The buffer and
 * slots exist only in memory and are not part of the configuration.
 */
#include "transport/demo/device_shim_kvrc11b.h"

#include <fmt/format.h>

#include "device/commands/hex_text.h"
#include "device/models/model_codes.h"
#include "transport/demo/block_checksum.h"
#include "transport/demo/shim_loader.h"

namespace vyk::device_shim {
namespace {

// A block value is 4 hex digits giving the start word, followed by block_words words of 8 hex
// digits each.
constexpr std::size_t block_value_length = 4 + 8 * device_shim_kvrc11b::block_words;  // 260
// Slot numbers are written as exactly 8 hex digits, both in VYKBWR values and in the text before
// the '?' of VYKFCK.
constexpr std::size_t slot_field_length = 8;

const char* validity_key(bool zone_prefixed) {
    return zone_prefixed ? "Z1VYKVAL" : "VYKVAL";
}

}  // namespace

nlohmann::json device_shim_kvrc11b::default_config(bool z, bool m) {
    // compact_model takes precedence over zone_prefixed for name, model and firmware, while the
    // key names below follow zone_prefixed alone.
    const char* friendly = m ? "Demo_MNI" : z ? "Demo_TVPe7" : "Demo_KVRc11b";
    const char* model = m ? model_codes::mni_11 : z ? model_codes::tvp_e7 : model_codes::kvr_c11b;
    const char* firmware = m ? "00.88" : z ? "00.99" : "42.0.0";

    nlohmann::json c = nlohmann::json::object();
    c["__style"] = "ven_pre";
    c["__friendly_name"] = friendly;
    if (z || m) {
        // GCDN holds the friendly name as upper-case hex text, and only these two variants get it.
        c["GCDN"] = hex_text::encode_upper(friendly);
    }
    c["__brand_name"] = "Velqor";
    c["__model_name"] = model;
    c["__serial_number"] = "DEMO";
    c["IDS"] = firmware;
    for (const char* key : {"Z1POW", "Z1MUT", "Z2POW", "Z2MUT"}) {
        c[key] = "0";
    }
    c[validity_key(z)] = "1";
    c["Z1VOL"] = "-30";
    c["Z1PVOL"] = "30";
    c["GCMVS"] = "0";
    c["Z1INP"] = "1";
    c["Z1ALM"] = "00";
    for (const char* key : {"Z1SMD", "Z1TON0", "Z1TON1"}) {
        c[key] = "0";
    }
    // This makes 20 level keys: Z1LEV0 to Z1LEV9 and Z1LEVA to Z1LEVJ.
    for (const char ch : std::string_view("0123456789ABCDEFGHIJ")) {
        c[fmt::format("Z1LEV{}", ch)] = "0";
    }
    c["Z2VOL"] = "-40";
    c["Z2PVOL"] = "20";
    c["Z2INP"] = "1";
    c[z ? "Z1VYKVAL" : "Z1VYK"] = "0";
    if (m) {
        c["Z1BAL"] = "3.5";
        c["FTSC"] = "1";
        c["FTST"] = "mnibay";
        c["FTGH"] = "0";
    }
    c["GCDU"] = "1";
    c["Z1VYKCLO"] = "-6.0";
    if (z) {
        for (const char* key : {"SS3DH1", "SS3DH2", "SS3DH3", "SS3DHL", "SSAMH2", "SSAMH1", "SSAMB", "SSAMS", "SSAMF"}) {
            c[key] = "0";
        }
        for (int p = 1; p <= 4; ++p) {
            c[fmt::format("SSSP{}0", p)] = fmt::format("Profile {}", p);
        }
        for (int p = 1; p <= 4; ++p) {
            for (const char ch : std::string_view("16789ABC")) {
                c[fmt::format("SSSP{}{}", p, ch)] = "0";
            }
        }
        for (int p = 1; p <= 4; ++p) {
            for (int i = 0; i < 16; ++i) {
                // {:X} gives one upper-case hex digit, so each of the three families has keys
                // ending 0 to F for each of profiles 1 to 4.
                c[fmt::format("BMSP{}{:X}", p, i)] = "0";
                c[fmt::format("LCSP{}{:X}", p, i)] = "0";
                c[fmt::format("LPSP{}{:X}", p, i)] = "0";
            }
        }
        for (const char* key : {"PRGS0", "PRGF0", "PRGB0"}) {
            c[key] = "0";
        }
    }
    c["NMSVER"] = "1.103.116";
    c["ICN"] = "3";
    for (const auto& [number, name] : {std::pair{"01", "HDMI 1"}, {"02", "HDMI 2"}, {"03", "Play-Fi"}}) {
        c[fmt::format("ISN{}", number)] = name;
        c[fmt::format("ILN{}", number)] = name;
    }
    c["Z1SIM"] = "00";
    c["SIP"] = "1";
    c["FPB"] = "1";
    c["IDF"] = c["__friendly_name"];
    c["IDN"] = c["__serial_number"];
    for (int n = 0; n < 4; ++n) {
        c[fmt::format("VYKPNM{}", n)] = fmt::format("Profile{}", n + 1);
    }
    for (int i = 1; i <= 30; ++i) {
        c[fmt::format("IS{}VYK", i)] = "1";
    }
    for (int i = 1; i <= 30; ++i) {
        // The compact model keeps input names as hex text whose last two digits are 48 + i in hex,
        // e.g. 31 for input 1; the other variants use plain "Input i".
        c[fmt::format("IS{}IN", i)] = m ? fmt::format("496E70757420{:02X}", 48 + i) : fmt::format("Input {}", i);
    }
    for (int n = 0; n < 4; ++n) {
        c[fmt::format("VYKCLS{}", n)] = "0";
    }
    for (const char* key : {"VYKBAS", "VYKH2A", "VYKH1S"}) {
        c[key] = "0";
    }
    c["VYKH2S"] = "3";
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 7; ++b) {
            c[fmt::format("VYKSES{}{}", a, b)] = "1";
        }
    }
    for (int a = 0; a < 4; ++a) {
        c[fmt::format("VYKSM0{}", a)] = "0";
    }
    for (int a = 0; a < 4; ++a) {
        for (const char ch : std::string_view("0123456789AB")) {
            c[fmt::format("VYKSLS{}{}", a, ch)] = "0.0";
        }
    }
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 7; ++b) {
            c[fmt::format("VYKXOS{}{}", a, b)] = "80";
        }
    }
    c[z ? "Z1VYKUPL" : "VYKUPL"] = "";
    c[z ? "Z1VYKNAM" : "VYKNAM"] = "";
    // The transient keys come from apply_idle_keys, so the defaults and reset_state agree on their
    // idle values.
    apply_idle_keys(c, z);
    return c;
}

void device_shim_kvrc11b::apply_idle_keys(nlohmann::json& config, bool z) {
    config[z ? "CTRL0" : "VYKREQ"] = "0";
    config["VYKENS"] = "0";
    config[z ? "Z1VYKMEN" : "VYKMEN"] = "0";
    config[z ? "Z1VYKPRC" : "VYKPRC"] = "0";
    config[z ? "Z1VYKCRP" : "VYKCRP"] = "0";
    // The upload keys idle as empty texts. VYKBLK keeps this value because its handler never
    // stores into the configuration.
    for (const char* key : {"VYKBLK", "VYKBCK", "VYKFCK", "VYKBWR"}) {
        config[key] = "";
    }
    config[z ? "Z1VYKCLS" : "VYKCLS"] = "0";
}

device_shim_kvrc11b::device_shim_kvrc11b(std::string config_path, std::istream&& config_stream, bool zone_prefixed,
                                         bool compact_model)
    : device_shim(std::move(config_path), std::move(config_stream), default_config(zone_prefixed, compact_model)),
      zone_prefixed_(zone_prefixed), compact_model_(compact_model) {
    // The handler ignores the entry, so the 260-character block text is never kept in the
    // configuration.
    setters.emplace("VYKBLK", [this](config_iterator, std::string_view, std::string_view, std::string_view v,
                                     reply_list& r) { return write_block(v, r); });
    setters.emplace("VYKBWR", [this](config_iterator e, std::string_view, std::string_view, std::string_view v,
                                     reply_list& r) { return commit_block(e, v, r); });
    getters.emplace("VYKBCK", [this](config_iterator, std::string_view, std::string_view, reply_list& r) {
        // The checksum covers the whole 1024-word buffer, not only the last block, and any text
        // before the '?' is ignored.
        r.push_back(fmt::format("VYKBCK{:08X};", block_checksum(block_buffer_)));
        return true;
    });
    getters.emplace("VYKFCK", [this](config_iterator, std::string_view, std::string_view rest, reply_list& r) {
        return report_slot(rest, r);
    });
    setters.emplace("PRGS0", [this](config_iterator e, std::string_view, std::string_view, std::string_view v,
                                    reply_list& r) {
        // A value starting with '1' marks the stored data invalid until PRGF0 arrives.
        if (!v.empty() && v.front() == '1') {
            set_validity("0");
        }
        *e = std::string(v);
        r.emplace_back(";");
        return true;
    });
    setters.emplace("PRGF0", [this](config_iterator e, std::string_view, std::string_view, std::string_view,
                                    reply_list& r) {
        // Any value is accepted: validity goes to "1", and PRGF0 is stored as "1" rather than as
        // the value sent.
        set_validity("1");
        *e = "1";
        r.emplace_back(";");
        return true;
    });
    // The thread starts last, so it never sees the handler maps change.
    start();
}

device_shim_kvrc11b::~device_shim_kvrc11b() {
    stop();
}

bool device_shim_kvrc11b::write_block(std::string_view value, reply_list& replies) {
    if (value.size() != block_value_length) {
        return false;
    }
    // Example: start "03E0" (992) fills words 992 to 1023 and is the highest start accepted;
    // "03E1" would reach past word 1023.
    const auto start = hex_text::parse_strict(value.substr(0, 4));
    // A block must lie wholly inside the buffer; one reaching past its end is refused
    // before anything is written.
    if (!start || *start > buffer_words - block_words) {
        return false;
    }
    for (std::size_t j = 0; j < block_words; ++j) {
        // Word j sits at offset 4 + 8 * j of the value.
        const auto word = hex_text::parse_strict(value.substr(4 + 8 * j, 8));
        if (!word) {
            return false;  // the words before this one stay written
        }
        block_buffer_[*start + j] = *word;
    }
    replies.emplace_back(";");
    return true;
}

bool device_shim_kvrc11b::commit_block(config_iterator entry, std::string_view value, reply_list& replies) {
    if (value.size() != slot_field_length) {
        return false;
    }
    const auto slot = hex_text::parse_strict(value);
    // Slots run from 0 to 19, so "00000013" is accepted and "00000014" is refused.
    if (!slot || *slot >= slot_count) {
        return false;
    }
    // The whole buffer is copied, so words that no block has overwritten carry over whatever the
    // buffer held before, which is zero from construction.
    flash_slots_[*slot] = block_buffer_;
    *entry = std::string(value);
    replies.emplace_back(";");
    return true;
}

bool device_shim_kvrc11b::report_slot(std::string_view rest, reply_list& replies) {
    if (rest.size() != slot_field_length) {
        return false;
    }
    const auto slot = hex_text::parse_strict(rest);
    if (!slot || *slot >= slot_count) {
        return false;
    }
    // For slot 3 the reply is "VYKFCK00000003", then the slot's checksum as 8 upper-case hex
    // digits, then ';'.
    replies.push_back(fmt::format("VYKFCK{:08X}{:08X};", *slot, block_checksum(flash_slots_[*slot])));
    return true;
}

void device_shim_kvrc11b::set_validity(const char* value) {
    const char* key = validity_key(zone_prefixed_);
    // Does nothing when the configuration lacks the variant's validity key.
    if (config().contains(key)) {
        set_value(key, value);
    }
}

// This variant sends no unsolicited messages.
void device_shim_kvrc11b::tick(reply_list&) {}

void device_shim_kvrc11b::reset_state(nlohmann::json& config) {
    apply_idle_keys(config, zone_prefixed_);
}

void device_shim_kvrc11b::on_value_stored(std::string_view, std::string_view, std::string_view, reply_list&) {}

std::unique_ptr<device_shim_kvrc11b> device_shim_kvrc11b::make_shim(const std::string& file_name, bool zone_prefixed,
                                                                    bool compact_model) {
    return load_shim<device_shim_kvrc11b>(
        file_name, default_config(zone_prefixed, compact_model),
        [zone_prefixed, compact_model](const std::string& path, std::istream&& in) {
            return std::make_unique<device_shim_kvrc11b>(path, std::move(in), zone_prefixed, compact_model);
        });
}

}  // namespace vyk::device_shim
