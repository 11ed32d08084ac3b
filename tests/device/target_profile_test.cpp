/*
 * Tests base_target_profile through fixture_profile, the brand selection numbers, and
 * target_profile_manager, which builds a registry from a profile_catalog filtered by list kind and
 * brand. A catalog has three lists: list kind 0 takes the first two, 1 the second and 2 the third.
 * A brand filter of 0 keeps every brand. The process-wide registry starts empty and is rebuilt by
 * install_profile_catalog. The last test runs reader threads that look codes up while the main
 * thread keeps installing catalogs, and it checks that a registry already handed out stays whole
 * after being replaced.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "device/measurement_context.h"
#include "device/target_profile_manager.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "context_fixture.h"
#include "profile_fixture.h"

using namespace vyk;
using vyk::testing::fixture_profile;

namespace {

// A firmware manager whose overrides all return empty results. It is used to check the defaults
// that the firmware_manager base gives for the members left unoverridden.
struct null_firmware final : firmware_manager {
    offer update_offer(const property_value&) const override { return {}; }
    bool is_current(const property_value&) const override { return true; }
    setup update_setup() const override { return {}; }
    std::unique_ptr<command_generator> update_commands(std::string_view, const property_value&, setup&) const override {
        return nullptr;
    }
    std::unique_ptr<command_generator> resume_update_commands(std::string_view, const property_value&,
                                                              std::uint32_t&) const override {
        return nullptr;
    }
};

}  // namespace

TEST(base_target_profile, identity_defaults_and_static_lookups) {
    // Brand numbers outside the known set, negative ones included, map to "unknown", while brand()
    // still returns the number unchanged.
    for (const auto& [brand, text] : std::vector<std::pair<int, const char*>>{
             {0, "All"}, {1, "Pellorwinde"}, {2, "Strandel"}, {3, "Velqor"}, {7, "unknown"}, {-1, "unknown"}}) {
        fixture_profile p(brand, "CODE", "Name");
        EXPECT_EQ(p.brand_name(), text) << brand;
        EXPECT_EQ(p.brand(), brand);
    }
    fixture_profile p(1, "KVR-X1", "Receiver X1");
    EXPECT_EQ(p.model_code(), "KVR-X1");
    EXPECT_EQ(p.model_name(), "Receiver X1");
    EXPECT_EQ(p.get_firmware_manager(), nullptr);
    EXPECT_EQ(p.get_pairing_manager(), nullptr);
    EXPECT_EQ(p.calibration_sweep_commands(), nullptr);
    EXPECT_EQ(p.make_self_update_firmware_manager(), nullptr);
    EXPECT_EQ(p.get_auto_phase_manager(), nullptr);
    EXPECT_EQ(p.make_auto_level_manager(nullptr), nullptr);
    // Unlike the other optional parts, poke_commands returns a generator by default, and that
    // generator holds no commands.
    auto poke = p.poke_commands();
    ASSERT_NE(poke, nullptr);
    EXPECT_EQ(poke->size(), 0u);

    EXPECT_EQ(p.lookup_speaker("Front Left"), speakers::front_left());
    EXPECT_EQ(p.lookup_speaker_profile("Profile 2"), speaker_profiles::profile_2());
    // An unknown speaker name throws lookup_error instead of returning a null speaker.
    EXPECT_THROW(p.lookup_speaker("None"), target_profile_serializer::lookup_error);

    // This constructor takes ownership of a firmware manager, with the second part passed as null.
    fixture_profile owning(std::make_unique<null_firmware>(), nullptr, 2, "SUB", "Sub");
    ASSERT_NE(owning.get_firmware_manager(), nullptr);
    EXPECT_TRUE(owning.get_firmware_manager()->offers_update_on_connect());
    EXPECT_FALSE(owning.get_firmware_manager()->requires_host_minimum_check());
    bool supported = true;
    // host_minimum_version_commands reports through its out argument: supported becomes false even
    // though it was true beforehand.
    EXPECT_EQ(owning.get_firmware_manager()->host_minimum_version_commands(supported), nullptr);
    EXPECT_FALSE(supported);
}

TEST(brand_selection, selection_numbers) {
    struct row {
        int n, brand, filter, kind;
        std::vector<int> transports;
    };
    // Each row gives a selection number, then the expected brand, brand filter, list kind and
    // transport order. Number 9 is outside the known numbers; it keeps itself as the brand, with 0
    // for filter and kind.
    for (const auto& r : {row{0, 0, 0, 0, {0, 3, 1, 2}}, row{1, 1, 2, 1, {1, 0}}, row{2, 2, 1, 1, {1, 0}},
                          row{3, 3, 0, 2, {2, 0}}, row{9, 9, 0, 0, {0, 3, 1, 2}}}) {
        const auto s = make_brand_selection(r.n);
        EXPECT_EQ(s.requested_brand, r.brand) << r.n;
        EXPECT_EQ(s.brand_filter, r.filter) << r.n;
        EXPECT_EQ(s.list_kind, r.kind) << r.n;
        EXPECT_EQ(s.transport_kinds, r.transports) << r.n;
    }
}

TEST(target_profile_manager, registers_by_list_kind_and_brand_filter) {
    const fixture_profile a(1, "A", "a"), b(2, "B", "b"), a_again(1, "A", "a2"), sub(2, "S", "s"), rcv(3, "R", "r");
    const profile_catalog catalog{{&a, &b, &a_again}, {&sub}, {&rcv}};

    const target_profile_manager all({0, 0, 0, {}}, catalog);
    EXPECT_EQ(all.profiles(), (std::vector<const target_profile*>{&a, &b, &a_again, &sub}));
    // The map holds 3 codes for 4 profiles, because a_again shares the code A with a.
    EXPECT_EQ(all.models().size(), 3u);
    EXPECT_EQ(all.find("A"), &a_again) << "a later profile with the same code replaces the earlier in the map";
    EXPECT_EQ(all.find(""), nullptr);
    // Lookup is by exact, case-sensitive model code; "a" is only a model name.
    EXPECT_EQ(all.find("a"), nullptr);

    const target_profile_manager brand2({0, 2, 0, {}}, catalog);
    EXPECT_EQ(brand2.profiles(), (std::vector<const target_profile*>{&b, &sub}));

    EXPECT_EQ(target_profile_manager({0, 0, 1, {}}, catalog).profiles(), (std::vector<const target_profile*>{&sub}));
    EXPECT_EQ(target_profile_manager({0, 0, 2, {}}, catalog).profiles(), (std::vector<const target_profile*>{&rcv}));
    const target_profile_manager none({0, 0, 5, {}}, catalog);
    EXPECT_TRUE(none.profiles().empty());
    EXPECT_EQ(none.find("A"), nullptr);
}

TEST(target_profile_manager, process_wide_lookup_misses_unknown_codes) {
    EXPECT_EQ(target_profile_manager::lookup("no such model"), nullptr);
    EXPECT_EQ(target_profile_manager::lookup(""), nullptr);
}

TEST(target_profile_manager, registries_are_built_from_the_catalog_the_program_installs) {
    // A manager built from 0 uses the installed default catalog, which stays empty until
    // install_profile_catalog runs. This check holds only while no catalog has been installed in
    // the process.
    EXPECT_EQ(target_profile_manager(0).profiles().size(), 0u) << "no catalog before start-up installs one";
    EXPECT_EQ(target_profile_manager::lookup("S"), nullptr) << "the process-wide registry, built empty";
    // These are static because the installed catalog is kept by address, as the next check shows,
    // so the catalog and its profiles must outlive the test.
    static const fixture_profile a(1, "A", "a"), sub(2, "S", "s");
    static const profile_catalog catalog{{&a}, {&sub}, {}};
    install_profile_catalog(catalog);
    EXPECT_EQ(&default_profile_catalog(), &catalog);
    EXPECT_EQ(target_profile_manager(0).profiles(), (std::vector<const target_profile*>{&a, &sub}));
    EXPECT_EQ(target_profile_manager::lookup("S"), &sub);
}

TEST(measurement_context, base_defaults) {
    vyk::testing::plan_context context;
    // Shows the defaults of the measurement_context base as seen through plan_context: metric
    // units, a zero reference distance and no reference speaker.
    EXPECT_TRUE(context.has_own_target(speaker_combinations::fronts()));
    EXPECT_EQ(context.get_distance_units(), distance_units::metric);
    const auto [distance, units, reference] = context.reference_distance(speaker_profiles::profile_1());
    EXPECT_EQ(distance, 0.0);
    EXPECT_EQ(units, distance_units::metric);
    EXPECT_EQ(reference, speakers::none());
    // Pins the numeric value of SUBWOOFER_BACK_RIGHT, so a reordering of SPEAKER_ID is caught.
    EXPECT_EQ(static_cast<int>(SPEAKER_ID::SUBWOOFER_BACK_RIGHT), 33);
}

// Project reading looks profiles up on worker threads while start-up may still
// install the program's catalog: a lookup must never read a registry that an
// installation has freed meanwhile (a sanitizer build reports it).
TEST(target_profile_manager, lookups_overlapping_installations_read_a_registry_that_stays_alive) {
    // These are static so the 64 profiles and the two catalogs stay alive after the test, since
    // the process-wide registry may still point at them. They are built only once even if the test
    // runs again.
    static std::vector<std::unique_ptr<fixture_profile>> owned;
    static profile_catalog catalogs[2];
    if (owned.empty()) {
        for (int i = 0; i < 64; ++i) {
            owned.push_back(std::make_unique<fixture_profile>(1, "M" + std::to_string(i), "model"));
            // Even and odd indices go to different catalogs, so each catalog holds 32 profiles and
            // a code is found only while its catalog is installed.
            catalogs[i % 2].whole.push_back(owned.back().get());
        }
    }
    std::atomic<bool> done{false};
    std::atomic<long> lookups{0};
    std::atomic<long> found{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            // Each reader keeps looking up all 64 codes until done is set; hits are counted to
            // show that lookups reached a live registry.
            while (!done.load()) {
                for (int i = 0; i < 64; ++i) {
                    if (target_profile_manager::lookup("M" + std::to_string(i)) != nullptr) ++found;
                    ++lookups;
                }
            }
        });
    }
    // Installations go on until the readers have looked up many times among them.
    for (long round = 0; round < 2000 || lookups.load() < 200000; ++round) {
        install_profile_catalog(catalogs[round % 2]);
    }
    done = true;
    for (auto& r : readers) r.join();
    // Only some hits are required, because which catalog is current at each lookup depends on
    // thread timing.
    EXPECT_GT(found.load(), 0);
    // The registry handed out stays whole while another replaces it.
    const auto held = target_profile_manager::process_wide();
    install_profile_catalog(catalogs[0]);
    install_profile_catalog(catalogs[1]);
    EXPECT_EQ(held->profiles().size(), 32u);
}
