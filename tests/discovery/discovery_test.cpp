/*
 * Tests the discovery loop of discovery_and_query_proc_impl against the fake finder and fake
 * clock. It covers listing, in-place updates, losing devices, device identity, the 30 s expiry,
 * restart back-dating, the search period, error reporting across finder rebuilds, the bound on
 * listed devices, and cancel/start races. The discovery fixture makes and starts discovery in
 * SetUp. Tests push descriptors into the finder and wait for the recorded "found", "updated" and
 * "lost" events. ticks() waits on the finder's ask count, so that checks depending on the clock
 * see a loop that has run with the current time. discovery_mid_tick swaps the clock's sleep for a
 * gate that can hold the loop inside its tick.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "discovery/discovery_fixture.h"

using namespace std::chrono_literals;
using vyk::testing::descriptor;
using strings = std::vector<std::string>;

namespace {

class discovery : public vyk::testing::discovery_fixture {
protected:
    void SetUp() override {
        // make() must come first, because start() calls into the procedure it builds.
        make();
        start();
    }

    // The events after the first `skip`, without the ones of the loop's ticks.
    strings events_from(std::size_t skip) const {
        const auto all = events.list();
        // Clamps the skip, so a skip past the end yields an empty list instead of an invalid
        // iterator.
        return strings(all.begin() + static_cast<std::ptrdiff_t>(std::min(skip, all.size())), all.end());
    }

    // Feeds `d`, then a known marker device, and waits for the marker: the
    // loop has judged `d` by then.
    void feed_and_settle(const hdevice_descriptor_t& d) {
        finder->push(d);
        // Each marker gets a new number for its name and fourth argument, so it is a new device
        // that must be found.
        ++markers_;
        const auto marker = descriptor("marker " + std::to_string(markers_), "TP1", 2,
                                       static_cast<std::uint16_t>(1000 + markers_));
        finder->push(marker);
        wait_for("found " + marker.friendly_name);
    }

    int markers_ = 0;
};

}  // namespace

TEST_F(discovery, lists_a_device_once_updates_it_in_place_and_loses_it_when_it_leaves) {
    auto d = descriptor("Kitchen", "TP1");
    finder->push(d);
    wait_for("found Kitchen");
    const auto first = item("Kitchen");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->model_name(), "Model TP1");
    EXPECT_EQ(first->path(), "127.0.0.7");

    d.friendly_name = "Kitchen";
    // A listed device changing to another known model is updated, not relisted.
    d.model_code = "FW1";  // another supported model: the same device, its profile changes
    finder->push(d);
    wait_for("updated Kitchen");
    // Same pointer, because the update changes the listed object in place.
    EXPECT_EQ(item("Kitchen"), first) << "an update reports the listed object itself";
    EXPECT_EQ(first->model_name(), "Model FW1");

    // A withdrawn descriptor loses the device. It reports the same object and is never found
    // twice.
    d.withdrawn = true;
    finder->push(d);
    wait_for("lost Kitchen");
    EXPECT_EQ(item("Kitchen"), first);
    EXPECT_EQ(count("found Kitchen"), 1);
}

TEST_F(discovery, a_device_is_known_by_finder_port_address_and_serial_number) {
    const auto d = descriptor("Den", "TP1");
    finder->push(d);
    wait_for("found Den");
    auto renamed = d;
    renamed.friendly_name = "Den 2";  // the other texts may change
    finder->push(renamed);
    wait_for("updated Den 2");
    auto by_finder = d;
    by_finder.finder_index = 3;
    auto by_port = d;
    by_port.port = 15000;
    auto by_address = d;
    by_address.address = "127.0.0.8";
    auto by_serial = d;
    by_serial.serial_number = "SN2";
    // Each copy differs from the first in exactly one of the four keys. Each is therefore a new
    // device, listed again under the name "Den".
    for (const auto& other : {by_finder, by_port, by_address, by_serial}) finder->push(other);
    // Five finds: the first plus the four copies. None of them counts as an update of the renamed
    // device.
    wait_for("found Den", 5);
    EXPECT_EQ(count("updated Den 2"), 1);
}

TEST_F(discovery, unsupported_and_leaving_devices_are_never_listed_and_a_model_change_to_unknown_loses_it) {
    // Only events after this point are checked, so earlier ones cannot match.
    const std::size_t before = events.list().size();
    feed_and_settle(descriptor("Stranger", "NOSUCHMODEL", 2, 1));
    auto leaving = descriptor("Ghost", "TP1", 2, 2);
    leaving.withdrawn = true;
    feed_and_settle(leaving);
    for (const auto& e : events_from(before)) {
        EXPECT_EQ(e.find("Stranger"), std::string::npos) << e;
        EXPECT_EQ(e.find("Ghost"), std::string::npos) << e;
    }

    // Once a listed device changes to an unknown model, it is lost rather than kept.
    auto d = descriptor("Attic", "TP1", 2, 3);
    finder->push(d);
    wait_for("found Attic");
    d.model_code = "NOSUCHMODEL";
    finder->push(d);
    wait_for("lost Attic");
}

TEST_F(discovery, a_device_not_seen_for_more_than_30_s_is_lost_and_one_seen_exactly_30_s_ago_stays) {
    const auto t0 = clock.now();
    finder->push(descriptor("Study", "TP1"));
    wait_for("found Study");
    // A device seen exactly 30 s ago is at the boundary and stays listed. ticks() makes sure the
    // loop judged it at this time.
    clock.set(t0 + 30s);
    ticks();
    EXPECT_EQ(count("lost Study"), 0) << "seen exactly 30 s ago";
    // One nanosecond more goes past the bound.
    clock.set(t0 + 30s + 1ns);
    wait_for("lost Study");
}

TEST_F(discovery, a_restart_reports_the_known_devices_at_once_back_dated_by_15_s) {
    const auto t0 = clock.now();
    finder->push(descriptor("Hall", "TP1"));
    wait_for("found Hall");
    stop();
    EXPECT_EQ(finder->stops.load(), 1) << "the finder is told to stop";

    // After 100 s, any plain expiry would have dropped Hall. The restart instead reports it at
    // once and reuses the finder.
    const auto t1 = t0 + 100s;
    clock.set(t1);
    start();
    wait_for("found Hall", 2);
    EXPECT_EQ(finders_made.load(), 1) << "the finder survives a stop";
    // It is back-dated to t1 - 15 s, so at t1 + 15 s it is exactly 30 s old and kept. One more
    // nanosecond loses it.
    clock.set(t1 + 15s);
    ticks();
    EXPECT_EQ(count("lost Hall"), 0) << "back-dated to exactly 30 s ago";
    clock.set(t1 + 15s + 1ns);
    wait_for("lost Hall");
}

TEST_F(discovery, a_second_start_while_running_only_replaces_the_callbacks) {
    vyk::testing::event_log second;
    // Every callback except found and stopped is null.
    discovery_->start_discovery([&](std::shared_ptr<vyk::dev_info_t> d) { second.add("found " + d->friendly_name()); },
                                nullptr, nullptr, nullptr, [&] { second.add("stopped"); });
    EXPECT_FALSE(discovery_->is_idle()) << "the loop runs";
    finder->push(descriptor("Porch", "TP1"));
    vyk::testing::happens_in_time([&] { return second.has("found Porch"); }, "found through the new callbacks");
    EXPECT_FALSE(events.has("found Porch"));
    EXPECT_EQ(finder->searches.load(), 1) << "no second loop: time stands still, so one search";
    discovery_->cancel();
    vyk::testing::happens_in_time([&] { return second.has("stopped"); }, "stopped through the new callback");
    vyk::testing::happens_in_time([&] { return discovery_->is_idle(); }, "an idle pool");
}

TEST_F(discovery, a_search_is_repeated_every_second) {
    // Lets the first search happen, so the count below starts after it.
    ticks();  // past the first search
    const int before = finder->searches.load();
    // Exactly one second is not yet enough for a new search.
    clock.advance(1s);
    ticks();
    EXPECT_EQ(finder->searches.load(), before) << "not more than 1 s";
    clock.advance(1ns);
    vyk::testing::happens_in_time([&] { return finder->searches.load() > before; }, "a new search");
}

// A failing finder operation is retried until it succeeds, with a new finder
// each time; the user hears of it once per operation, never for a single failure.
// The capture is made before the loop starts logging.
class logged_discovery : public discovery {
protected:
    // A member is constructed before SetUp runs, so the capture sees the loop from its start.
    vyk::testing::log_capture logs{"DISCOVERY"};
};

TEST_F(logged_discovery, a_failing_finder_operation_reports_error_1_once_and_a_single_failure_none) {
    const int made = finders_made.load();
    // One failure: the finder is rebuilt and no error is reported.
    finder->next_failures = 1;
    vyk::testing::happens_in_time([&] { return finder->failures.load() >= 1; }, "the failure");
    ticks();
    EXPECT_EQ(count("error 1"), 0) << "a single failure";
    EXPECT_GT(finders_made.load(), made) << "the finder was built anew";

    finder->next_failures = -1;
    // At least eleven failures: the earlier one plus ten more with no success between them. That
    // run reports error 1 once.
    vyk::testing::happens_in_time([&] { return finder->failures.load() >= 11; }, "ten failures more");
    EXPECT_EQ(count("error 1"), 1);
    finder->push(descriptor("Garage", "TP1"));
    // A success lets the pushed device be found. The earlier report is not repeated.
    finder->next_failures = 0;
    wait_for("found Garage");
    EXPECT_EQ(count("error 1"), 1);

    // The operation that found it, and has reported its failures already,
    // ends only when the finder has nothing more for it: failures before
    // that would still be its own. Two asks later the loop is in a new one.
    ticks();
    const int failed = finder->failures.load();
    // Two failures in a row in a fresh operation are enough for its own single report.
    finder->next_failures = 2;
    vyk::testing::happens_in_time([&] { return finder->failures.load() >= failed + 2; }, "two failures more");
    wait_for("error 1", 2);
    // The log line carries the system error code the fake finder fails with.
    EXPECT_NE(logs.text().find("Got a discovery error: got system error code 10051"), std::string::npos);
}

// A flood of made-up answers (each a different device) lists no more than the
// bound; the rest are dropped with one log line, and a listed device still
// updates. Once one is lost there is room for a new one.
TEST_F(logged_discovery, a_flood_of_devices_lists_at_most_the_bound_and_logs_the_rest_once) {
    const std::size_t bound = vyk::discovery_detail::connection_target_handler::max_listed_devices;
    // The log line checked below names this count.
    ASSERT_EQ(bound, 256u);
    const auto fake = [](std::size_t i) {
        // Distinct names and fourth arguments make each one a different device.
        return descriptor("Fake " + std::to_string(i), "TP1", 2, static_cast<std::uint16_t>(20000 + i));
    };
    // 556 devices are pushed, 300 more than the bound.
    for (std::size_t i = 0; i < bound + 300; ++i) finder->push(fake(i));
    vyk::testing::happens_in_time([&] { return finder->pending() == 0; }, "the flood taken in");
    ticks();
    const auto found = [&] {
        int n = 0;
        for (const auto& e : events.list()) n += e.starts_with("found Fake ") ? 1 : 0;
        return n;
    };
    // The devices are listed in push order, so "Fake 255" is the last one that fits. "Fake 256"
    // must never appear.
    wait_for("found Fake " + std::to_string(bound - 1));
    EXPECT_EQ(found(), static_cast<int>(bound));
    EXPECT_EQ(count("found Fake " + std::to_string(bound)), 0);
    const auto full = [&] {
        const std::string text = logs.text();
        const std::string line = "256 devices listed: further devices are ignored until one is lost";
        int n = 0;
        // Counts every occurrence, because the line must be logged once and not once per dropped
        // device.
        for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(full(), 1) << logs.text();

    // Even when the list is full, a listed device still takes updates.
    auto renamed = fake(7);
    renamed.friendly_name = "Fake 7 renamed";
    finder->push(renamed);
    wait_for("updated Fake 7 renamed");

    auto leaving = fake(3);
    leaving.withdrawn = true;
    finder->push(leaving);
    // Losing one device frees a slot, which the next new device takes. The total of "found Fake"
    // stays at the bound, so no dropped device slipped in.
    wait_for("lost Fake 3");
    finder->push(descriptor("Latecomer", "TP1", 2, 19000));
    wait_for("found Latecomer");
    EXPECT_EQ(found(), static_cast<int>(bound));
}

TEST_F(discovery, a_cancel_ends_a_failing_operation) {
    finder->next_failures = -1;
    // Waits until the failures are reported. The cancel then has to end a loop that keeps failing.
    wait_for("error 1");
    stop();
    EXPECT_TRUE(vyk::testing::eventually([&] { return discovery_->is_idle(); }));
}

TEST(discovery_procedure, destroying_a_running_discovery_logs_the_late_cancel) {
    vyk::testing::counting_dispatcher dispatcher;
    vyk::testing::fake_clock clock;
    auto finder = std::make_shared<vyk::testing::fake_finder>();
    const vyk::target_profile_manager registry(vyk::brand_selection{}, vyk::profile_catalog{});
    vyk::testing::log_capture logs("DISCOVERY");
    auto procedure = std::make_unique<vyk::discovery_and_query_proc_impl>(
        &dispatcher, registry, std::vector<int>{0}, vyk::discovery_and_query_proc_impl::demo_devices{}, "",
        vyk::discovery_and_query_proc_impl::environment{
            [&](const std::vector<int>&, vyk::discovery_and_query_proc_impl::demo_devices) { return finder; },
            clock.source()});
    // Starts with every callback null, so only the log shows anything.
    procedure->start_discovery(nullptr, nullptr, nullptr, nullptr, nullptr);
    vyk::testing::happens_in_time([&] { return finder->nexts.load() > 0; }, "the loop");
    // Destroys the procedure while its loop runs, without a cancel first.
    vyk::testing::finishes_in_time([&] { procedure.reset(); }, "the destruction");
    dispatcher.drain();
    const auto text = logs.text();
    EXPECT_NE(text.find("May crash! managed to cancel a task that should have already canceled"), std::string::npos);
    // The warning is logged before the destructor's own line.
    EXPECT_LT(text.find("May crash!"), text.find("~discovery_and_query_proc_impl()"));
}

namespace {

// Discovery whose loop can be held inside its tick's sleep, so that a cancel
// and the next start both happen before the loop notices the cancel.
class discovery_mid_tick : public vyk::testing::discovery_fixture {
protected:
    void SetUp() override {
        auto source = clock.source();
        // While holding_ is set, each sleep counts itself in held_ and blocks until release().
        // Otherwise it sleeps on the fake clock as before.
        source.sleep = [this, sleep = source.sleep](vyk::discovery_detail::clock_source::duration d) {
            std::unique_lock lock(gate_mutex_);
            if (holding_) {
                ++held_;
                gate_.notify_all();
                gate_.wait(lock, [this] { return !holding_; });
                return;
            }
            lock.unlock();
            sleep(d);
        };
        // Built here with the gated source instead of through make(). Each test calls start()
        // itself.
        discovery_ = std::make_unique<vyk::discovery_and_query_proc_impl>(
            &dispatcher_, *registry_, std::vector<int>{0}, vyk::discovery_and_query_proc_impl::demo_devices{}, "",
            vyk::discovery_and_query_proc_impl::environment{
                [this](const std::vector<int>&, vyk::discovery_and_query_proc_impl::demo_devices) {
                    return std::static_pointer_cast<vyk::testing::dac::device_finder>(finder);
                },
                source});
    }
    // Releases a held loop, so that the fixture's destruction can end it.
    void TearDown() override { release(); }

    // Returns once the loop sleeps in its tick, held there until `release`.
    void hold_in_tick() {
        std::unique_lock lock(gate_mutex_);
        holding_ = true;
        const int before = held_;
        // A failed ASSERT only returns from this helper. The test then goes on without the loop
        // being held.
        ASSERT_TRUE(gate_.wait_for(lock, vyk::testing::patience, [&] { return held_ > before; })) << "the loop sleeps";
    }
    void release() {
        {
            std::lock_guard lock(gate_mutex_);
            holding_ = false;
        }
        gate_.notify_all();
    }

    void start_second() {
        discovery_->start_discovery(
            [this](std::shared_ptr<vyk::dev_info_t> d) { second.add("found " + d->friendly_name()); }, nullptr,
            nullptr, nullptr, [this] { second.add("stopped"); });
    }

    vyk::testing::event_log second;

private:
    std::mutex gate_mutex_;
    std::condition_variable gate_;
    bool holding_ = false;
    int held_ = 0;
};

}  // namespace

// The cancel and the second start both land while the loop is still held in its tick, before it
// could notice the cancel.
TEST_F(discovery_mid_tick, a_start_while_the_canceled_loop_still_sleeps_keeps_a_loop_with_the_new_callbacks) {
    start();
    finder->push(descriptor("Hall", "TP1"));
    wait_for("found Hall");
    hold_in_tick();
    discovery_->cancel();
    start_second();
    release();

    // The new start gets the known device reported to it, just as a restart would.
    vyk::testing::happens_in_time([&] { return second.has("found Hall"); }, "the known device, to the new start");
    finder->push(descriptor("Porch", "TP1", 2, 1001));
    vyk::testing::happens_in_time([&] { return second.has("found Porch"); }, "a new device, to the new start");
    EXPECT_FALSE(discovery_->is_idle()) << "the loop runs on";
    // Only the second start's callbacks receive new devices.
    EXPECT_FALSE(events.has("found Porch")) << "the first start's callbacks are replaced";

    discovery_->cancel();
    vyk::testing::happens_in_time([&] { return second.has("stopped"); }, "stopped through the new callback");
    vyk::testing::happens_in_time([&] { return discovery_->is_idle(); }, "an idle pool");
}

TEST_F(discovery_mid_tick, a_cancel_after_such_a_start_still_ends_the_loop) {
    start();
    hold_in_tick();
    discovery_->cancel();
    start_second();
    // The cancel withdraws the start that is waiting and returns true for it.
    EXPECT_TRUE(discovery_->cancel()) << "the waiting start is taken back";
    release();

    vyk::testing::happens_in_time([&] { return discovery_->is_idle(); }, "an idle pool");
    finder->push(descriptor("Porch", "TP1"));
    // Runs anything posted, to show that the withdrawn start's callback hears nothing.
    dispatcher_.drain();
    EXPECT_FALSE(second.has("found Porch"));
}
