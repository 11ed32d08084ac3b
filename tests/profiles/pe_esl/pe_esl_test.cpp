/*
 * Tests the ESL profile as a single speaker (ESL11) and as a pair (ESL11x2), in which every
 * command for the second speaker carries the "F1" prefix. It checks the DSP parameters, the sweep,
 * mode, erase and property command lists, and the coefficient upload, including how the filter
 * gain is spread over sections. It also checks the measurement contexts, both stored as JSON and
 * fresh or quick. Local helpers build the expected golden commands, fill the profile and speaker
 * filter tables, and turn an upload image back into 32-bit words.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/command_properties.h"
#include "device/firmware_update.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "model/version.h"
#include "profiles/harness/golden_list.h"
#include "profiles/harness/short_names.h"
#include "profiles/pe_esl/pe_esl.h"
#include "profiles/pe_esl/pe_esl_commands.h"
#include "profiles/pe_esl/pe_esl_contexts.h"
#include "reference/upload_lists_reference.h"

namespace {

using vyk::pe_esl;
using vyk::test::expect_golden_list;
using vyk::test::golden_command;
using vyk::test::read_list;
namespace s = vyk::speakers;
using vyk::test::strings;

// Throws std::invalid_argument for an unknown model code and std::bad_cast if the profile found is
// not a pe_esl.
const pe_esl& profile(std::string_view code) {
    for (const auto* p : vyk::pe_esl_profiles()) {
        if (p->model_code() == code) return dynamic_cast<const pe_esl&>(*p);
    }
    throw std::invalid_argument(std::string(code));
}

const pe_esl& single() { return profile("ESL11"); }
const pe_esl& paired() { return profile("ESL11x2"); }

using vyk::test::set;

// An empty prefix addresses the primary and "F1" the second speaker; start sends "1" and stop
// sends "0".
golden_command sweep(const std::string& prefix, bool start) {
    return set(prefix + "VYKCRP", start ? "1" : "0", start ? "Starting the VYK sweep" : "Stopping the VYK sweep");
}

golden_command mode(const std::string& prefix, bool enter) {
    return set(prefix + "VYKREQ", enter ? "1" : "0", enter ? "Entering VYK mode" : "Exiting VYK mode");
}

// Filter and enable tables for one upload. The constructor enables profile_1, so a default
// instance is an upload with no filters set and one enabled profile.
struct upload_tables {
    vyk::profile_filter_sets filters;
    vyk::profile_flags enables;
    upload_tables() { enables.insert_or_assign(vyk::speaker_profiles::profile_1(), true); }
    // Stores the filter for the speaker at 48 kHz under profile_1, replacing any filter stored
    // there before.
    void set(const vyk::speaker* spkr, vyk::filter_set_t f) {
        filters.find_or_insert(vyk::speaker_profiles::profile_1())
            .find_or_insert(spkr)
            .insert_or_assign(vyk::sampling_frequencies::khz_48(), std::move(f));
    }
};

// Each call takes a fresh context from pre_measurement_commands and reads the whole upload list.
// Only the filters and enables vary between tests; the other settings fields are the same in every
// call.
std::vector<golden_command> upload(const pe_esl& p, const upload_tables& t) {
    auto context = p.pre_measurement_commands().second;
    return read_list(*p.upload_commands(*context, {"A", {}, 1, {}, {}, {}, t.filters, t.enables, {}}));
}

// A filter of n default sections with the given overall gain, used where only the gain or the
// section count matters.
vyk::filter_set_t pass_through(std::size_t n, double gain) {
    vyk::filter_set_t f;
    f.gain = gain;
    f.sections.assign(n, vyk::biquad_t{});
    return f;
}

// Rebuilds little-endian 32-bit words; trailing bytes beyond a multiple of four are dropped. The
// top byte is widened to unsigned before shifting so that bit 31 can be set. For example, bytes 01
// 00 00 80 give 0x80000001, which reads as a negative word.
std::vector<std::int32_t> words_of(const std::vector<std::uint8_t>& image) {
    std::vector<std::int32_t> words(image.size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::uint32_t w = image[4 * i] | (image[4 * i + 1] << 8) | (image[4 * i + 2] << 16) |
                                (static_cast<std::uint32_t>(image[4 * i + 3]) << 24);
        words[i] = static_cast<std::int32_t>(w);
    }
    return words;
}

// Setter text and name of every command, as the reference lists hold them.
using text_and_name = std::pair<std::string, std::string>;

// Both overloads flatten a list to setter-and-name pairs, so a comparison ignores getters and the
// other fields.
std::vector<text_and_name> texts(const std::vector<golden_command>& list) {
    std::vector<text_and_name> out;
    for (const auto& c : list) out.emplace_back(c.setter, c.name);
    return out;
}

template <std::size_t N>
std::vector<text_and_name> texts(const pe_esl_upload_reference::command (&list)[N]) {
    std::vector<text_and_name> out;
    for (const auto& c : list) out.emplace_back(c.setter, c.name);
    return out;
}

}  // namespace

// ---- profile -------------------------------------------------------------------

TEST(pe_esl, parameters_cover_the_woofers_of_one_speaker_or_of_both) {
    for (const auto* p : {&single(), &paired()}) {
        const auto& b = p->dsp_parameters();
        // The sweep limits are exact multiples of 48000 / 65536 = 0.732421875 Hz: 17 times for the
        // start and 31569 times for the end. That is why the doubles can be compared for exact
        // equality.
        EXPECT_EQ(b.sweep_length, 65536u);
        EXPECT_EQ(b.sweep_rate, 48000u);
        EXPECT_EQ(b.sweep_start_hz, 12.451171875);
        EXPECT_EQ(b.sweep_end_hz, 23121.826171875);
        EXPECT_EQ(b.filter_count, 10);
        EXPECT_EQ(b.min_eq_hz, 15.0);
        EXPECT_EQ(b.max_eq_hz, 400.0);
        // Both woofers are reference speakers even for the single model; only the speakers list
        // below tells the two models apart.
        EXPECT_EQ(b.reference_speakers, (std::vector<const vyk::speaker*>{s::left_woofer(), s::right_woofer()}));
        EXPECT_TRUE(b.supports_correction);
        EXPECT_FALSE(b.reserved_flag);
        EXPECT_FALSE(b.supports_phase_filter);
        EXPECT_EQ(p->brand(), 1);
        EXPECT_EQ(p->get_pairing_manager(), nullptr);
    }
    EXPECT_EQ(single().dsp_parameters().speakers, std::vector<const vyk::speaker*>{s::left_woofer()});
    EXPECT_EQ(paired().dsp_parameters().speakers,
              (std::vector<const vyk::speaker*>{s::left_woofer(), s::right_woofer()}));
}

// A start reaches only the speaker's own unit, the right woofer through "F1". Stopping with none
// or null stops every unit, primary first. With stop set, the given speaker's unit gets a stop.
TEST(pe_esl, sweeps_start_one_woofer_and_stop_all_primary_first) {
    const struct {
        const pe_esl* p;
        const vyk::speaker* spkr;
        bool stop;
        std::vector<golden_command> expected;
    } rows[] = {
        {&single(), s::left_woofer(), false, {sweep("", true)}},
        {&single(), s::none(), false, {sweep("", false)}},
        {&single(), s::left_woofer(), true, {sweep("", false)}},
        {&paired(), s::left_woofer(), false, {sweep("", true)}},
        {&paired(), s::right_woofer(), false, {sweep("F1", true)}},
        {&paired(), s::none(), false, {sweep("", false), sweep("F1", false)}},
        {&paired(), nullptr, false, {sweep("", false), sweep("F1", false)}},
    };
    for (const auto& r : rows) {
        // Labels failures with the model code and the speaker name, or "null".
        SCOPED_TRACE(std::string(r.p->model_code()) + " " + (r.spkr ? std::string(r.spkr->name()) : "null"));
        // Each row gets a fresh context.
        auto context = r.p->pre_measurement_commands().second;
        expect_golden_list(r.p->sweep_commands(*context, r.spkr, r.stop).get(), r.expected);
    }
}

TEST(pe_esl, measurement_mode_goes_to_the_primary_then_the_second_speaker) {
    expect_golden_list(single().measurement_mode_commands(true, true, nullptr).get(), {mode("", true)});
    expect_golden_list(single().measurement_mode_commands(false, false, nullptr).get(), {mode("", false)});
    // For a pair, both entering and exiting go to the primary before the second speaker.
    expect_golden_list(paired().measurement_mode_commands(true, false, nullptr).get(),
                       {mode("", true), mode("F1", true)});
    expect_golden_list(paired().measurement_mode_commands(false, true, nullptr).get(),
                       {mode("", false), mode("F1", false)});
}

TEST(pe_esl, entering_mode_accepts_a_shortened_echo_of_the_setter) {
    const struct {
        const char* reply;
        bool accepted;
    } rows[] = {{"VYKREQ", true}, {"VYKREQ1", true}, {"VYKREQ?", false}, {"VYKREQ0", false}, {"VYKREQ1;x", false}};
    for (const auto& r : rows) {
        // A fresh generator for each row, since next() moves past the entry command.
        auto enter = single().measurement_mode_commands(true, false, nullptr);
        EXPECT_EQ(enter->next().verify_getter(r.reply) == vyk::command::VGR::verified, r.accepted) << r.reply;
    }
    auto second = paired().measurement_mode_commands(true, false, nullptr);
    // Skips the primary's command to reach the second speaker's, whose prefixed short echo must
    // also verify.
    second->next();
    EXPECT_EQ(second->next().verify_getter("F1VYKREQ"), vyk::command::VGR::verified);
}

TEST(pe_esl, erase_removes_and_restarts_the_second_speaker_first) {
    const golden_command erase_primary = set("PRGS1", "1", "Erasing VYK");
    const golden_command reset_primary{"RST;", "", "Resetting speaker"};
    expect_golden_list(single().erase_commands().get(), {erase_primary, reset_primary});
    // The second speaker is erased before the primary, and both erases come before the resets,
    // which also go to the second speaker first.
    expect_golden_list(paired().erase_commands().get(), {set("F1PRGS1", "1", "Erasing VYK"), erase_primary,
                                                         {"F1RST;", "", "Resetting speaker"}, reset_primary});
}

TEST(pe_esl, properties) {
    for (const auto* p : {&single(), &paired()}) {
        EXPECT_EQ(p->property_names(), (strings{"vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile"}));
        const auto mobile = p->lookup_property("supports_vyk_mobile");
        ASSERT_NE(mobile, nullptr);
        // The mobile-support property holds false without asking the device.
        EXPECT_EQ(std::get<bool>(*mobile->value()), false);
        expect_golden_list(p->lookup_property("vyk_eq")->check_value().get(), {{"", "VYKEN?;", "check state"}});
        EXPECT_EQ(p->lookup_property("vyk_eq")->key(), "vyk_eq");
        EXPECT_EQ(p->lookup_property("vyk_val")->key(), "vyk_val");
        EXPECT_EQ(p->lookup_property("master_volume"), nullptr);
    }
    // A pair reports the lower version of its two speakers, the second one asked first.
    const auto pair_version = paired().lookup_property("firmware_version");
    // Only the pair's version property is the synced type, which asks the second speaker
    // ("F1IDS?") before the primary.
    ASSERT_NE(dynamic_cast<const vyk::synced_version_t_property_impl*>(pair_version.get()), nullptr);
    strings asked;
    for (const auto& c : read_list(*pair_version->check_value())) asked.push_back(c.getter);
    EXPECT_EQ(asked, (strings{"F1IDS?;", "IDS?;"}));
    const auto single_version = single().lookup_property("firmware_version");
    EXPECT_EQ(dynamic_cast<const vyk::synced_version_t_property_impl*>(single_version.get()), nullptr);
    auto check = single_version->check_value();
    ASSERT_EQ(check->size(), 1u);
    // A single reply such as "IDS0.1.9434" verifies and becomes the stored value 0.1.9434.
    EXPECT_EQ(check->next().verify_getter("IDS0.1.9434"), vyk::command::VGR::verified);
    EXPECT_EQ(std::get<vyk::version_t>(*single_version->value()), (vyk::version_t{0, 1, 9434}));
}

// ---- upload ----------------------------------------------------------------------

TEST(pe_esl_upload, a_single_speaker_writes_one_image_in_two_blocks_behind_an_8_byte_header) {
    const auto list = upload(single(), upload_tables{});
    // With no filters set, the single upload must match the reference list's texts and names
    // exactly.
    EXPECT_EQ(texts(list), texts(pe_esl_upload_reference::single));
    // The first command erases the old coefficients on the primary.
    EXPECT_EQ(list[0], set("PRGS1", "1", "Erasing old coefficients..."));
}

TEST(pe_esl_upload, a_pair_writes_the_second_speaker_first_and_finishes_both_at_the_end) {
    upload_tables t;
    vyk::filter_set_t right;
    right.gain = pe_esl_upload_reference::right_gain;
    for (const auto& c : pe_esl_upload_reference::right_sections) {
        // Each reference row supplies the five coefficients of one section, in order.
        right.sections.push_back({c[0], c[1], c[2], c[3], c[4]});
    }
    // Only the right woofer gets a filter here; the left woofer is left unset, as in the single
    // upload.
    t.set(s::right_woofer(), std::move(right));
    const auto list = upload(paired(), t);
    EXPECT_EQ(texts(list), texts(pe_esl_upload_reference::pair));
    // The pair starts by erasing the second speaker's coefficients.
    EXPECT_EQ(list[0], set("F1PRGS1", "1", "Erasing old coefficients..."));
}

TEST(pe_esl_upload, each_speaker_gets_its_own_filter) {
    upload_tables t;
    t.set(s::right_woofer(), pass_through(10, 0.5));
    const auto list = upload(paired(), t);
    // In the pair list, entry 2 is the second speaker's write and entry 6 the primary's. After
    // dropping the "F1" prefix and the same 17 leading characters, their data must differ because
    // of the 0.5 gain. The primary's write must equal the single upload's.
    EXPECT_NE(list[2].setter.substr(2 + 17), list[6].setter.substr(17));
    EXPECT_EQ(list[6].setter, upload(single(), upload_tables{})[2].setter);
}

// Starting with the filter gain g, each section takes min(g, 7.95) while g
// lies outside [0.99, 1.01], and g / 7.95 goes on to the next one; words are
// round(coefficient * 8388607), the denominator negated.
TEST(pe_esl_upload, the_gain_is_spread_at_most_7_95_per_section_from_the_first) {
    // 8388607 is 2^23 − 1, the scale each coefficient is multiplied by before rounding.
    const double k = 8388607.0;
    const auto word = [k](double v) { return static_cast<std::int32_t>(std::llround(v * k)); };
    const struct {
        double gain;
        std::vector<double> first_b0s;  // b0 of sections 1, 2, 3
    } rows[] = {{20.0, {7.95, 20.0 / 7.95, 1.0}}, {1.005, {1.0, 1.0, 1.0}}, {0.5, {0.5, 1.0, 1.0}},
                {7.95 * 7.95 * 1.5, {7.95, 7.95, 1.5}}};
    for (const auto& r : rows) {
        upload_tables t;
        t.set(s::left_woofer(), pass_through(10, r.gain));
        const auto words =
            words_of(vyk::pe_esl_detail::make_image(single().dsp_parameters(), s::left_woofer(), t.filters, t.enables));
        // Ten sections of five words each. Word 5i is b0 and word 5i + 1 is b1, which stays zero
        // for these default sections.
        ASSERT_EQ(words.size(), 50u);
        for (std::size_t i = 0; i < r.first_b0s.size(); ++i) {
            EXPECT_EQ(words[5 * i], word(r.first_b0s[i])) << r.gain << " section " << i;
            EXPECT_EQ(words[5 * i + 1], 0);
        }
        // Even the largest gain used here is spent before the last section, whose b0 stays 1.0.
        EXPECT_EQ(words[45], word(1.0)) << r.gain;
    }
    // 20 / 7.95 × 8388607 rounds to 21103414.
    EXPECT_EQ(word(20.0 / 7.95), 21103414);  // 2.5157... of the full scale
}

TEST(pe_esl_upload, refuses_a_filter_of_the_wrong_section_count_and_a_missing_profile) {
    upload_tables t;
    // Nine sections where the parameters ask for ten.
    t.set(s::left_woofer(), pass_through(9, 1.0));
    EXPECT_THROW(upload(single(), t), std::runtime_error);
    upload_tables none;
    none.enables = {};
    // With no enable entries at all, the profile lookup throws std::out_of_range.
    EXPECT_THROW(upload(single(), none), std::out_of_range);
    // A disabled profile is written from the first profile's filters.
    upload_tables off;
    off.enables.insert_or_assign(vyk::speaker_profiles::profile_1(), false);
    EXPECT_EQ(upload(single(), off), upload(single(), upload_tables{}));
}

// ---- contexts ----------------------------------------------------------------------

TEST(pe_esl_contexts, a_stored_context_is_planned_for_the_profiles_speakers) {
    // A stored context holding only a version and 7 positions.
    const auto stored = nlohmann::json::parse(R"({"version": 1, "num_pos": 7})");
    const auto pair_context = paired().read_measurement_context(stored);
    // The pair plans 7 measurements per woofer, 14 in all, with the right woofer at index 1.
    EXPECT_EQ(pair_context->measurements().size(), 14u);
    EXPECT_EQ(pair_context->measurements()[1].spkr, s::right_woofer());
    EXPECT_EQ(single().read_measurement_context(stored)->measurements().size(), 7u);
    // An empty object falls back to 5 positions.
    EXPECT_EQ(single().read_measurement_context(nlohmann::json::object())->number_of_positions(nullptr), 5u);
    nlohmann::json written;
    paired().write_measurement_context(written, *pair_context);
    // Writing the pair context back yields the stored JSON unchanged.
    EXPECT_EQ(written, stored);
    // A negative position count is refused with std::out_of_range.
    EXPECT_THROW(paired().read_measurement_context(nlohmann::json::parse(R"({"num_pos": -3})")), std::out_of_range);
}

TEST(pe_esl_contexts, fresh_contexts_know_single_or_pair) {
    auto [commands, context] = paired().pre_measurement_commands();
    ASSERT_NE(commands, nullptr);
    // A fresh measurement needs no commands: the list is empty but not null.
    EXPECT_EQ(commands->size(), 0u);
    EXPECT_EQ(context->number_of_positions(nullptr), 5u);
    EXPECT_EQ(context->speakers().at(vyk::speaker_profiles::profile_1()),
              (std::vector<const vyk::speaker*>{s::left_woofer(), s::right_woofer()}));
    // The left woofer maps to the front-left id and the right woofer to front-right; a speaker the
    // profile does not have maps to NONE.
    EXPECT_EQ(context->speaker_id(s::left_woofer(), nullptr), vyk::SPEAKER_ID::FRONT_LEFT);
    EXPECT_EQ(context->speaker_id(s::right_woofer(), nullptr), vyk::SPEAKER_ID::FRONT_RIGHT);
    EXPECT_EQ(context->speaker_id(s::subwoofer(), nullptr), vyk::SPEAKER_ID::NONE);
    EXPECT_EQ(context->crossover_options(nullptr, nullptr).frequencies, std::vector<int>{500});
    EXPECT_TRUE(context->equals(*context->clone()));
    // A clone equals its source, while the single model's context differs from the pair's.
    EXPECT_FALSE(context->equals(*single().pre_measurement_commands().second));
    const auto customized = context->customize();
    ASSERT_NE(customized.device_speakers, nullptr);
    EXPECT_EQ(customized.general.size(), 1u);
}

TEST(pe_esl_contexts, quick_measurement_prepares_the_second_speaker_first_and_cleans_up_the_same_way) {
    auto [single_commands, single_quick] = single().pre_quick_measurement_commands();
    auto [pair_commands, pair_quick] = paired().pre_quick_measurement_commands();
    EXPECT_EQ(pair_commands->size(), 0u);
    EXPECT_FALSE(pair_quick->has_level_offset(nullptr));
    EXPECT_EQ(pair_quick->speakers(nullptr), (std::vector<const vyk::speaker*>{s::left_woofer(), s::right_woofer()}));
    EXPECT_EQ(single_quick->speakers(nullptr), std::vector<const vyk::speaker*>{s::left_woofer()});
    // Preparing a quick measurement enters mode on the second speaker first, the reverse of
    // measurement_mode_commands.
    expect_golden_list(pair_quick->prepare_commands(true, nullptr).get(), {mode("F1", true), mode("", true)});
    expect_golden_list(single_quick->prepare_commands(false, nullptr).get(), {mode("", true)});
    // Cleanup stops the sweeps and then exits mode, each on the second speaker before the primary.
    expect_golden_list(pair_quick->cleanup_commands(true, nullptr).get(),
                       {sweep("F1", false), sweep("", false), mode("F1", false), mode("", false)});
    expect_golden_list(single_quick->cleanup_commands(false, nullptr).get(), {sweep("", false), mode("", false)});
    expect_golden_list(pair_quick->sweep_commands(false, nullptr, s::right_woofer()).get(), {sweep("F1", true)});
    // Here too, a stop for no speaker goes to the primary before the second speaker.
    expect_golden_list(pair_quick->sweep_commands(false, nullptr, s::none()).get(),
                       {sweep("", false), sweep("F1", false)});
}
