// The replies of a q4 device to the configuration queries, fed to the query list
// of a fresh context in order, then the configuration rows built over what the
// replies left and every offered choice made once.
//
// Input: byte 0 chooses the model type, byte 1 the options (bit 0: build and
// work the rows; bit 1: replies as sent, without the query's mnemonic in front);
// the rest are the value texts of the replies, one per query, separated by
// line feeds. Queries without a reply are not answered.
//
// With bit 2 of the options the value texts go instead, each in turn, to the
// device's other replies: the chirp level, the version, the power state of
// measurement-mode entry, every property of the family's table, the host
// version check and the quick measurement's reference level and validity.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "fuzz_rows.h"
#include "fuzz_support.h"
#include "profiles/q4/q4_auto_level_manager.h"
#include "profiles/q4/q4_device_commands.h"
#include "profiles/q4/q4_firmware_manager.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_model.h"
#include "profiles/q4/q4_properties.h"
#include "profiles/q4/q4_quick_measurement_context.h"

namespace {

using namespace vyk::q4_priv;
using VGR = vyk::command::VGR;

template <class E>
bool in_range(E value) {
    return value_of(value) >= 0 && value_of(value) <= largest_reply<E>();
}

void check_members(const kvr_q4_measurement_context& context) {
    const auto& c = context.configuration();
    std::apply([](const auto&... s) { VYK_FUZZ_CHECK((in_range(s) && ...)); }, c.selections());
    VYK_FUZZ_CHECK(c.units == vyk::distance_units::imperial || c.units == vyk::distance_units::metric);
    for (const auto& e : c.profiles) {
        VYK_FUZZ_CHECK(in_range(e.subwoofers_count) && in_range(e.ch1_type) && in_range(e.ch2_type));
    }
}

void check_distances_on_grid(const kvr_q4_measurement_context& context) {
    const auto& table = q4_distance_unit_table();
    const bool imperial = context.configuration().units == vyk::distance_units::imperial;
    const auto row = static_cast<std::size_t>(table.row_of(imperial ? 0 : 1));
    for (const auto& e : context.configuration().profiles) {
        const double d = e.front_left_distance;
        VYK_FUZZ_CHECK(std::isfinite(d) && d >= table.min[row] && d <= table.max[row]);
        VYK_FUZZ_CHECK(std::fmod(d, table.step[row]) == 0.0);
    }
}

// Only a digit of an offered option may reach the device.
void check_setters(const kvr_q4_measurement_context& context) {
    vyk::basic_command_generator setters;
    context.append_configuration_setters(setters);
    while (setters.has_next()) {
        const std::string_view text = setters.next().setter().text;
        VYK_FUZZ_CHECK(text.size() >= 3 && text.back() == ';');
        const char value = text[text.size() - 2];
        VYK_FUZZ_CHECK(value >= '0' && value <= '8');
    }
}

// What the rows must keep true after every change.
void check_rows(kvr_q4_measurement_context& context, const vyk::measurement_context::customize_results& rows) {
    check_members(context);
    VYK_FUZZ_CHECK(rows.device_speakers->get() == context.enabled_speakers(nullptr));
    for (const auto& [profile, list] : rows.profile_speakers) {
        VYK_FUZZ_CHECK(list->get() == context.enabled_speakers(profile));
    }
    const int type = context.model_type();
    if (type < q4_model_types::receiver_c11 || type > q4_model_types::processor_e9) return;
    for (const auto& e : context.configuration().profiles) {
        // The groups that need another are never left without it.
        if (!e.surrounds) VYK_FUZZ_CHECK(!e.backs && !e.wides && !e.heights_2);
        if (!e.heights_1) VYK_FUZZ_CHECK(!e.heights_2);
        if (!e.heights_2 || !e.backs) VYK_FUZZ_CHECK(!e.heights_3);
    }
}

void work_rows(kvr_q4_measurement_context& context) {
    auto rows = context.customize();
    check_rows(context, rows);
    vyk::fuzz::work_rows(rows, [&] { check_rows(context, rows); });
    check_setters(context);
}

void check_chirp_level_reply(int model_type, std::string_view value) {
    double offset = 1.0;
    auto read = kvr_q4_auto_level_manager(model_type).update_chirp_level_offset(offset);
    const VGR verdict = read->next().verify_getter("Z1VYKCLO" + std::string(value));
    if (verdict == VGR::verified) {
        VYK_FUZZ_CHECK(std::isfinite(offset));
    } else {
        VYK_FUZZ_CHECK(offset == 1.0);
    }
}

void check_version_reply(std::string_view value) {
    const auto version = q4_try_parse_version(value);
    if (!version) return;
    VYK_FUZZ_CHECK(std::count(value.begin(), value.end(), '.') == 2);
    VYK_FUZZ_CHECK(std::all_of(value.begin(), value.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); }));
}

// Power-on and its wait are skipped for exactly "1"; no wait is ever run here.
void check_power_state_reply(std::string_view value) {
    auto entry = q4_measurement_mode_commands(true);
    vyk::command& check = entry->next();
    const VGR verdict = check.verify_getter("Z1POW" + std::string(value));
    const bool skipped = entry->position() == 3;
    VYK_FUZZ_CHECK(skipped == (verdict == VGR::verified && value == "1"));
    VYK_FUZZ_CHECK(skipped || entry->position() == 1);
}

