/*
 * Tests `q4_host_version_minimum`, a getter-only command that sends the identity query and judges
 * the version in the reply against a minimum. It also tests `kvr_q4_firmware_manager`, which
 * offers no file update and builds that check only for some model types. A parameterised table
 * drives the parsing cases. Each case checks the verdict, the number kept in `value()`, and any
 * text logged under "KVRq4". The flag-taking form reports support through a `bool` instead of
 * rejecting a low version, and the manager's generator relies on that form.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "device/commands/command_generators.h"
#include "log_capture.h"
#include "profiles/q4/q4_firmware_manager.h"

using vyk::kvr_q4_firmware_manager;
using vyk::q4_host_version_minimum;
using VGR = vyk::command::VGR;

namespace {

// `value_text` is appended to "IDS" to form the reply. `logged` is the tail expected after the
// fixed prefix "q4: version check failed. ".
struct version_case {
    const char* value_text;
    int minimum;
    VGR verdict;
    std::optional<int> number;  // kept in the command
    const char* logged;         // nullptr: nothing logged
};

class host_version_check : public ::testing::TestWithParam<version_case> {};

// Worked rows: "xyz66" reads "66" at positions 3–4, and 66 < 67, so it is rejected with both
// numbers logged. "AB-56X" reads "56" and ignores the trailing X, which meets a minimum of 56
// exactly. Every rejected row leaves `value()` empty, whether the version was too low or
// unreadable.
const version_case version_cases[] = {
    // Two characters from position 3.
    {"xyz68", 67, VGR::verified, 68, nullptr},
    {"xyz67", 67, VGR::verified, 67, nullptr},
    {"xyz66", 67, VGR::rejected, std::nullopt, "version: xyz66 detected: 66, minimum: 67"},
    {"AB-56X", 56, VGR::verified, 56, nullptr},
    {"00.99", 67, VGR::verified, 99, nullptr},
    {"abc 7x", 5, VGR::verified, 7, nullptr},
    {"abc+7x", 5, VGR::verified, 7, nullptr},
    // A dotted version, read from position 4 to the end.
    {"1.0.67", 67, VGR::verified, 67, nullptr},
    {"1.0.66", 67, VGR::rejected, std::nullopt, "version: 1.0.66 detected: 66, minimum: 67"},
    {"1.0.6", 67, VGR::rejected, std::nullopt, "version: 1.0.6 detected: 6, minimum: 67"},
    {"1.0.100", 67, VGR::verified, 100, nullptr},
    // No version.
    {"AB-5X", 56, VGR::rejected, std::nullopt, "invalid version version: AB-5X, minimum: 56"},
    {"AB-567", 56, VGR::rejected, std::nullopt, "invalid version version: AB-567, minimum: 56"},
    {"1.10.67", 67, VGR::rejected, std::nullopt, "invalid version version: 1.10.67, minimum: 67"},
    {"1.0.6a", 67, VGR::rejected, std::nullopt, "invalid version version: 1.0.6a, minimum: 67"},
    {"1.0. 67", 67, VGR::rejected, std::nullopt, "invalid version version: 1.0. 67, minimum: 67"},
    {"abc-7x", 5, VGR::rejected, std::nullopt, "invalid version version: abc-7x, minimum: 5"},
    // 2^32 + 67 would wrap into a version that passes.
    {"1.0.4294967363", 67, VGR::rejected, std::nullopt, "invalid version version: 1.0.4294967363, minimum: 67"},
    // Five characters are judged; fewer are refused without a word.
    {"1.067", 67, VGR::verified, 67, nullptr},
    {"1.67", 67, VGR::rejected, std::nullopt, nullptr},
    {"", 67, VGR::rejected, std::nullopt, nullptr},
};

}  // namespace

// The capture is created before the check runs so it sees anything the check logs. When a row
// expects a log, both its message and the word "error" must appear somewhere in the captured text.
TEST_P(host_version_check, judges_the_value_text_of_the_identity_reply) {
    const auto& c = GetParam();
    vyk::testing::log_capture log("KVRq4");
    q4_host_version_minimum check(c.minimum);
    EXPECT_EQ(check.verify_getter(std::string("IDS") + c.value_text), c.verdict);
    // `value()` is compared as an optional, so a rejection must leave `std::nullopt`.
    EXPECT_EQ(check.value(), c.number);
    if (c.logged == nullptr) {
        EXPECT_EQ(log.text(), "");
    } else {
        EXPECT_NE(log.text().find(std::string("q4: version check failed. ") + c.logged), std::string::npos)
            << log.text();
        EXPECT_NE(log.text().find("error"), std::string::npos) << log.text();
    }
}

INSTANTIATE_TEST_SUITE_P(value_texts, host_version_check, ::testing::ValuesIn(version_cases));

// Without a flag, the check is a bare identity query: empty setter text, an "IDS?;" getter that
// waits up to 5000 ms, and no number until a reply verifies. "!IDS?" counts as `rejected`, not
// `not_mine`, while a power reply is `not_mine`.
TEST(q4_host_version_minimum, is_the_identity_query_awaiting_its_reply) {
    q4_host_version_minimum check(56);
    EXPECT_EQ(check.minimum(), 56);
    EXPECT_EQ(check.name(), "checking host fw minimum");
    EXPECT_EQ(check.setter().text, "");
    EXPECT_EQ(check.getter().text, "IDS?;");
    EXPECT_TRUE(check.getter().wait_for_reply);
    EXPECT_EQ(check.getter().timeout_ms, 5000);
    EXPECT_EQ(check.verify_getter("!IDS?"), VGR::rejected);
    EXPECT_EQ(check.verify_getter("Z1POW1"), VGR::not_mine);
    EXPECT_EQ(check.value(), std::nullopt);
}

// With a flag pointer, a readable but too-low version verifies and keeps its number, leaving the
// flag false. An unreadable version is still rejected and clears the stored number. A passing
// version raises the flag, and a later low one does not lower it.
TEST(q4_host_version_minimum, with_a_flag_a_low_version_completes_and_leaves_the_decision_to_the_caller) {
    bool supported = false;
    q4_host_version_minimum check(67, &supported);
    EXPECT_EQ(check.verify_getter("IDS1.0.60"), VGR::verified);
    EXPECT_EQ(check.value(), 60);
    EXPECT_FALSE(supported);

    EXPECT_EQ(check.verify_getter("IDS1.0.6x"), VGR::rejected) << "no version fails even with a flag";
    EXPECT_EQ(check.value(), std::nullopt) << "the earlier number does not linger";
    EXPECT_FALSE(supported);

    EXPECT_EQ(check.verify_getter("IDS1.0.67"), VGR::verified);
    EXPECT_TRUE(supported);
    EXPECT_EQ(check.verify_getter("IDS1.0.60"), VGR::verified);
    EXPECT_TRUE(supported) << "the flag is only ever raised";
}

// For model type 2, every update path is empty: a blank offer, no availability, null setup parts
// and command generators, and an untouched build number. The host minimum check is still required.
TEST(kvr_q4_firmware_manager, offers_no_file_update) {
    const kvr_q4_firmware_manager manager(2);
    const vyk::property_value version = vyk::version_t{9, 9, 9};
    const auto [offered, current, available] = manager.update_offer(version);
    EXPECT_EQ(offered, "");
    EXPECT_EQ(current, "");
    EXPECT_FALSE(available);
    EXPECT_FALSE(std::get<2>(manager.update_offer(vyk::property_value(std::string("x")))))
        << "any value, not only a version";
    EXPECT_FALSE(manager.is_current(version));
    EXPECT_FALSE(manager.offers_update_on_connect());
    auto setup = manager.update_setup();
    EXPECT_EQ(std::get<0>(setup), nullptr);
    EXPECT_EQ(std::get<1>(setup), nullptr);
    EXPECT_EQ(std::get<2>(setup), nullptr);
    EXPECT_EQ(manager.update_commands("folder", version, setup), nullptr);
    std::uint32_t build = 7;
    EXPECT_EQ(manager.resume_update_commands("file.upd", version, build), nullptr);
    EXPECT_EQ(build, 7u);
    EXPECT_TRUE(manager.requires_host_minimum_check());
}

// Types 5 and 6 get an empty generator and `supported` set true. Types 0–4 get one flag-form check
// with minimum 67 that first sets `supported` false. A reply of 66 still verifies, and only a
// reply of 67 raises the flag.
TEST(kvr_q4_firmware_manager, checks_host_version_67_on_types_0_to_4_only) {
    for (int type = 0; type <= 6; ++type) {
        SCOPED_TRACE(type);
        const kvr_q4_firmware_manager manager(type);
        // `supported` starts as the opposite of the expected result, so the test proves the call
        // writes it rather than leaving it alone.
        bool supported = type < 5;  // the opposite of what the call must leave
        const auto generator = manager.host_minimum_version_commands(supported);
        ASSERT_NE(generator, nullptr);
        if (type >= 5) {
            EXPECT_EQ(generator->size(), 0u) << "no traffic";
            EXPECT_TRUE(supported);
            continue;
        }
        EXPECT_FALSE(supported);
        ASSERT_EQ(generator->size(), 1u);
        auto* check = dynamic_cast<q4_host_version_minimum*>(&generator->next());
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->minimum(), 67);
        EXPECT_EQ(check->verify_getter("IDS1.0.66"), VGR::verified) << "the connection step decides";
        EXPECT_FALSE(supported);
        EXPECT_EQ(check->verify_getter("IDS1.0.67"), VGR::verified);
        EXPECT_TRUE(supported);
    }
}
