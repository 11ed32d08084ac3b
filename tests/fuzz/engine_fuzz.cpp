// The command/response engine over a connection whose peer is the fuzz input: the
// bytes a device sends, cut into read-sized chunks, while the engine runs a small
// generator of setters and getters chosen by the input.
//
// Input: byte 0 chooses the settings and the entry point, byte 1 the number of
// commands, then two bytes per command (kind and reply mode; mnemonic and
// timeout); the rest is the device's byte stream, where 0xFF ends one read's chunk
// (two in a row: a read that brings nothing). Once the stream is used up the peer
// is gone: reads and reconnects fail at once, so no input waits for a timeout.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "device/commands/command_generators.h"
#include "device/commands/command_kinds.h"
#include "device/commands/device_text.h"
#include "fuzz_device.h"
#include "fuzz_support.h"
#include "transport/connection_helper.h"

namespace {

using vyk::command;
using vyk::command_message;

constexpr char chunk_end = '\xFF';

using vyk::fuzz::short_waits;

struct command_recipe {
    std::uint8_t kind_and_mode;
    std::uint8_t word_and_timeout;
};

std::unique_ptr<short_waits> make_command(const command_recipe& recipe, vyk::command_generator* generator) {
    static const char* const mnemonics[] = {"Z1VOL", "IDS", "PW", "Z1MUT"};
    static const char* const values[] = {"-20", "1.2.3", "ON", "0"};
    const int mode = recipe.kind_and_mode & 3;
    const int kind = (recipe.kind_and_mode >> 2) & 7;
    const int word = recipe.word_and_timeout & 3;
    const std::int64_t timeout_ms = (recipe.word_and_timeout >> 2) % 10;
    const std::string mn = mnemonics[word];
    const std::string value = values[word];
    std::unique_ptr<vyk::basic_command> c;
    switch (kind) {
        case 0:
            c = std::make_unique<vyk::basic_command>(mode, "set", mn, value, timeout_ms);
            break;
        case 1:
            c = std::make_unique<vyk::basic_command>(mode, "set prefix", mn, value, vyk::prefix_reply_checker,
                                                     timeout_ms);
            break;
        case 2:
            c = std::make_unique<vyk::basic_command>(vyk::pure_query, mode, "query", mn);
            break;
        case 3:
            c = std::make_unique<vyk::basic_command>(vyk::raw_setter, mode, "raw", mn + value);
            break;
        case 4:
            c = std::make_unique<vyk::command_parser_impl>(
                [](std::string_view text) { return vyk::read_device_int(text).has_value(); }, mode, "parse", mn);
            break;
        case 5:
            c = std::make_unique<vyk::conditional_skip_x_command>(mode, "skip", mn, value, generator, 1);
            break;
        case 6:
            c = std::make_unique<vyk::callback_command>(
                vyk::pure_query, mode, "restart", mn,
                [calls = 0]() mutable { return ++calls == 1 ? command::VGR::set_again : command::VGR::verified; });
            break;
        default: {
            auto secret = std::make_unique<vyk::basic_command>(mode, "passcode", mn, value, timeout_ms);
            secret->mark_secret();
            c = std::move(secret);
            break;
        }
    }
    return std::make_unique<short_waits>(std::move(c), timeout_ms);
}

// The generator and its commands in order (skipping commands move the position,
// so the command that just succeeded is the last one the engine was handed).
struct checked_generator : vyk::command_generator {
    vyk::basic_pcommand_generator list;
    std::vector<short_waits*> commands;
    short_waits* last = nullptr;

    std::size_t size() const override { return list.size(); }
    std::size_t position() const override { return list.position(); }
    bool has_next() const override { return list.has_next(); }
    command& next() override {
        const std::size_t at = list.position();
        command& c = list.next();
        last = commands[at];
        return c;
    }
    void rewind() override { list.rewind(); }
};

std::unique_ptr<checked_generator> make_generator(const std::vector<command_recipe>& recipes) {
    auto g = std::make_unique<checked_generator>();
    for (const auto& recipe : recipes) {
        auto c = make_command(recipe, &g->list);
        g->commands.push_back(c.get());
        g->list.add(std::move(c));
    }
    return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    const std::uint8_t flags = in.byte();
    const std::size_t count = 1 + in.byte() % 4;
    std::vector<command_recipe> recipes;
    for (std::size_t i = 0; i < count; ++i) recipes.push_back({in.byte(), in.byte()});
    const std::string_view stream = in.rest();

    auto peer = std::make_shared<vyk::fuzz::fuzz_peer>();
    for (std::size_t from = 0; from <= stream.size();) {
        const std::size_t end = std::min(stream.find(chunk_end, from), stream.size());
        peer->incoming.emplace_back(stream.substr(from, end - from));
        from = end + 1;
    }

    std::size_t progress_calls = 0;
    auto generator = make_generator(recipes);
    checked_generator* const checked = generator.get();
    const std::unique_ptr<vyk::command_generator> run = std::move(generator);
    {
        vyk::connection_helper helper(peer);
        vyk::connection_helper::settings settings;
        settings.retry = (flags & 1) != 0;
        settings.reconnect = (flags & 2) != 0;
        settings.progress = [&](std::size_t done, std::size_t total) {
            VYK_FUZZ_CHECK(done <= total && checked->last != nullptr);
            checked->last->check_success();
            ++progress_calls;
        };
        const auto restore = helper.override_settings(std::move(settings));
        if ((flags & 4) != 0) helper.set_session_commands(make_generator(recipes), make_generator(recipes));
        if ((flags & 8) != 0) peer->open = false;  // the engine must reconnect first
        helper.execute_with_retry(run);
        if ((flags & 16) != 0) {
            try {
                while (helper.read_message(0)) {
                }
            } catch (const vyk::mini_pals::discovery_and_connection::dc_exception&) {
            }
        }
        VYK_FUZZ_CHECK(helper.received().count() < vyk::connection_helper::rx_msg_buf::slot_count);
    }
    VYK_FUZZ_CHECK(progress_calls <= 2 * count);
    return 0;
}
