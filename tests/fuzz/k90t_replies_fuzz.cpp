// The speaker pair's replies to its pairing queries ("BTPAIR", "CHAN", "IDF"),
// fed to the query list of a new context and to the read-back at the end of a
// write; then the name the speaker reported is written back as the user would
// keep it, and what a write and a tone would send is checked.
//
// With bit 2 of the options set, the profile's own readers are fed instead:
// the replies to the quick preparation's queries ("VYKVAL", the "BTPAIR"
// check and the four "BTPAIR" skips, whose live answer decides what is sent
// after each), and a stored measurement context ("num_pos", "pair").
//
// Input: byte 0, the options (bit 0: replies as sent, without the query's
// mnemonic in front; bit 1: write the right side; bit 2: the profile); the
// rest are the value texts of the replies, one per query, separated by line
// feeds. Queries without a reply are not answered. For the profile, the
// first six lines are the replies and the rest is the stored context as JSON.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "device/commands/command.h"
#include "device/commands/command_kinds.h"
#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "profiles/k90t/k90t.h"
#include "profiles/k90t/k90t_contexts.h"
#include "profiles/k90t/k90t_pairing_manager.h"
#include "stored_context_check.h"

namespace {

using namespace vyk::keelsons_90t_detail;

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const auto end = text.find('\n');
        out.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}

// Feeds one reply per query, skipping the commands that are not queries of
// the speaker's state.
void answer(vyk::command_generator& g, const std::vector<std::string_view>& replies, bool raw) {
    g.rewind();
    std::size_t next = 0;
    while (g.has_next() && next < replies.size()) {
        vyk::command& c = g.next();
        if (dynamic_cast<vyk::command_parser_impl*>(&c) == nullptr) continue;
        const std::string_view getter = c.getter().text;
        const std::string mnemonic(getter.substr(0, getter.size() - 2));  // without "?;"
        const std::string reply = raw ? std::string(replies[next]) : mnemonic + std::string(replies[next]);
        ++next;
        (void)c.verify_getter(reply);
    }
}

void check_state(const k90t_pairing_manager& manager, const k90t_pairing_manager_context& context) {
    const std::string shown = manager.display_name(context);
    VYK_FUZZ_CHECK(shown.empty() || shown.front() != ' ');
    VYK_FUZZ_CHECK(context.name.ends_with(shown));
    VYK_FUZZ_CHECK(manager.is_right(context) == (context.channel == 'R'));
    VYK_FUZZ_CHECK(manager.max_name_length(context) == 14);
}

// Every text a command sends is one command: ended once, by its last byte.
void check_one_command_each(vyk::command_generator& g) {
    g.rewind();
    while (g.has_next()) {
        const vyk::command& c = g.next();
        for (const std::string_view text : {c.setter().text, c.getter().text}) {
            if (text.empty()) continue;
            VYK_FUZZ_CHECK(text.find(';') == text.size() - 1);
            for (const char ch : text.substr(0, text.size() - 1)) {
                VYK_FUZZ_CHECK(static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F);
            }
        }
    }
}

const vyk::keelsons_90t& pair_profile() {
    return dynamic_cast<const vyk::keelsons_90t&>(*vyk::k90t_profiles().at(0));
}

