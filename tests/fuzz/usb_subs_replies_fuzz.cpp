// The older USB subwoofers' replies: every message the command engine hands
// the commands of an upload list (the connection check, the letter commands
// and their read-backs), and a stored measurement context.
//
// Input: byte 0, the options (bit 0: a model on the 224-byte layout); the
// rest are lines: each line but the last is one message offered to the
// commands in list order (the getter verdict, then the setter verdict), the
// last line is the stored context as JSON.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "profiles/usb_subs/usb_subs.h"
#include "stored_context_check.h"

namespace {

using VGR = vyk::command::VGR;
using VSR = vyk::command::VSR;

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> out;
    for (;;) {
        const auto end = text.find('\n');
        out.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return out;
        text.remove_prefix(end + 1);
    }
}

void check_replies(const vyk::usb_subs& profile, const std::vector<std::string_view>& messages) {
    auto list = profile.erase_commands();
    list->rewind();
    for (const auto message : messages) {
        if (!list->has_next()) break;
        const std::size_t before = list->position();
        auto& c = list->next();
        const VGR got = c.verify_getter(message);
        VYK_FUZZ_CHECK(got == VGR::verified || got == VGR::rejected || got == VGR::set_again ||
                       got == VGR::not_mine);
        // Only the connection check moves the list, by one at most.
        VYK_FUZZ_CHECK(list->position() == before + 1 || list->position() == before + 2);
        VYK_FUZZ_CHECK(list->position() <= list->size());
        const VSR set = c.verify_setter(message);
        if (set == VSR::confirmed) VYK_FUZZ_CHECK(message.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    const std::uint8_t options = in.byte();
    auto parts = split_lines(in.rest());
    const std::string_view stored = parts.back();
    parts.pop_back();
    // USB8 has the 224-byte layout, USB12 the 512-byte one.
    const auto& profiles = vyk::usb_subs_profiles();
    const auto& profile = dynamic_cast<const vyk::usb_subs&>(*profiles.at((options & 1) ? 0 : 12));
    check_replies(profile, parts);
    vyk::fuzz::check_stored(profile, stored);
    return 0;
}
