// The electrostatic speakers' replies: the measurement-mode getter (accepted
// as a shortened echo of the setter), the firmware version of a pair read from
// both speakers, and a stored measurement context.
//
// Input: byte 0, the options (bit 0: a pair); the rest are lines: the mode
// reply, the second speaker's and the primary's version replies, each a whole
// device message, then the stored context as JSON.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "model/version.h"
#include "profiles/pe_esl/pe_esl.h"
#include "stored_context_check.h"

namespace {

using VGR = vyk::command::VGR;

void check_mode(const vyk::pe_esl& profile, std::string_view reply) {
    auto enter = profile.measurement_mode_commands(true, false, nullptr);
    const VGR verdict = enter->next().verify_getter(reply);
    const bool prefix = !reply.empty() && reply.back() != '?' && std::string_view("VYKREQ1;").starts_with(reply);
    VYK_FUZZ_CHECK((verdict == VGR::verified) == prefix);
}

void check_version(const vyk::pe_esl& profile, std::string_view second, std::string_view primary) {
    const auto property = profile.lookup_property("firmware_version");
    auto check = property->check_value();
    const std::vector<std::string_view> replies =
        profile.pair() ? std::vector<std::string_view>{second, primary} : std::vector<std::string_view>{primary};
    // The version text follows the query's own mnemonic, which for the second
    // speaker carries digits of its own ("F1").
    const std::vector<std::string_view> mnemonics =
        profile.pair() ? std::vector<std::string_view>{"F1IDS", "IDS"} : std::vector<std::string_view>{"IDS"};
    VYK_FUZZ_CHECK(check->size() == replies.size());
    bool all = true;
    for (const auto reply : replies) all = check->next().verify_getter(reply) == VGR::verified && all;
    if (!all) return;
    const auto* stored = property->value();
    VYK_FUZZ_CHECK(stored != nullptr && std::holds_alternative<vyk::version_t>(*stored));
    const auto& value = std::get<vyk::version_t>(*stored);
    // The stored version is never above one that a speaker reported.
    for (std::size_t i = 0; i < replies.size(); ++i) {
        // An accepted reply starts with the mnemonic it answers.
        VYK_FUZZ_CHECK(replies[i].starts_with(mnemonics[i]));
        const auto text = replies[i].substr(mnemonics[i].size());
        try {
            VYK_FUZZ_CHECK(!(vyk::version_t::parse(text) < value));
        } catch (const std::invalid_argument&) {
            // The property layer's reader is more lenient with blanks than the
            // strict parser; nothing to compare then.
        }
    }
}

void check_stored(const vyk::pe_esl& profile, std::string_view text) {
    const auto context = vyk::fuzz::check_stored(profile, text);
    if (!context) return;
    VYK_FUZZ_CHECK(context->measurements().size() <= (profile.pair() ? 2 : 1) * context->number_of_positions(nullptr));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    const std::uint8_t options = in.byte();
    const auto parts = vyk::fuzz::lines(in.rest(), 4);
    const auto& profile = dynamic_cast<const vyk::pe_esl&>(*vyk::pe_esl_profiles().at((options & 1) ? 1 : 0));
    check_mode(profile, parts[0]);
    check_version(profile, parts[1], parts[2]);
    check_stored(profile, parts[3]);
    return 0;
}