void check_property_replies(int model_type, std::string_view value) {
    std::vector<std::string> names = q4_property_names();
    names.insert(names.end(), {"vyk_eq", "volume", "pvolume", "z2pvolume", "z2input", "audio_mode",
                               "fts_googlehome", "fts_token", "friendly_name", "menu_state", "i29vykeq"});
    for (const auto& name : names) {
        auto property = q4_lookup_property(model_type, name);
        VYK_FUZZ_CHECK(property != nullptr);
        auto read = property->check_value();
        while (read && read->has_next()) {
            vyk::command& query = read->next();
            const std::string_view getter = query.getter().text;
            if (getter.size() < 2) continue;
            (void)query.verify_getter(std::string(getter.substr(0, getter.size() - 2)) + std::string(value));
        }
        (void)property->handle_message(std::string(value));
        VYK_FUZZ_CHECK(property->value() != nullptr);
    }
}

// A strict check keeps a number only when it passes; with a flag, any version
// completes the check and only one that reaches the minimum raises the flag.
void check_host_version_reply(std::string_view value) {
    const auto number = vyk::q4_host_version_number(value);
    VYK_FUZZ_CHECK(!number || *number >= 0);
    const std::string reply = "IDS" + std::string(value);
    for (const int minimum : {vyk::q4_host_minimum_quick_measurement, vyk::q4_host_minimum}) {
        const bool judged = value.size() >= 5 && number.has_value();
        const bool passes = judged && *number >= minimum;
        vyk::q4_host_version_minimum strict(minimum);
        VYK_FUZZ_CHECK((strict.verify_getter(reply) == VGR::verified) == passes);
        VYK_FUZZ_CHECK(strict.value() == (passes ? number : std::optional<std::int32_t>()));
        bool supported = false;
        vyk::q4_host_version_minimum flagged(minimum, &supported);
        VYK_FUZZ_CHECK((flagged.verify_getter(reply) == VGR::verified) == judged);
        VYK_FUZZ_CHECK(supported == passes);
    }
}

// A refused reply leaves the quick context as it was.
void check_quick_context_replies(int model_type, std::string_view value) {
    kvr_q4_quick_measurement_context quick(model_type);
    std::vector<std::shared_ptr<vyk::command>> queries;
    quick.build_queries(queries);
    vyk::command& validity = *queries.back();
    vyk::command& level = *queries[queries.size() - 2];
    const vyk::speaker_profile* profile = quick.speaker_profiles().back();
    const std::string_view getter = level.getter().text;
    const VGR level_verdict =
        level.verify_getter(std::string(getter.substr(0, getter.size() - 2)) + std::string(value));
    if (level_verdict == VGR::verified) {
        VYK_FUZZ_CHECK(std::isfinite(quick.reference_level(profile)));
    } else {
        VYK_FUZZ_CHECK(quick.reference_level(profile) == 0.0);
    }
    if (validity.verify_getter("Z1VYKVAL" + std::string(value)) != VGR::verified) {
        VYK_FUZZ_CHECK(!quick.has_level_offset(profile));
    }
}

void check_device_replies(int model_type, std::string_view replies) {
    std::size_t from = 0;
    while (from <= replies.size()) {
        const std::size_t end = std::min(replies.find('\n', from), replies.size());
        const std::string_view value = replies.substr(from, end - from);
        from = end + 1;
        check_chirp_level_reply(model_type, value);
        check_version_reply(value);
        check_power_state_reply(value);
        check_property_replies(model_type, value);
        check_host_version_reply(value);
        check_quick_context_replies(model_type, value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    const int model_type = in.byte() % q4_model_types::count;
    const std::uint8_t options = in.byte();
    const std::string_view replies = in.rest();
    if ((options & 4) != 0) {
        check_device_replies(model_type, replies);
        return 0;
    }

    kvr_q4_measurement_context context(model_type);
    std::vector<std::shared_ptr<vyk::command>> queries;
    context.build_queries(queries);
    VYK_FUZZ_CHECK(!queries.empty() && queries.back()->getter().text == "GCDU?;");

    std::size_t from = 0;
    for (const auto& query : queries) {
        if (from > replies.size()) break;
        const std::size_t end = std::min(replies.find('\n', from), replies.size());
        const std::string_view value = replies.substr(from, end - from);
        from = end + 1;
        const std::string_view getter = query->getter().text;
        std::string message;
        if ((options & 2) == 0) message.assign(getter.substr(0, getter.size() - 2));
        message.append(value);

        const bool units_query = query == queries.back();
        const auto units_before = context.configuration().units;
        std::vector<double> distances_before;
        for (const auto& e : context.configuration().profiles) distances_before.push_back(e.front_left_distance);

        const VGR verdict = query->verify_getter(message);
        check_members(context);
        if (units_query && verdict == VGR::verified) {
            check_distances_on_grid(context);
        } else if (units_query) {
            // A refused units reply changes nothing: the distances stay in device steps.
            VYK_FUZZ_CHECK(context.configuration().units == units_before);
            for (std::size_t i = 0; i < distances_before.size(); ++i) {
                const double now = context.configuration().profiles[i].front_left_distance;
                VYK_FUZZ_CHECK(now == distances_before[i]);
            }
        }
    }
    check_setters(context);
    if ((options & 1) != 0) work_rows(context);
    return 0;
}