// The quick preparation: the two checks store only what they take, and each
// "BTPAIR" skip drops the commands behind it exactly when the device answers
// its expected value at that moment.
void check_quick_preparation(const std::vector<std::string_view>& replies, bool raw) {
    auto [generator, state] = pair_profile().pre_quick_measurement_commands();
    auto& context = dynamic_cast<quick_measurement_context_implementation&>(*state);
    check_one_command_each(*generator);
    generator->rewind();

    // The skips in order: the value that skips, and what goes out otherwise.
    struct skip {
        const char* expected;
        std::vector<std::string> unless_skipped;
    };
    const skip skips[] = {{"1", {"CTRL1;"}},
                          {"0", {"lCTRL1;", "rCTRL1;"}},
                          {"1", {"Z1POW1;"}},
                          {"0", {"lZ1POW1;", "rZ1POW1;"}}};
    std::vector<std::string> expected;
    std::vector<std::string> sent;
    std::size_t next = 0;
    while (generator->has_next()) {
        vyk::command& c = generator->next();
        const std::string_view getter = c.getter().text;
        if (!c.setter().text.empty()) {
            sent.emplace_back(c.setter().text);
            continue;
        }
        const std::string mnemonic(getter.substr(0, getter.size() - 2));
        const std::size_t at = next++;
        const bool answered = at < replies.size();
        const std::string reply = !answered ? std::string()
                                  : raw     ? std::string(replies[at])
                                            : mnemonic + std::string(replies[at]);
        if (at < 2) {
            VYK_FUZZ_CHECK(mnemonic == (at == 0 ? "VYKVAL" : "BTPAIR"));
            const bool& flag = at == 0 ? context.correction_valid : context.pair;
            const bool before = flag;
            const auto verdict = answered ? c.verify_getter(reply) : vyk::command::VGR::query_again;
            if (verdict != vyk::command::VGR::verified) VYK_FUZZ_CHECK(flag == before);
            if (verdict == vyk::command::VGR::verified && reply == mnemonic + "0") VYK_FUZZ_CHECK(!flag);
            if (verdict == vyk::command::VGR::verified && reply == mnemonic + "1") VYK_FUZZ_CHECK(flag);
            continue;
        }
        VYK_FUZZ_CHECK(mnemonic == "BTPAIR" && at - 2 < std::size(skips));
        const skip& s = skips[at - 2];
        if (answered) (void)c.verify_getter(reply);
        if (!(answered && reply == std::string("BTPAIR") + s.expected)) {
            expected.insert(expected.end(), s.unless_skipped.begin(), s.unless_skipped.end());
        }
    }
    VYK_FUZZ_CHECK(next == 6);
    VYK_FUZZ_CHECK(sent == expected);
}

// A stored context: read whole or refused, and written back to the same.
void check_stored_context(std::string_view text) {
    const auto context = vyk::fuzz::check_stored(pair_profile(), text);
    if (!context) return;
    const auto& read = dynamic_cast<const k90t_measurement_context_implementation&>(*context);
    const auto j = nlohmann::json::parse(text);
    if (j.is_object() && j.contains("num_pos")) {
        VYK_FUZZ_CHECK(j.at("num_pos").is_number() && j.at("num_pos") == read.number_of_positions(nullptr));
    }
    if (j.is_object() && j.contains("pair")) VYK_FUZZ_CHECK(j.at("pair") == read.pair);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    const std::uint8_t options = in.byte();
    const bool raw = (options & 1) != 0;
    const bool right = (options & 2) != 0;
    if ((options & 4) != 0) {
        std::string_view rest = in.rest();
        std::vector<std::string_view> replies;
        while (replies.size() < 6 && !rest.empty()) {
            const auto end = rest.find('\n');
            replies.push_back(rest.substr(0, end));
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
        check_quick_preparation(replies, raw);
        check_stored_context(rest);
        return 0;
    }
    const auto replies = lines(in.rest());

    const k90t_pairing_manager manager;
    auto [queries, state] = manager.query_commands();
    answer(*queries, replies, raw);
    auto& context = dynamic_cast<k90t_pairing_manager_context&>(*state);
    check_state(manager, context);

    auto tone = manager.play_id_tone_commands(context);
    check_one_command_each(*tone);
    tone->rewind();
    VYK_FUZZ_CHECK(tone->next().setter().text.front() == (context.channel == 'L' ? 'l' : 'r'));

    const std::string name = manager.display_name(context);
    auto steps = manager.set_name_and_type_commands(context, name, right);
    VYK_FUZZ_CHECK(steps.size() == 4);
    for (auto& step : steps) check_one_command_each(*step.commands);
    steps[0].commands->rewind();
    VYK_FUZZ_CHECK(steps[0].commands->next().setter().text == (right ? "CHANR;" : "CHANL;"));
    steps[1].commands->rewind();
    const std::string_view setter = steps[1].commands->next().setter().text;
    VYK_FUZZ_CHECK(setter.starts_with("IDF") && setter.size() >= 3 + name_field_width + 1);
    VYK_FUZZ_CHECK(setter.find('?') == std::string_view::npos);

    // The read-back after the write goes into the same context. The sleep
    // command comes first; it is left out, as it would wait.
    auto& re_pair = *steps[3].commands;
    answer(re_pair, replies, raw);
    check_state(manager, context);
    return 0;
}
