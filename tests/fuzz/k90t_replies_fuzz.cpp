// The speaker pair's replies to its pairing queries ("BTPAIR", "CHAN", "IDF"),
// fed to the query list of a new context and to the read-back at the end of a
// write; then the name the speaker reported is written back as the user would
// keep it, and what a write and a tone would send is checked.
//
// Input: byte 0, the options (bit 0: replies as sent, without the query's
// mnemonic in front; bit 1: write the right side); the rest are the value
// texts of the replies, one per query, separated by line feeds. Queries
// without a reply are not answered.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/commands/command.h"
#include "device/commands/command_kinds.h"
#include "fuzz_support.h"
#include "profiles/k90t/k90t_pairing_manager.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    const std::uint8_t options = in.byte();
    const bool raw = (options & 1) != 0;
    const bool right = (options & 2) != 0;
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
