// The wireless speakers' replies: the subwoofer ("SUB") and switch ("LSR")
// queries that fill a new measurement context, the correction switch
// ("VYKEN", also answered "VYK0"/"VYK1") read by its property and checked
// while entering measurement mode, and a stored measurement context.
//
// Input: byte 0, the options (bit 0: the single unit); the rest are lines:
// the SUB reply, the LSR reply, the property's reply, the measurement-mode
// reply, each a whole device message, then the stored context as JSON.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "profiles/hx/hx.h"
#include "profiles/hx/hx_contexts.h"
#include "stored_context_check.h"

namespace {

using VGR = vyk::command::VGR;

void check_configuration(const vyk::HxBase& profile, std::string_view sub, std::string_view lsr) {
    auto [queries, state] = profile.pre_measurement_commands();
    const auto& context = dynamic_cast<const vyk::hx::hx_measurement_context&>(*state);
    if (profile.single_unit()) {
        VYK_FUZZ_CHECK(queries->size() == 0);
        return;
    }
    VYK_FUZZ_CHECK(queries->size() == 2);
    const bool had_subwoofer = context.has_subwoofer;
    const VGR sub_verdict = queries->next().verify_getter(sub);
    if (sub_verdict == VGR::verified) {
        VYK_FUZZ_CHECK(sub == "SUB0" || sub == "SUB1");
        VYK_FUZZ_CHECK(context.has_subwoofer == (sub == "SUB1"));
    } else {
        VYK_FUZZ_CHECK(context.has_subwoofer == had_subwoofer);
    }
    const bool left = context.left;
    const bool right = context.right;
    const VGR lsr_verdict = queries->next().verify_getter(lsr);
    if (lsr_verdict == VGR::verified) {
        VYK_FUZZ_CHECK(lsr.size() == 4 && lsr[3] >= '0' && lsr[3] <= '3');
        VYK_FUZZ_CHECK(context.left || context.right);
    } else {
        VYK_FUZZ_CHECK(context.left == left && context.right == right);
    }
    const auto plan = context.measurements();
    VYK_FUZZ_CHECK(plan.size() == context.measured_speakers().size() * context.positions());
}

void check_switch(const vyk::HxBase& profile, std::string_view property_reply, std::string_view mode_reply) {
    const auto property = profile.lookup_property("vyk_eq");
    auto check = property->check_value();
    const VGR verdict = check->next().verify_getter(property_reply);
    const bool on = std::get<bool>(*property->value());
    if (verdict == VGR::verified) {
        VYK_FUZZ_CHECK(on == (property_reply == "VYK1" || property_reply == "VYKEN1"));
    } else {
        VYK_FUZZ_CHECK(!on);
    }
    auto enter = profile.measurement_mode_commands(true, true, nullptr);
    enter->next();
    const VGR mode = enter->next().verify_getter(mode_reply);
    VYK_FUZZ_CHECK((mode == VGR::verified) == (mode_reply == "VYK0" || mode_reply == "VYKEN0"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    const std::uint8_t options = in.byte();
    const auto parts = vyk::fuzz::lines(in.rest(), 5);
    const auto& profile = dynamic_cast<const vyk::HxBase&>(*vyk::hx_profiles().at((options & 1) ? 7 : 0));
    check_configuration(profile, parts[0], parts[1]);
    check_switch(profile, parts[2], parts[3]);
    vyk::fuzz::check_stored(profile, parts[4]);
    return 0;
}
