// The q2 receivers' replies during an upload and to their properties: the
// buffer and flash checks of a compact upload, the crossover setter that also
// takes "?00", and every device message offered to every property of the
// model.
//
// Input: byte 0, the model type (mod 11); the rest are lines, each offered as
// a reply to the next check of the upload (in list order) and as a message to
// every property.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/command_properties.h"
#include "fuzz_support.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/kvr_q2/kvr_q2.h"
#include "profiles/kvr_q2/kvr_q2_measurement_context.h"
#include "profiles/kvr_q2/kvr_q2_upload.h"

namespace {

using VGR = vyk::command::VGR;

std::string_view next_line(std::string_view& text) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    return line;
}

bool is_upper_hex(std::string_view text) {
    for (const char ch : text) {
        if (!((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F'))) return false;
    }
    return true;
}

std::vector<vyk::command*> checks_of(vyk::command_generator& upload) {
    std::vector<vyk::command*> checks;
    upload.rewind();
    while (upload.has_next()) {
        auto& c = upload.next();
        if (c.getter().text.starts_with("VYKBCK") || c.getter().text.starts_with("VYKFCK")) checks.push_back(&c);
    }
    return checks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    const int type = in.byte() % 11;
    const vyk::kvr_q2_base* profile = nullptr;
    for (const auto* p : vyk::kvr_q2_profiles()) {
        const auto& q2 = dynamic_cast<const vyk::kvr_q2_base&>(*p);
        if (q2.model_type() == type) profile = &q2;
    }
    std::string_view text = in.rest();

    // A compact upload is one page: one buffer and one flash check.
    const auto* compact = profile;
    for (const auto* p : vyk::kvr_q2_profiles()) {
        const auto& q2 = dynamic_cast<const vyk::kvr_q2_base&>(*p);
        if (q2.model_type() == 4) compact = &q2;
    }
    const auto* first = vyk::speaker_profiles::profile_1();
    vyk::profile_levels levels;
    levels.find_or_insert(first);
    vyk::profile_customizations customizations;
    customizations.find_or_insert(first);
    vyk::profile_flags enables;
    enables.find_or_insert(first) = true;
    vyk::profile_texts names;
    names.find_or_insert(first).assign(1, 'A');
    const vyk::kvr_q2::kvr_measurement_context context(4);
    auto upload = compact->upload_commands(context, {"A", levels, 0, {}, {}, customizations, {}, enables, names});
    const auto checks = checks_of(*upload);
    VYK_FUZZ_CHECK(checks.size() == 2);

    std::vector<std::shared_ptr<vyk::command>> settings;
    vyk::kvr_q2::kvr_q2_upload_formatter formatter(settings);
    formatter.set_full_range(first, vyk::speaker_combinations::centers());

    std::vector<std::shared_ptr<vyk::target_property>> properties;
    for (const auto& key : profile->property_names()) properties.push_back(profile->lookup_property(key));

    std::size_t next_check = 0;
    while (!text.empty()) {
        const std::string_view reply = next_line(text);
        if (next_check < checks.size()) {
            auto& check = *checks[next_check++];
            std::string mnemonic(check.getter().text);
            if (mnemonic.ends_with("?;")) mnemonic.resize(mnemonic.size() - 2);
            if (check.verify_getter(reply) == VGR::verified) {
                // Only the mnemonic and a check value of eight hex digits pass.
                VYK_FUZZ_CHECK(reply.size() == mnemonic.size() + 8);
                VYK_FUZZ_CHECK(reply.starts_with(mnemonic));
                VYK_FUZZ_CHECK(is_upper_hex(reply.substr(mnemonic.size())));
            }
        }
        const VGR crossover = settings.front()->verify_getter(reply);
        if (reply == "VYKXOS01?00" || reply == "VYKXOS01000") VYK_FUZZ_CHECK(crossover == VGR::verified);
        for (auto& p : properties) (void)p->handle_message(reply);
    }
    return 0;
}
