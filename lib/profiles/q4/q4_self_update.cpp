/*
 * Drives the self-update of the q4 network module through command generators that a caller runs in
 * turn: verify support, check for an update, then download and install. Each generator's queries
 * write their parsed replies into the manager's info_ and first_time_setup_ fields, and later
 * steps and the accessors read them from there. Every wait is a poll loop built by append_wait: a
 * callback stamps the start time, a query reads the watched value, and a check callback rejects on
 * timeout, lets the generator go on, or moves it back to the query. The two readers at the end
 * turn reply texts into a signed 32-bit number and an update state.
 */
#include "profiles/q4/q4_self_update.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "device/commands/basic_command.h"
#include "device/commands/command_kinds.h"
#include "model/version.h"
#include "profiles/q4/q4_device_commands.h"
#include "profiles/shared/reply_parsers.h"

namespace vyk::q4_priv {
namespace {

using VGR = command::VGR;
using manager = self_update_firmware_manager_nq7;
using state = manager::update_state;

// Every callback step is built as a pure query carrying this text.
constexpr const char* self_update_identity_query = "IDS";
// Turns the millisecond limits into the clock's nanoseconds: check_limit_ms of 10000 becomes
// 10'000'000'000 ns.
constexpr std::int64_t ns_per_ms = 1'000'000;

// The same six characters that isspace accepts in the C locale: space, tab, newline, vertical tab,
// form feed and carriage return.
bool is_c_white_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The number of commands in the list itself: the percentage generator reports
// 100 as its size whatever it holds.
std::size_t command_count(const basic_pcommand_generator& g) { return g.basic_pcommand_generator::size(); }

// A step that runs `fn` and reports its verdict, so plain code can sit between device commands in
// a generator.
std::unique_ptr<command> callback(std::string name, callback_command::callback fn) {
    return std::make_unique<callback_command>(pure_query, 1, std::move(name), self_update_identity_query, std::move(fn));
}

std::unique_ptr<command> query(std::string name, const char* mnemonic, command_parser_impl::parser parse) {
    return std::make_unique<command_parser_impl>(std::move(parse), 1, std::move(name), mnemonic);
}

// Sends `text` as it stands, with no value appended.
std::unique_ptr<command> raw(std::string name, std::string text) {
    return std::make_unique<basic_command>(raw_setter, 1, std::move(name), std::move(text));
}

// Each of these parsers stores into `member` only when the text parses, so a bad reply keeps the
// previous value and reports false to the command.
command_parser_impl::parser version_parser(version_t& member) {
    return [&member](std::string_view text) {
        const auto version = q4_try_parse_version(text);
        if (version) member = *version;
        return version.has_value();
    };
}

command_parser_impl::parser int_parser(std::int32_t& member) {
    return [&member](std::string_view text) {
        const auto value = q4_read_decimal_int(text);
        if (value) member = *value;
        return value.has_value();
    };
}

command_parser_impl::parser state_parser(state& member) {
    return [&member](std::string_view text) {
        const auto value = q4_read_update_state(text);
        if (value) member = *value;
        return value.has_value();
    };
}

// One poll loop: a "start time" callback, the query that reads the watched
// value, and the check. The check fails the generator once the time limit has
// passed, lets it go on when the condition holds, and otherwise moves it back
// to the query, so the module is polled again straight away. `on_start` clears
// whatever the condition remembers, so a generator run again after a failure
// waits afresh.
void append_wait(basic_pcommand_generator& g, manager::version_info_nq7& info, const manager::clock_ns& clock,
                 std::unique_ptr<command> watched, std::string check_name, std::int64_t limit_ms,
                 std::function<bool()> condition, std::function<void()> on_start = {}) {
    // The start time is stamped when this step runs, not when the generator is built, so each pass
    // through the loop gets the full limit.
    g.add(callback("start time", [&info, &clock, on_start = std::move(on_start)] {
        info.start_time_ns = clock();
        if (on_start) on_start();
        return VGR::verified;
    }));
    // Taken before the query is added, so it is the query's own index; the unqualified size()
    // would give 100 on the percentage generator.
    const std::size_t query_index = command_count(g);
    g.add(std::move(watched));
    g.add(callback(std::move(check_name),
                   [&g, &info, &clock, query_index, limit_ms, condition = std::move(condition)] {
                       // Example: a start of 0 and a limit of 10000 ms reject once the clock
                       // passes 10'000'000'000 ns; a check exactly at the limit still goes on.
                       if (info.start_time_ns + limit_ms * ns_per_ms < clock()) return VGR::rejected;
                       // Moving back to the query makes it the next command, so the query and this
                       // check repeat until the condition holds or the limit passes.
                       if (!condition()) g.set_position(query_index);
                       return VGR::verified;
                   }));
}

std::unique_ptr<command> status_query(state& member) {
    return query("checking status", "FWSTAT", state_parser(member));
}

}  // namespace

void faked_percent_complete_pcommand_generator::set_percent(std::int64_t percent) {
    // Example: 150 is stored as 100 and -3 as 0.
    percent_ = static_cast<std::uint64_t>(std::clamp<std::int64_t>(percent, 0, total));
}

self_update_firmware_manager_nq7::self_update_firmware_manager_nq7(version_t minimum, clock_ns clock)
    : minimum_(minimum), clock_(std::move(clock)) {}

// Only differences between two readings mean anything, since the steady clock's epoch is
// unspecified.
std::int64_t self_update_firmware_manager_nq7::steady_clock_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::unique_ptr<command_generator> self_update_firmware_manager_nq7::get_verify_supports_self_update() {
    auto g = std::make_unique<basic_pcommand_generator>();
    g->add(query("Checking version", "NMSVER", version_parser(info_.current)));
    // A module still on a pre-release version is never asked about first-time
    // setup; its value stays 1, which means no self-update.
    g->add(callback("skip if not final version", [this, generator = g.get()] {
        // next() steps over the FTSC query so it is never sent; the has_next guard keeps this safe
        // when nothing follows.
        if (info_.current < minimum_ && generator->has_next()) generator->next();
        return VGR::verified;
    }));
    g->add(query("Checking fstc", "FTSC", int_parser(first_time_setup_)));
    return g;
}

bool self_update_firmware_manager_nq7::supports_self_update() const {
    // first_time_setup_ starts at 1, so this is false until the verify generator has read 0 from
    // the module.
    return first_time_setup_ == 0 && info_.current >= minimum_;
}

std::unique_ptr<command_generator> self_update_firmware_manager_nq7::check_for_update_commands(bool confirm) {
    info_.check_flag = confirm;
    auto g = std::make_unique<basic_pcommand_generator>();
    g->add(raw("Starting check for update", "FWCHECK0"));
    // The module passes through state 1 while it checks; the check is over
    // once the state has been 1 and is no longer.
    auto seen = std::make_shared<bool>(false);
    append_wait(
        *g, info_, clock_, status_query(info_.state), "checking for update", check_limit_ms,
        [this, seen] {
            // Example: states 0, 1, 1, 2 make the condition hold only on the 2; a module that
            // never reports 1 waits until the limit.
            if (info_.state == state{1}) *seen = true;
            return *seen && info_.state != state{1};
        },
        [seen] { *seen = false; });
    g->add(query("Checking for new version", "FWNVER", version_parser(info_.next)));
    g->add(callback("checking for update", [this] {
        // Only a strictly higher version counts as new; an equal one reports no update.
        info_.is_new_update = info_.next > info_.current;
        return VGR::verified;
    }));
    return g;
}

self_update_firmware_manager::update_version_t self_update_firmware_manager_nq7::update_version() const {
    // The versions go out as text in the order flag, current, next.
    return {info_.is_new_update, to_string(info_.current), to_string(info_.next)};
}

std::unique_ptr<command_generator> self_update_firmware_manager_nq7::download_and_install_commands() {
    // Reset before the generator exists, so progress read from an earlier run never shows at the
    // start.
    info_.percent_complete = 0;
    auto g = std::make_unique<faked_percent_complete_pcommand_generator>();
    auto* generator = g.get();
    g->add(raw("Starting check for update", "FWDOWN0"));
    // Waits for state 3 after the download command.
    append_wait(*g, info_, clock_, status_query(info_.state), "checking for update", check_limit_ms,
                [this] { return info_.state == state{3}; });
    // A download run again after a failure starts from 0 %, not from what
    // the failed run last read.
    append_wait(
        *g, info_, clock_, query("checking % complete", "FWPERC", int_parser(info_.percent_complete)),
        "Downloading...", download_limit_ms,
        [this, generator] {
            // Every reading, including nonsense, goes to the generator, whose clamp keeps the
            // shown progress between 0 and 100.
            generator->set_percent(info_.percent_complete);
            return info_.percent_complete == 100;
        },
        [this, generator] {
            info_.percent_complete = 0;
            generator->set_percent(0);
        });
    g->add(raw("Starting installation", "FWINST"));
    // Installation counts as finished once the module reports state 5.
    append_wait(*g, info_, clock_, status_query(info_.state), "checking for update", check_limit_ms,
                [this] { return info_.state == state{5}; });
    return g;
}

std::optional<std::int32_t> q4_read_decimal_int(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && is_c_white_space(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Empty text, white space only and a lone sign all end here.
    if (i == text.size()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        magnitude = magnitude * 10 + (text[i] - '0');
        // Leaves room for the magnitude of INT32_MIN and stops at once, so a long run of digits
        // never overflows the 64-bit sum.
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Example: "-2147483648" passes as INT32_MIN, while "2147483648" reaches here and fails.
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<manager::update_state> q4_read_update_state(std::string_view text) {
    const auto number = read_hex_reply(text);
    // A negative zero is accepted as state 0; any other negative number or a state above 5 fails.
    if (!number || (number->negative && number->magnitude != 0) ||
        number->magnitude > static_cast<std::uint64_t>(manager::highest_update_state)) {
        return std::nullopt;
    }
    return static_cast<manager::update_state>(number->magnitude);
}

}  // namespace vyk::q4_priv
