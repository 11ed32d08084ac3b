/*
 * Tests property_container as a cache of device properties read through a connection_helper over a
 * scripted connection. A value appears only after refresh, which looks the key up in the profile's
 * table, sends that property's query and stores the parsed reply. A refused read drops the entry,
 * and the key is looked up and sent once more. During refresh the engine's progress callback and
 * retry policy are not used, and they are in force again afterwards; query runs under them. The
 * fixture's responder answers only "VER?;" and refuses it while refusals_left is positive.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/property_builders.h"
#include "discovery/property_container.h"
#include "transport/scripted_connection.h"

namespace {

using vyk::connection_helper;
using vyk::property_container;
using vyk::test::scripted_connection;
using strings = std::vector<std::string>;

// A profile whose property table knows "firmware_version" only.
struct table_profile {
    // Counts table lookups so tests can tell when the container asked the profile again; it is
    // mutable because lookup_property is const.
    mutable int lookups = 0;
    std::shared_ptr<vyk::target_property> lookup_property(std::string_view key) const {
        ++lookups;
        // Any other key yields null, which refresh reports as a failure before anything is sent.
        if (key != "firmware_version") return nullptr;
        return vyk::make_readonly_property(key, "VER", vyk::base_basic_property_impl::parse_version);
    }
};

struct cache : ::testing::Test {
    std::shared_ptr<scripted_connection> conn = std::make_shared<scripted_connection>();
    connection_helper engine{conn};
    table_profile profile;
    property_container container;
    int refusals_left = 0;  // the device refuses this many queries first

    void SetUp() override {
        conn->respond = [this](const std::string& sent) -> strings {
            // Other commands get no reply lines.
            if (sent != "VER?;") return {};
            if (refusals_left > 0) {
                --refusals_left;
                // A refusal is the query with a leading "!", and each one uses up one of
                // refusals_left.
                return {"!VER?;"};
            }
            return {"VER2.4.0;"};
        };
    }
};

TEST_F(cache, value_of_needs_a_refresh_first) {
    EXPECT_EQ(container.value_of("firmware_version"), nullptr);
    EXPECT_EQ(profile.lookups, 0);
    // refresh returns a success flag paired with the key it handled.
    const auto [ok, key] = container.refresh(engine, profile, "firmware_version");
    EXPECT_TRUE(ok);
    EXPECT_EQ(key, "firmware_version");
    ASSERT_NE(container.value_of("firmware_version"), nullptr);
    EXPECT_TRUE(vyk::property_value_equals(*container.value_of("firmware_version"), vyk::version_t{2, 4, 0}));
    EXPECT_EQ(conn->sent, strings{"VER?;"});
}

TEST_F(cache, unknown_key_fails_without_traffic) {
    const auto [ok, key] = container.refresh(engine, profile, "serial_number");
    EXPECT_FALSE(ok);
    EXPECT_EQ(container.value_of("serial_number"), nullptr);
    EXPECT_TRUE(conn->sent.empty());
}

TEST_F(cache, second_attempt_rescues_a_failed_read) {
    refusals_left = 1;
    EXPECT_TRUE(container.refresh(engine, profile, "firmware_version").first);
    EXPECT_EQ(conn->sent, (strings{"VER?;", "VER?;"}));
    EXPECT_EQ(profile.lookups, 2);  // the failed read dropped the entry
    EXPECT_NE(container.value_of("firmware_version"), nullptr);
}

TEST_F(cache, two_failures_leave_an_empty_entry_and_the_engine_settings_come_back) {
    std::vector<std::pair<std::size_t, std::size_t>> progress;
    // outer is kept until the end of the test, so this recording callback and these flags stay
    // installed across the refresh and the later read.
    const auto outer = engine.override_settings(
        {[&](std::size_t done, std::size_t total) { progress.emplace_back(done, total); }, true, true});
    refusals_left = 2;
    EXPECT_FALSE(container.refresh(engine, profile, "firmware_version").first);
    EXPECT_EQ(container.value_of("firmware_version"), nullptr);
    EXPECT_EQ(conn->reconnects, 0);  // neither retried nor reconnected during the refresh
    EXPECT_TRUE(conn->open);
    EXPECT_TRUE(progress.empty());

    // Afterwards the progress callback and the retry policy are active again.
    auto read = vyk::make_readonly_property("firmware_version", "VER", vyk::base_basic_property_impl::parse_version);
    // No refusals remain, so this read succeeds at once and reports exactly one progress step, (1,
    // 1).
    EXPECT_TRUE(engine.execute_with_retry(read->check_value()));
    EXPECT_EQ(progress, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 1}}));
}

TEST_F(cache, query_follows_the_engine_retry_policy) {
    refusals_left = 1;
    // One refusal is queued, so the value arrives only through the engine's retry, which
    // reconnected once.
    ASSERT_NE(container.query(engine, profile, "firmware_version"), nullptr);  // retry with reconnect
    EXPECT_EQ(conn->reconnects, 1);
}

}  // namespace
