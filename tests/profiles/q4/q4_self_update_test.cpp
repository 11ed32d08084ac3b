/*
 * Checks the Q4 self-update firmware manager: the manager that each profile creates, and the
 * command lists of its three phases (verifying support, checking for an update, downloading and
 * installing). It also checks which commands wait for a reply, the progress generator that reports
 * a percentage, and the two parsers for reply values. `listed` renders each command as "name |
 * setter text | getter text", as the expected lists show. The three constants are rows that repeat
 * across the phases.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "profiles/q4/q4.h"
#include "profiles/q4/q4_self_update.h"
#include "profiles/q4/q4_test_support.h"

using vyk::q4_priv::faked_percent_complete_pcommand_generator;
using vyk::q4_priv::q4_read_decimal_int;
using vyk::q4_priv::q4_read_update_state;
using vyk::q4_priv::self_update_firmware_manager_nq7;
using strings = std::vector<std::string>;

namespace {

using q4_test::listed;

// Built with 2.4.0, the minimum version that profiles with a model type below 5 use.
self_update_firmware_manager_nq7 nq7_manager() { return self_update_firmware_manager_nq7(vyk::version_t{2, 4, 0}); }

const std::string start_time = "start time |  | IDS?;";
const std::string status = "checking status |  | FWSTAT?;";
const std::string update_check = "checking for update |  | IDS?;";

}  // namespace

// Every Q4 profile must be a `kvr_q4_base` and must make an nq7 manager. The minimum version
// depends on the model type: types of 5 and above use 1.3.1000091, the rest use 2.4.0. Each call
// makes a distinct object. Before any reply the manager reports no self-update support, and
// `first_time_setup()` is 1.
TEST(q4_self_update, each_profile_makes_a_new_manager_with_its_model_types_minimum_module_version) {
    for (const auto* profile : vyk::q4_profiles()) {
        const auto& q4 = dynamic_cast<const vyk::kvr_q4_base&>(*profile);
        const auto made = q4.make_self_update_firmware_manager();
        const auto* nq7 = dynamic_cast<const self_update_firmware_manager_nq7*>(made.get());
        ASSERT_NE(nq7, nullptr) << q4.model_name();
        EXPECT_EQ(vyk::to_string(nq7->minimum()), q4.model_type() >= 5 ? "1.3.1000091" : "2.4.0") << q4.model_name();
        EXPECT_NE(made, q4.make_self_update_firmware_manager());
        EXPECT_FALSE(nq7->supports_self_update()) << "nothing asked yet";
        EXPECT_EQ(nq7->first_time_setup(), 1);
    }
}

TEST(q4_self_update, the_three_phases_send_these_commands) {
    auto m = nq7_manager();
    // Support is verified by querying the version, then IDS, then FTSC; this phase has no setter.
    auto verify = m.get_verify_supports_self_update();
    EXPECT_EQ(listed(*verify), (strings{"Checking version |  | NMSVER?;", "skip if not final version |  | IDS?;",
                                        "Checking fstc |  | FTSC?;"}));
    // Passing `true` also sets `info().check_flag`.
    auto check = m.check_for_update_commands(true);
    EXPECT_TRUE(m.info().check_flag);
    EXPECT_EQ(listed(*check), (strings{"Starting check for update | FWCHECK0; | ", start_time, status, update_check,
                                       "Checking for new version |  | FWNVER?;", update_check}));
    // The install generator reports a size of 100 and starts at position 0, because its position
    // tracks the download percentage, not the commands sent.
    auto install = m.download_and_install_commands();
    EXPECT_EQ(install->size(), 100u);
    EXPECT_EQ(install->position(), 0u);
    EXPECT_EQ(listed(*install), (strings{"Starting check for update | FWDOWN0; | ", start_time, status, update_check,
                                         start_time, "checking % complete |  | FWPERC?;",
                                         "Downloading... |  | IDS?;", "Starting installation | FWINST; | ",
                                         start_time, status, update_check}));
    EXPECT_EQ(install->position(), 0u) << "the position is the percentage, not the command count";
}

// Each command is either a setter sent without waiting or a query that waits for a reply; a
// command is never both and never neither.
TEST(q4_self_update, only_the_queries_wait_for_a_reply) {
    auto m = nq7_manager();
    auto install = m.download_and_install_commands();
    while (install->has_next()) {
        const vyk::command& c = install->next();
        // The start commands are sent without waiting; the queries wait.
        EXPECT_NE(c.setter().text.empty(), c.getter().text.empty()) << c.name();
        EXPECT_FALSE(c.setter().wait_for_reply) << c.name();
        EXPECT_TRUE(c.getter().wait_for_reply) << c.name();
    }
}

// Reuses one generator across the cases. The percentage is clamped into 0..100, so 250 shows as
// 100 and -3 as 0. The size stays 100 throughout.
TEST(q4_self_update, the_progress_generator_shows_the_percentage_within_its_size) {
    faked_percent_complete_pcommand_generator g;
    const std::pair<std::int64_t, std::size_t> cases[] = {{40, 40}, {100, 100}, {250, 100}, {-3, 0}, {0, 0}};
    for (const auto& [percent, position] : cases) {
        g.set_percent(percent);
        EXPECT_EQ(g.position(), position) << percent;
        EXPECT_EQ(g.size(), 100u);
    }
}

// A valid value is optional leading whitespace, at most one sign, and decimal digits within int32.
// The cases one past either limit, trailing characters, hex, fractions, a double sign, an empty
// text and a lone '-' all give no value.
TEST(q4_self_update, decimal_values_must_be_whole_32_bit_numbers) {
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"0", 0},           {"40", 40},       {"100", 100},        {" 7", 7},         {"+5", 5},
        {"-1", -1},         {"2147483647", max}, {"-2147483648", min}, {"2147483648", {}}, {"-2147483649", {}},
        {"99999999999999999999", {}}, {"", {}}, {"-", {}},        {"4 ", {}},        {"4x", {}},
        {"0x10", {}},       {"1.0", {}},      {"--1", {}},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(q4_read_decimal_int(text), value) << "'" << text << "'";
}

// Only states 0 to 5 are accepted. A leading zero, a leading space and "-0" are still accepted.
// "A", "6" and "-1" are refused, and a huge value is refused rather than being read as 3.
TEST(q4_self_update, update_states_are_hexadecimal_digits_up_to_5) {
    using state = self_update_firmware_manager_nq7::update_state;
    const std::pair<const char*, std::optional<state>> cases[] = {
        {"0", state{0}}, {"5", state{5}}, {"03", state{3}}, {" 1", state{1}}, {"-0", state{0}}, {"6", {}},
        {"A", {}},       {"a", {}},       {"-1", {}},       {"", {}},         {"1 ", {}},       {"x", {}},
        {"100000000000000003", {}},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(q4_read_update_state(text), value) << "'" << text << "'";
}
