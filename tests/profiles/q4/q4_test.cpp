/*
 * Checks the q4 profile catalog and the kvr_q4_base profile class. The tests cover the nine
 * registered profiles and their type, brand and developer pattern, how a developer unit gets its
 * brand, and that the parameter block follows the model type and is kept between calls. They also
 * check the measurement context's JSON round trip and its refusal of other model types or context
 * classes, and that no power-on, optional or calibration commands and no pairing manager are
 * offered. foreign_context is a minimal measurement_context of another class, used only to trigger
 * the refusals.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/commands/command_generators.h"
#include "model/speaker.h"
#include "profiles/q4/q4.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_model.h"
#include "profiles/q4/q4_test_support.h"

using vyk::kvr_q4_base;
using vyk::q4_priv::kvr_q4_measurement_context;

namespace {

using q4_test::as_q4;

// Another family's context: equal in nothing to a q4 one.
class foreign_context final : public vyk::measurement_context {
public:
    std::unique_ptr<measurement_context> clone() const override { return std::make_unique<foreign_context>(); }
    const vyk::speaker_profile* default_speaker_profile() const override { return nullptr; }
    std::vector<const vyk::speaker_profile*> speaker_profiles(
        const std::vector<const vyk::speaker_profile*>& m) const override {
        return m;
    }
    vyk::region_of_room region_of(const vyk::speaker_profile*, const vyk::speaker*) const override {
        return vyk::region_of_room::FRONT;
    }
    double chirp_level_offset() const override { return 0.0; }
    void set_chirp_level_offset(double) override {}
    std::size_t number_of_positions(const vyk::speaker_profile*) const override { return 5; }
    const vyk::crossover_option_set& crossover_options(const vyk::speaker_profile*,
                                                       const vyk::speaker_combination*) const override {
        return options_;
    }
    int available_filter_count(const vyk::speaker_profile*, const vyk::speaker*, const measurement_context&,
                               int n) const override {
        return n;
    }
    vyk::dictionary<const vyk::speaker_profile*, std::vector<const vyk::speaker*>> speakers() const override {
        return {};
    }
    std::vector<vyk::measurement_info> measurements() const override { return {}; }
    vyk::SPEAKER_ID speaker_id(const vyk::speaker*, const vyk::speaker_profile*) const override {
        return vyk::SPEAKER_ID::NONE;
    }
    // Returning false here means neither side of an equality check with a q4 context can succeed
    // through this class.
    bool equals(const measurement_context&) const override { return false; }
    customize_results customize() override { return {}; }
    std::string profile_name(const vyk::speaker_profile*) const override { return {}; }

private:
    // crossover_options returns a reference, so the set is kept as a member that outlives each
    // call.
    vyk::crossover_option_set options_{0, {80}, {}};
};

}  // namespace

TEST(kvr_q4_base, the_catalog_holds_nine_profiles_of_the_documented_kinds) {
    const auto& profiles = vyk::q4_profiles();
    // ASSERT rather than EXPECT, so the loop never indexes expected past its nine rows when the
    // catalog size is wrong.
    ASSERT_EQ(profiles.size(), 9u);
    struct kind {
        int type;
        int brand;
        bool developer;
    };
    // Registration order: developer units in second and last place.
    const kind expected[] = {{5, 3, false}, {5, 1, true},  {0, 3, false}, {1, 3, false}, {2, 3, false},
                             {3, 3, false}, {4, 3, false}, {6, 2, false}, {6, 1, true}};
    // A set collapses duplicate codes, so the size check after the loop proves every code is
    // distinct.
    std::set<std::string_view> codes;
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        const auto& p = as_q4(profiles[i]);
        SCOPED_TRACE(p.model_name());
        EXPECT_EQ(p.model_type(), expected[i].type);
        EXPECT_EQ(p.brand(), expected[i].brand);
        EXPECT_EQ(p.model_name().starts_with("Dev: "), expected[i].developer);
        // Developer units have a code that differs from their display name, while product units
        // use the code as their name.
        EXPECT_EQ(p.model_code() == p.model_name(), !expected[i].developer);
        EXPECT_FALSE(p.model_code().empty());
        codes.insert(p.model_code());
    }
    EXPECT_EQ(codes.size(), profiles.size()) << "one model code per row";
    EXPECT_EQ(as_q4(profiles[5]).model_code(), "TVP-E7") << "the demo processor";
    EXPECT_EQ(as_q4(profiles[0]).model_code(), "MNI-11") << "the demo compact receiver";
    EXPECT_EQ(as_q4(profiles[7]).brand_name(), "Strandel");
    EXPECT_EQ(as_q4(profiles[2]).brand_name(), "Velqor");
}

TEST(kvr_q4_base, a_developer_unit_always_carries_brand_one) {
    // The brand passed here is 0, yet brand() reports 1 for this form that takes a display name;
    // the three-argument form below keeps the brand it is given and uses the code as its name.
    const kvr_q4_base unit(5, 0, "TESTDEV", "Dev: Test");
    EXPECT_EQ(unit.brand(), 1);
    EXPECT_EQ(unit.model_code(), "TESTDEV");
    EXPECT_EQ(unit.model_name(), "Dev: Test");
    const kvr_q4_base product(2, 3, "KVR-TEST");
    EXPECT_EQ(product.model_code(), "KVR-TEST");
    EXPECT_EQ(product.model_name(), "KVR-TEST");
    EXPECT_EQ(product.brand(), 3);
}

TEST(kvr_q4_base, the_parameter_block_is_the_model_types) {
    for (const auto* profile : vyk::q4_profiles()) {
        const auto& p = as_q4(profile);
        // The expected block is rebuilt from the model type alone and compared field by field with
        // what the profile holds.
        const auto expected = vyk::q4_priv::q4_make_parameters(p.model_type());
        EXPECT_EQ(p.dsp_parameters().speakers, expected.speakers) << p.model_name();
        EXPECT_EQ(p.dsp_parameters().speaker_profiles, expected.speaker_profiles) << p.model_name();
        // The same address on two calls shows dsp_parameters returns a stored block, not a fresh
        // temporary.
        EXPECT_EQ(&p.dsp_parameters(), &p.dsp_parameters());
    }
}

TEST(kvr_q4_base, the_profile_stores_and_reads_its_own_context) {
    const kvr_q4_base profile(1, 3, "KVR-TEST");
    kvr_q4_measurement_context context(1);
    // A non-default value is set so the round trip proves more than the defaults survive.
    context.configuration().back_amp_c7 = vyk::q4_priv::BackAmpSelection_c7::zone_2;
    nlohmann::json j;
    profile.write_measurement_context(j, context);
    // The profile writes exactly the context's own to_json output, with nothing added.
    EXPECT_EQ(j, context.to_json());
    const auto read = profile.read_measurement_context(j);
    // The read result must be the q4 context class itself, not just some measurement_context.
    ASSERT_NE(dynamic_cast<const kvr_q4_measurement_context*>(read.get()), nullptr);
    EXPECT_TRUE(read->equals(context));
    EXPECT_TRUE(context.equals(*read));
    // A profile of model type 2 refuses JSON written from a type-1 context with runtime_error.
    EXPECT_THROW(kvr_q4_base(2, 3, "OTHER").read_measurement_context(j), std::runtime_error);
    // Writing a context of another class fails with std::bad_cast.
    EXPECT_THROW(profile.write_measurement_context(j, foreign_context()), std::bad_cast);
    EXPECT_FALSE(context.equals(foreign_context()));
}

TEST(kvr_q4_base, needs_no_power_on_optional_or_calibration_commands_and_pairs_nothing) {
    const kvr_q4_base profile(3, 3, "TVP-TEST");

    // nullptr here means the profile supplies no generator at all, not an empty one.
    EXPECT_EQ(profile.power_on_commands(), nullptr);
    EXPECT_EQ(profile.optional_commands(), nullptr);
    EXPECT_EQ(profile.calibration_sweep_commands(), nullptr);
    EXPECT_EQ(profile.get_pairing_manager(), nullptr);
}
