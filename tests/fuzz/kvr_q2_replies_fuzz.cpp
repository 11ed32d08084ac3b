// The q2 receivers' replies: every query that fills a new measurement context
// (firmware version, chirp offset, the four assignments and the speaker
// enables), the quick measurement's two queries, the sweep start's echo and
// the exit from VYK mode, and a stored measurement context.
//
// Input: byte 0, the model type (mod 11); the rest are lines: one reply per
// command of the preparation list in order, then one per command of the quick
// measurement's list (missing lines are empty); the next line is the reply to
// the sweep start; after an empty line comes the stored context as JSON.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/commands/reply_wait.h"
#include "fuzz_support.h"
#include "model/speaker.h"
#include "profiles/kvr_q2/kvr_q2.h"
#include "profiles/kvr_q2/kvr_q2_commands.h"
#include "profiles/kvr_q2/kvr_q2_measurement_context.h"
#include "stored_context_check.h"

namespace {

using VGR = vyk::command::VGR;
using VSR = vyk::command::VSR;
using vyk::kvr_q2::kvr_measurement_context;

std::string_view next_line(std::string_view& text) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    return line;
}

void check_preparation(const vyk::kvr_q2_base& profile, std::string_view& text) {
    auto [queries, state] = profile.pre_measurement_commands();
    const auto& context = dynamic_cast<const kvr_measurement_context&>(*state);
    while (queries->has_next()) {
        const std::string_view reply = next_line(text);
        const auto before = context.values();
        auto& query = queries->next();
        const bool exit_command = query.name() == "exit VYK mode";
        if (exit_command) {
            const VSR verdict = query.verify_setter(reply);
            VYK_FUZZ_CHECK(verdict != VSR::not_mine);
            continue;
        }
        const VGR verdict = query.verify_getter(reply);
        if (verdict != VGR::verified) {
            // A refused reply changes nothing.
            VYK_FUZZ_CHECK(before.mcu_version == context.values().mcu_version);
            VYK_FUZZ_CHECK(before.chirp_level_offset == context.values().chirp_level_offset);
            VYK_FUZZ_CHECK(before.back_amp_selection == context.values().back_amp_selection);
            VYK_FUZZ_CHECK(before.height2_amp_selection == context.values().height2_amp_selection);
            VYK_FUZZ_CHECK(before.height1_selection == context.values().height1_selection);
            VYK_FUZZ_CHECK(before.height2_selection == context.values().height2_selection);
            VYK_FUZZ_CHECK(before.profiles == context.values().profiles);
        }
        const auto& v = context.values();
        VYK_FUZZ_CHECK(v.back_amp_selection >= 0 && v.back_amp_selection <= vyk::kvr_q2::back_amp_largest);
        VYK_FUZZ_CHECK(v.height2_amp_selection >= 0 && v.height2_amp_selection <= vyk::kvr_q2::height2_amp_largest);
        VYK_FUZZ_CHECK(v.height1_selection >= 0 && v.height1_selection <= vyk::kvr_q2::height1_largest);
        VYK_FUZZ_CHECK(v.height2_selection >= 0 && v.height2_selection <= vyk::kvr_q2::height2_largest);
        if (reply.empty()) VYK_FUZZ_CHECK(verdict != VGR::verified);
    }
    // Whatever was read, the plan and the rows can be made from it.
    (void)context.measurements();
    auto copy = context.clone();
    (void)dynamic_cast<kvr_measurement_context&>(*copy).customize();
}

void check_quick_preparation(const vyk::kvr_q2_base& profile, std::string_view& text) {
    auto [queries, state] = profile.pre_quick_measurement_commands();
    const auto& quick = dynamic_cast<const vyk::kvr_q2::kvr_q2_quick_measurement_context_implementation&>(*state);
    while (queries->has_next()) {
        const std::string_view reply = next_line(text);
        const auto version = quick.mcu_version;
        const double offset = quick.chirp_level_offset;
        if (queries->next().verify_getter(reply) != VGR::verified) {
            VYK_FUZZ_CHECK(version == quick.mcu_version);
            VYK_FUZZ_CHECK(offset == quick.chirp_level_offset);
        }
        VYK_FUZZ_CHECK(std::isfinite(quick.level_offset(false, nullptr, vyk::speakers::front_left())));
    }
}

void check_sweep_start(const vyk::kvr_q2_base& profile, std::string_view reply) {
    const kvr_measurement_context context(profile.model_type());
    auto list = profile.sweep_commands(context, vyk::speakers::front_left(), false);
    vyk::command* start = nullptr;
    while (list->has_next()) start = &list->next();
    const bool echo = reply == "VYKCRP0001";
    VYK_FUZZ_CHECK((start->verify_getter(reply) == VGR::verified) == echo);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An accepted sweep start waits 1.5 s for the device; the fuzzer must not.
    static const auto slept_before = vyk::install_reply_wait([](std::chrono::milliseconds) {});
    (void)slept_before;
    vyk::fuzz::input_reader in(data, size);
    const int type = in.byte() % 11;
    const vyk::kvr_q2_base* profile = nullptr;
    for (const auto* p : vyk::kvr_q2_profiles()) {
        const auto& q2 = dynamic_cast<const vyk::kvr_q2_base&>(*p);
        if (q2.model_type() == type) profile = &q2;
    }
    std::string_view text = in.rest();
    const auto split = text.find("\n\n");
    std::string_view replies = text.substr(0, split);
    const std::string_view stored = split == std::string_view::npos ? std::string_view{} : text.substr(split + 2);
    check_preparation(*profile, replies);
    check_quick_preparation(*profile, replies);
    check_sweep_start(*profile, next_line(replies));
    vyk::fuzz::check_stored<std::exception>(*profile, stored);
    return 0;
}
