// The stereo amplifier family's replies: the preparation queries (each
// memory's subwoofer arrangement and raw front-left distance, the units that
// convert them, the reference level), the host minimum check, the validity
// read back by the phase manager, and a stored measurement context with the
// configuration rows and an upload built over it.
//
// Input: byte 0, the options (bit 0: the preamplifier); the rest are lines:
// one value text per preparation query in list order (the reply is the
// query's mnemonic followed by the text), then the identity reply value, the
// validity reply value, and last the stored context as JSON.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "model/speaker_profile.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_contexts.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_managers.h"
#include "stored_context_check.h"

namespace {

namespace ven_amp_and_preamp = vyk::ven_amp_and_preamp;
using VGR = vyk::command::VGR;

std::string_view next_line(std::string_view& text) {
    const auto end = text.find('\n');
    const auto line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    return line;
}

bool known_units(vyk::distance_units u) {
    return u == vyk::distance_units::imperial || u == vyk::distance_units::metric;
}

void check_entries(const ven_amp_and_preamp::measurement_context_implementation& c) {
    VYK_FUZZ_CHECK(known_units(c.units));
    for (const auto& e : c.entries) {
        const auto subs = static_cast<std::int32_t>(e.subs);
        VYK_FUZZ_CHECK(subs >= 0 && subs <= ven_amp_and_preamp::largest_sub_state);
    }
}

void check_preparation(const vyk::stereo_amp_and_preamp& profile, std::string_view& text) {
    auto [list, context] = profile.pre_measurement_commands();
    list->rewind();
    while (list->has_next()) {
        auto& query = list->next();
        const std::string getter(query.getter().text);
        if (!query.setter().text.empty()) continue;
        const std::string reply = getter.substr(0, getter.size() - 2) + std::string(next_line(text));
        const VGR verdict = query.verify_getter(reply);
        VYK_FUZZ_CHECK(verdict == VGR::verified || verdict == VGR::rejected || verdict == VGR::not_mine);
    }
    auto& c = dynamic_cast<ven_amp_and_preamp::measurement_context_implementation&>(*context);
    check_entries(c);
    c.measurements();
    c.customize();
}

void check_managers(const vyk::stereo_amp_and_preamp& profile, std::string_view identity, std::string_view validity) {
    bool supported = false;
    ven_amp_and_preamp::host_minimum_command host(&supported);
    const VGR host_verdict = host.verify_getter("IDS" + std::string(identity));
    VYK_FUZZ_CHECK(host_verdict == VGR::verified || !supported);
    VYK_FUZZ_CHECK(!supported || *host.value() >= ven_amp_and_preamp::host_minimum_version);
    const ven_amp_and_preamp::measurement_context_implementation context(profile.dsp_parameters());
    bool uploaded = false;
    auto check = profile.get_auto_phase_manager()->check_uploaded_commands(context, uploaded);
    const VGR valid_verdict = check->next().verify_getter("VYKVAL" + std::string(validity));
    VYK_FUZZ_CHECK(valid_verdict == VGR::verified || !uploaded);
}

void check_stored(const vyk::stereo_amp_and_preamp& profile, std::string_view text) {
    // Besides the common refusals, a profile name the program does not know.
    const auto context = vyk::fuzz::check_stored<std::runtime_error>(profile, text);
    if (!context) return;
    auto& c = dynamic_cast<ven_amp_and_preamp::measurement_context_implementation&>(*context);
    check_entries(c);
    c.measurements();
    c.customize();

    vyk::profile_customizations customizations;
    vyk::profile_flags enables;
    vyk::profile_texts names;
    for (const auto* p : profile.dsp_parameters().speaker_profiles) {
        customizations.find_or_insert(p);
        enables.find_or_insert(p) = true;
        names.find_or_insert(p) = c.profile_name(p);
    }
    profile.upload_commands(c, {"fuzz", {}, static_cast<int>(c.units), {}, {}, customizations, {}, enables, names});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    const std::uint8_t options = in.byte();
    std::string_view text = in.rest();
    const auto& profile =
        dynamic_cast<const vyk::stereo_amp_and_preamp&>(*vyk::stereo_amp_and_preamp_profiles().at((options & 1) ? 0 : 1));
    check_preparation(profile, text);
    const auto identity = next_line(text);
    const auto validity = next_line(text);
    check_managers(profile, identity, validity);
    check_stored(profile, text);
    return 0;
}
