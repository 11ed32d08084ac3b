/*
 * Flattens the q4 profile's preparations into lists of command texts and compares them with a
 * standalone context's own queries, so the expectations follow the context instead of a hard-coded
 * list. The full preparation puts a host version check (minimum 67) in front of the configuration
 * queries. The quick preparation appends one reference-level query per profile, a validity query,
 * a host check with minimum 56, and then the mode-entry sequence. Model types 0 to 4 get the host
 * checks; types 5 and 6 do not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/commands/command_generators.h"
#include "profiles/q4/q4.h"
#include "profiles/q4/q4_firmware_manager.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_quick_measurement_context.h"
#include "profiles/q4/q4_tables.h"

// The two measurement preparations and the owned firmware manager of the q4
// profile, as lists of commands; tests/profiles runs them against the demo
// processor.

using vyk::kvr_q4_base;
using vyk::q4_host_version_minimum;
using vyk::q4_priv::kvr_q4_measurement_context;
using vyk::q4_priv::kvr_q4_quick_measurement_context;
using VGR = vyk::command::VGR;

namespace {

using strings = std::vector<std::string>;

struct listing {
    // Parallel to commands: index i in each vector refers to the same command.
    strings texts;  // what goes out first: the setter, or the query
    std::vector<vyk::command*> commands;
};

// Rewinds before walking and again afterwards, so a partly consumed generator is listed whole and
// later walks start from the beginning. The pointers refer to what next() returned, so use them
// only while the generator exists.
listing list_of(vyk::command_generator& generator) {
    listing l;
    generator.rewind();
    while (generator.has_next()) {
        auto& c = generator.next();
        l.commands.push_back(&c);
        // Each command gives one text: its setter if that is non-empty, otherwise its getter.
        l.texts.emplace_back(c.setter().text.empty() ? c.getter().text : c.setter().text);
    }
    generator.rewind();
    return l;
}

// The host check's minimum, or 0 when the command is no host check.
int host_minimum_of(vyk::command* c) {
    // The dynamic_cast picks the host check out from the plain commands.
    const auto* check = dynamic_cast<q4_host_version_minimum*>(c);
    return check != nullptr ? check->minimum() : 0;
}

// Builds a fresh context for the type and keeps only the getter texts; this becomes the expected
// core of both preparations.
strings configuration_queries(int type) {
    kvr_q4_measurement_context context(type);
    std::vector<std::shared_ptr<vyk::command>> list;
    context.build_queries(list);
    strings texts;
    for (const auto& c : list) texts.emplace_back(c->getter().text);
    return texts;
}

// The quick preparation's final five texts. Tests find the host check and the power query by
// counting back from the end of this list, so changing it moves those positions.
const strings mode_entry{"Z1POW?;", "Z1POW1;", "IDS?;", "IDS?;", "CTRL01;"};

}  // namespace

TEST(q4_preparation, a_full_measurement_checks_host_version_67_on_types_0_to_4_then_reads_the_configuration) {
    for (int type = 0; type <= 6; ++type) {
        SCOPED_TRACE(type);
        const kvr_q4_base profile(type, 3, "Q4-TEST");
        auto [generator, context] = profile.pre_measurement_commands();
        ASSERT_NE(generator, nullptr);
        const auto* q4_context = dynamic_cast<const kvr_q4_measurement_context*>(context.get());
        ASSERT_NE(q4_context, nullptr);
        EXPECT_EQ(q4_context->model_type(), type);

        const auto l = list_of(*generator);
        strings expected = configuration_queries(type);
        // Only types 0 to 4 get the host check, and it goes first.
        const bool checked = type <= 4;
        if (checked) expected.insert(expected.begin(), "IDS?;");
        EXPECT_EQ(l.texts, expected);
        EXPECT_EQ(host_minimum_of(l.commands.front()), checked ? 67 : 0);
        if (checked) {
            // A reply of 1.0.66 is one below the minimum of 67.
            EXPECT_EQ(l.commands.front()->verify_getter("IDS1.0.66"), VGR::rejected)
                << "without a flag a low version fails the preparation";
        }
        // The -6 offset comes from building the configuration queries, so it shows those queries
        // were built on the returned context.
        EXPECT_EQ(context->chirp_level_offset(), -6.0) << "the queries are the context's own";
    }
}

TEST(q4_preparation, a_quick_measurement_checks_host_version_56_on_types_0_to_4_then_enters_measurement_mode) {
    for (int type = 0; type <= 6; ++type) {
        SCOPED_TRACE(type);
        const kvr_q4_base profile(type, 3, "Q4-TEST");
        auto [generator, context] = profile.pre_quick_measurement_commands();
        ASSERT_NE(generator, nullptr);
        auto* quick = dynamic_cast<kvr_q4_quick_measurement_context*>(context.get());
        ASSERT_NE(quick, nullptr);
        EXPECT_EQ(quick->model_type(), type);

        // The expected order is configuration queries, one LCSP query per profile, Z1VYKVAL, the
        // optional IDS check, then mode entry.
        strings expected = configuration_queries(type);
        for (const auto* p : quick->speaker_profiles()) {
            // Profile number n gives "LCSP" n "0?;", so profile 2 gives LCSP20?;.
            expected.push_back("LCSP" + std::to_string(vyk::q4_priv::q4_profile_number(p)) + "0?;");
        }
        expected.push_back("Z1VYKVAL?;");
        const bool checked = type <= 4;
        if (checked) expected.push_back("IDS?;");
        expected.insert(expected.end(), mode_entry.begin(), mode_entry.end());
        const auto l = list_of(*generator);
        EXPECT_EQ(l.texts, expected);
        // This is the position just before mode entry. For types 5 and 6 that holds Z1VYKVAL,
        // which host_minimum_of reports as 0.
        const std::size_t check_at = l.commands.size() - mode_entry.size() - 1;
        EXPECT_EQ(host_minimum_of(l.commands[check_at]), checked ? 56 : 0);
        if (checked) {
            // 55 is rejected and 56 verified, so the minimum is inclusive.
            EXPECT_EQ(l.commands[check_at]->verify_getter("IDS1.0.55"), VGR::rejected);
            EXPECT_EQ(l.commands[check_at]->verify_getter("IDS1.0.56"), VGR::verified);
        }
    }
}

TEST(q4_preparation, a_device_already_on_skips_power_on_and_its_wait_inside_the_quick_preparation) {
    const kvr_q4_base profile(3, 3, "Q4-TEST");
    // Each reply gets a fresh preparation, so the first reply cannot affect the second walk.
    for (const char* power : {"1", "0"}) {
        SCOPED_TRACE(power);
        auto [generator, context] = profile.pre_quick_measurement_commands();
        // Counts back over mode_entry to the Z1POW? query.
        const std::size_t skip_at = generator->size() - mode_entry.size();
        generator->rewind();
        while (generator->position() < skip_at) (void)generator->next();
        auto& skip = generator->next();
        ASSERT_EQ(skip.getter().text, "Z1POW?;");
        // Verifying the power reply changes what the next call to next() returns, so the skip
        // decision happens inside the generator as it walks.
        EXPECT_EQ(skip.verify_getter(std::string("Z1POW") + power), VGR::verified);
        ASSERT_TRUE(generator->has_next());
        EXPECT_EQ(generator->next().name(),
                  power == std::string("1") ? "Wait for target to stabilize" : "power on");
    }
}

TEST(q4_preparation, each_preparation_makes_a_new_context) {
    const kvr_q4_base profile(1, 3, "Q4-TEST");
    auto first = profile.pre_measurement_commands();
    auto second = profile.pre_measurement_commands();
    // Comparing context addresses shows each call builds a new context, so state read during one
    // preparation does not carry into the next.
    EXPECT_NE(first.second.get(), second.second.get());
    auto quick_first = profile.pre_quick_measurement_commands();
    auto quick_second = profile.pre_quick_measurement_commands();
    EXPECT_NE(quick_first.second.get(), quick_second.second.get());
}

TEST(q4_preparation, the_firmware_manager_is_the_profiles_own_for_its_model_type) {
    for (const auto* p : vyk::q4_profiles()) {
        const auto& profile = dynamic_cast<const kvr_q4_base&>(*p);
        SCOPED_TRACE(profile.model_name());
        const auto& manager = profile.get_firmware_manager();
        ASSERT_NE(manager, nullptr);
        // The same reference is returned each time, not just the same object, so the manager is
        // built once and held by the profile.
        EXPECT_EQ(&manager, &profile.get_firmware_manager());
        EXPECT_EQ(manager.get(), profile.get_firmware_manager().get());
        const auto* q4_manager = dynamic_cast<const vyk::kvr_q4_firmware_manager*>(manager.get());
        ASSERT_NE(q4_manager, nullptr);
        EXPECT_EQ(q4_manager->model_type(), profile.model_type());
        EXPECT_FALSE(manager->offers_update_on_connect());
        EXPECT_TRUE(manager->requires_host_minimum_check());
    }
}
