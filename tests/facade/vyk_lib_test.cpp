/*
 * Exercises the library facade through catalogues the tests install themselves: each test builds a
 * profile catalog, installs it and creates the library with `initialize`, then checks the brand
 * and model lists, the demo devices, and discovery and connection to a demo device inside a
 * private network namespace. The fixture keeps the catalog that was installed before the test and
 * puts it back in TearDown, after the library is destroyed and the counting dispatcher drained.
 * Each test works in a fresh temporary folder that also receives the log output.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "device/profile_catalog.h"
#include "device/commands/command_generators.h"
#include "discovery/discovery_fixture.h"
#include "facade/vyk_lib.h"
#include "log_capture.h"
#include "pals/log_helper.h"
#include "bounded_wait.h"
#include "procedures/test_support.h"
#include "transport/netns.h"

using vyk::testing::attempt_probe;
using vyk::testing::test_profile;
using strings = std::vector<std::string>;
using views = std::vector<std::string_view>;

namespace {

// A profile of a given brand and model name.
class named_profile : public vyk::testing::fixture_profile {
public:
    named_profile(int brand, std::string code, std::string name)
        : fixture_profile(brand, std::move(code), std::move(name)) {}
};

class facade : public ::testing::Test {
protected:
    // mkdtemp fills in the trailing Xs inside the writable array itself, so `folder` is taken from
    // `pattern` only after the call succeeds. A null result fails SetUp and stops the test before
    // anything writes into a folder that does not exist.
    void SetUp() override {
        char pattern[] = "/tmp/vyk_facade_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        // The demo devices keep their configuration files in the log folder.
        vyk::mini_pals::logging::LogHelper::InitializeLogging(folder.string());
        // Taken before any test installs its own catalog, so TearDown can restore the process-wide
        // one; it points at that catalog object, not at a copy.
        previous_catalog = &vyk::default_profile_catalog();
    }
    // The library is destroyed before the dispatcher is drained, and both happen before the
    // catalog is restored and the folder removed. Work the library left queued therefore still
    // runs with its catalog and folder in place.
    void TearDown() override {
        lib.reset();
        dispatcher.drain();
        vyk::install_profile_catalog(*previous_catalog);
        // The error_code overload of remove_all does not throw, so a folder that cannot be removed
        // does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The catalog is installed before the library is created, so the library sees the test's
    // profiles from its first call.
    void initialize(const vyk::profile_catalog& catalog) {
        vyk::install_profile_catalog(catalog);
        lib = vyk::vyk_lib::initialize(&dispatcher, "/opt/vyk/firmware/", folder.string());
    }
    // dynamic_cast to a reference throws std::bad_cast if `lib` is not a vyk_lib_impl; the tests
    // use it to reach demo_devices.
    vyk::vyk_lib_impl& impl() { return dynamic_cast<vyk::vyk_lib_impl&>(*lib); }

    std::filesystem::path folder;
    const vyk::profile_catalog* previous_catalog = nullptr;
    vyk::testing::counting_dispatcher dispatcher;
    std::unique_ptr<vyk::vyk_lib> lib;
};

}  // namespace

// A process starts its log once: whatever ran before in this process, a
// second start says nothing.
TEST_F(facade, logging_starts_once_per_process) {
    // The capture is attached before the early start. The first check allows zero lines or one
    // because an earlier test in the same process may already have started logging.
    vyk::testing::log_capture logs("VYKLIB");
    vyk::vyk_lib::logging_early_initialize(folder.string());
    EXPECT_LE(vyk::testing::lines_with(logs.text(), "First time init of logging").size(), 1u);
    initialize(vyk::profile_catalog{});
    EXPECT_EQ(vyk::testing::lines_with(logs.text(), "Initializing version 3.2-243-g7165ba1").size(), 1u);
    // After clearing, only what the second early start writes can show up.
    logs.clear();
    vyk::vyk_lib::logging_early_initialize(folder.string());
    EXPECT_TRUE(vyk::testing::lines_with(logs.text(), "First time init of logging").empty());
}

TEST_F(facade, brands_and_models_come_from_the_catalog_in_its_order) {
    // Brands are listed in order of first appearance, `whole` before `subwoofers`: 3 from Zeta, 1
    // from Beta, then 2 from Sub. Brand 3 holds Zeta, Alpha and Dev: Proto, which come out as
    // Alpha, Zeta.
    const named_profile zeta(3, "Z1", "Zeta"), beta(1, "B1", "Beta"), alpha(3, "A1", "Alpha"),
        dev(3, "D1", "Dev: Proto"), beta_again(1, "B2", "Beta"), sub(2, "S1", "Sub");
    vyk::profile_catalog catalog;
    catalog.whole = {&zeta, &beta, &alpha, &dev, &beta_again};
    catalog.subwoofers = {&sub};
    initialize(catalog);
    EXPECT_EQ(lib->brands(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(lib->models_of_brand(3), (views{"Alpha", "Zeta"})) << "sorted, without development units";
    EXPECT_EQ(lib->models_of_brand(1), views{"Beta"}) << "a model listed twice is named once";
    // Brand 0 is in neither list and yields an empty list, not an error.
    EXPECT_TRUE(lib->models_of_brand(0).empty());
    const auto by_brand = lib->models_by_brand();
    // One entry per brand, including the subwoofer-only brand 2.
    EXPECT_EQ(by_brand.size(), 3u);
    EXPECT_EQ(by_brand.at(2), views{"Sub"});
    EXPECT_EQ(by_brand.at(3), lib->models_of_brand(3));
}

// In the second half, discovery is asked for first, demo mode is set afterwards and discovery is
// asked for again, and no demo devices exist. So the demo devices are only made when the procedure
// is first created.
TEST_F(facade, demo_mode_adds_the_six_demo_groups_only_when_set_before_discovery_is_first_asked_for) {
    initialize(vyk::profile_catalog{});
    lib->set_demo_mode(true);
    auto* procedure = lib->discovery();
    ASSERT_NE(procedure, nullptr);
    EXPECT_EQ(lib->discovery(), procedure) << "one procedure";
    EXPECT_EQ(vyk::vyk_lib_impl::demo_groups(), (std::vector<int>{1, 0, 2, 4, 3, 5}));
    ASSERT_EQ(impl().demo_devices().size(), 7u) << "groups 1, 0, 2, 4, 3, 5: one, two and four of one";
    for (const auto& device : impl().demo_devices()) EXPECT_NE(device, nullptr);

    lib.reset();
    initialize(vyk::profile_catalog{});
    lib->discovery();
    lib->set_demo_mode(true);
    lib->discovery();
    EXPECT_TRUE(impl().demo_devices().empty());
}

// The whole road through the facade: the demo devices are found through the one
// combined finder, the one with a registered profile is listed, and connecting
// to it asks for its passcode until the right one unlocks it.
TEST_F(facade, discovers_and_connects_a_demo_device) {
    // The network finder needs a namespace of its own; where one cannot be entered, the test is
    // skipped rather than failed.
    if (const auto why = vyk::test::enter_private_netns(); !why.empty()) {
        GTEST_SKIP() << "no private network namespace for the network finder: " << why;
    }
    // The demo subwoofer "DQ10", locked with the passcode 1234 (as a locked device
    // left its file).
    std::ofstream(folder / "DQ__s_demo.json") << R"({"SPC":"1234","CPC":"0"})";
    // This is the only profile in the catalog, so the finder lists this demo device as Model DQ10.
    const test_profile dq10("DQ10");
    vyk::profile_catalog catalog;
    catalog.whole = {&dq10};
    initialize(catalog);
    lib->set_demo_mode(true);

    vyk::testing::event_log listed;
    // The found callback runs on a discovery thread, so `found` is written and read under this
    // mutex, while `listed` records the events the test waits on.
    std::mutex m;
    std::shared_ptr<vyk::dev_info_t> found;
    auto* discovery = lib->discovery();
    discovery->start_discovery(
        [&](std::shared_ptr<vyk::dev_info_t> d) {
            {
                std::lock_guard lock(m);
                found = d;
            }
            listed.add("found " + d->model_name());
        },
        nullptr, nullptr, [&](vyk::discovery_and_query_proc::err_t) { listed.add("error"); },
        [&] { listed.add("stopped"); });
    vyk::testing::happens_in_time([&] { return listed.has("found Model DQ10"); }, "the demo subwoofer listed");
    {
        std::lock_guard lock(m);
        EXPECT_TRUE(found->is_demo());
        EXPECT_EQ(found->path(), "demo mode");
    }

    // Each passcode request takes the next entry. 0000 is refused and 1234 matches the file
    // written above, which gives two requests and then a result.
    attempt_probe probe;
    probe.passcodes = {"0000", "1234"};
    probe.start(*discovery, found);
    ASSERT_EQ(probe.end(), "result");
    EXPECT_EQ(probe.events.list(), (strings{"passcode?", "passcode?", "result"}));
    const auto holder = probe.holder();
    EXPECT_TRUE(holder->demo);
    EXPECT_EQ(holder->profile, &dq10);

    // The connection is the holder's now: the unlocked device answers.
    vyk::basic_command_generator query;
    query.add_query(1, "lock state", "CPC").add_query(1, "volume", "VOL");
    std::unique_ptr<vyk::command_generator> owned = std::make_unique<vyk::basic_command_generator>(query);
    ASSERT_TRUE(holder->engine.execute_with_retry(owned));
    // rewind returns the generator to its first command, so the results are read in the order the
    // queries were added: lock state, then volume.
    owned->rewind();
    EXPECT_EQ(owned->next().result(), "1");
    EXPECT_EQ(owned->next().result(), "-30");

    // Cancelling ends discovery, and the stopped callback must arrive after the single listing
    // with no error in between.
    discovery->cancel();
    vyk::testing::happens_in_time([&] { return listed.has("stopped"); }, "the end of discovery");
    EXPECT_FALSE(listed.has("error"));
    EXPECT_EQ(listed.list(), (strings{"found Model DQ10", "stopped"})) << "the other demo devices have no profile";
}
