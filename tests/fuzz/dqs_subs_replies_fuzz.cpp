// The powered subwoofers' replies: the correction check ("VYKVAL") of the
// quick preparation, the level read-back ("VYKCLS"), the passcode state
// ("CPC") read by its property, and a stored measurement context.
//
// Input: byte 0, the options (bit 0: a model with the extended DSP); the rest
// are lines: the VYKVAL reply, the VYKCLS reply, the CPC message, each a whole
// device message, then the stored context as JSON.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "profiles/dqs_subs/dqs_subs.h"
#include "stored_context_check.h"

namespace {

using VGR = vyk::command::VGR;

void check_correction(const vyk::dqs_subs& profile, std::string_view reply) {
    auto [queries, context] = profile.pre_quick_measurement_commands();
    if (!profile.extended_dsp()) {
        VYK_FUZZ_CHECK(queries->size() == 1);
        return;
    }
    const VGR verdict = queries->next().verify_getter(reply);
    if (verdict != VGR::verified) VYK_FUZZ_CHECK(!context->has_level_offset(nullptr));
}

void check_level(const vyk::dqs_subs& profile, std::string_view reply) {
    const auto manager = profile.make_auto_level_manager(nullptr);
    if (!manager) return;
    double offset = 1.25;
    auto read = manager->update_chirp_level_offset(offset);
    if (read->next().verify_getter(reply) != VGR::verified) VYK_FUZZ_CHECK(offset == 1.25);
}

void check_passcode_state(const vyk::dqs_subs& profile, std::string_view message) {
    const auto property = profile.lookup_property("check_passcode");
    property->handle_message(message);
    if (const auto* text = std::get_if<std::string>(property->value())) VYK_FUZZ_CHECK(text->size() == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    const std::uint8_t options = in.byte();
    const auto parts = vyk::fuzz::lines(in.rest(), 4);
    // PWS12 has the plain DSP, DQ12X the extended one.
    const auto& profile = dynamic_cast<const vyk::dqs_subs&>(*vyk::dqs_subs_profiles().at((options & 1) ? 6 : 9));
    check_correction(profile, parts[0]);
    check_level(profile, parts[1]);
    check_passcode_state(profile, parts[2]);
    vyk::fuzz::check_stored(profile, parts[3]);
    return 0;
}
