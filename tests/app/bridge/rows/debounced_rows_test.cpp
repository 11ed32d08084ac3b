/*
 * Tests the changed handler that a range binding runs on a worker pool when its row is moved.
 * While a run is under way, further writes post nothing and leave one more run with the newest
 * value. A run that throws does not stop later changes. A queued run whose storage was destroyed
 * with its row does not call the handler. observed_runs lets the test thread wait for handler runs
 * for a bounded time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <latch>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "bridge/rows/binding_storages.h"
#include "runtime/worker_threadpool.h"
#include "waiting.h"

using namespace std::chrono_literals;

namespace {

using namespace vyk3_qml_cpp;

// What a handler saw, for the test thread to wait on.
class observed_runs {
public:
    void record(double v) {
        std::lock_guard lock(mutex_);
        seen_.push_back(v);
        changed_.notify_all();
    }
    // Waits until at least runs values are recorded or the patience runs out, and returns false on
    // timeout.
    bool wait_for(std::size_t runs) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, vyk::testing::patience, [&] { return seen_.size() >= runs; });
    }
    std::vector<double> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<double> seen_;
};

// Idle means no worker busy and nothing queued; eventually retries until both hold or its own
// limit passes.
bool wait_until_idle(const vyk::worker_threadpool& pool) {
    return vyk::testing::eventually([&] { return pool.busy_count() == 0 && pool.queued_count() == 0; });
}

// A level slider as a levels step builds it.
struct level_row {
    // Declared before made, because the binding built in made takes the address of level.
    double level = 0.0;
    made_row<basic_storage<vyk::range_binding<double>>, QPISlider> made =
        make_slider_pi(QStringLiteral("Level"), vyk::range_binding<double>(&level, {0.0, 100.0, 1.0}),
                       &format_plain_value);
    // The row owns the storage, and members are destroyed in reverse order, so row goes before
    // made and level.
    std::unique_ptr<QPISlider> row{made.second};
};

TEST(debounced_rows, a_burst_while_a_run_is_held_costs_one_further_run_with_the_newest_value) {
    observed_runs runs;
    std::atomic<int> active{0};
    std::atomic<int> most_active{0};
    std::promise<void> held;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    level_row r;
    vyk::worker_threadpool pool(vyk::worker_threadpool_config{4, 30s});
    r.made.first->binding.set_changed_handler(pool, [&](double v) {
        const int now = ++active;
        int most = most_active.load();
        // Raises most_active to now unless it is already higher; compare_exchange_weak reloads
        // most when it fails, so the loop retries against the newest maximum.
        while (now > most && !most_active.compare_exchange_weak(most, now)) {
        }
        // Only the first run holds its worker until the test releases it.
        const bool first = runs.seen().empty();
        runs.record(v);
        if (first) {
            held.set_value();
            released.wait();
        }
        --active;
    });

    r.row->set_value(1.0);
    // The first run is now inside the handler and holding.
    held.get_future().wait();
    for (int step = 2; step <= 20; ++step) {
        r.row->set_value(step);  // dragging on while the first run works
    }
    // Nineteen writes during the held run post nothing.
    EXPECT_EQ(pool.queued_count(), 0u);  // nothing is posted beside the run under way
    release.set_value();

    ASSERT_TRUE(runs.wait_for(2));
    ASSERT_TRUE(wait_until_idle(pool));
    // The nineteen writes folded into one further run, which saw 20.
    EXPECT_EQ(runs.seen(), (std::vector<double>{1.0, 20.0}));
    // The runs never overlapped, although the pool had workers free for a second one.
    EXPECT_EQ(most_active.load(), 1);
}

TEST(debounced_rows, a_run_that_throws_does_not_stop_the_next_change) {
    observed_runs runs;
    level_row r;
    vyk::worker_threadpool pool(vyk::worker_threadpool_config{2, 30s});
    r.made.first->binding.set_changed_handler(pool, [&](double v) {
        runs.record(v);
        if (v == 1.0) {
            // Thrown inside a worker run.
            throw std::runtime_error("the curve is gone");
        }
    });

    r.row->set_value(1.0);
    ASSERT_TRUE(runs.wait_for(1));
    ASSERT_TRUE(wait_until_idle(pool));
    // The first change after the throw still posts a run.
    r.row->set_value(2.0);
    ASSERT_TRUE(runs.wait_for(2));
    EXPECT_EQ(runs.seen(), (std::vector<double>{1.0, 2.0}));
    ASSERT_TRUE(wait_until_idle(pool));
}

TEST(debounced_rows, a_row_destroyed_with_its_run_still_queued_leaves_the_run_nothing_to_touch) {
    std::atomic<int> calls{0};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::latch both_busy(2);
    auto r = std::make_unique<level_row>();
    // One worker at least, two at most: two held tasks keep the run queued.
    vyk::worker_threadpool pool(vyk::worker_threadpool_config{1, 30s});
    ASSERT_EQ(pool.max_threads(), 2u);
    // Kept as a raw pointer so the handler can reach the storage after the row is gone.
    auto* storage = r->made.first;
    // Reads the storage the way work that reaches back into its binding would.
    storage->binding.set_changed_handler(pool, [&calls, storage](double) {
        ++calls;
        // volatile keeps this read from being optimised away, so a run over a freed storage would
        // actually touch the freed memory.
        volatile double seen = storage->binding.value.get();
        (void)seen;
    });
    for (int i = 0; i < 2; ++i) {
        pool.emplace([&] {
            both_busy.count_down();
            released.wait();
        });
    }
    // Both workers are now held, so the next run can only wait in the queue.
    both_busy.wait();

    r->row->set_value(5.0);
    EXPECT_EQ(pool.queued_count(), 1u);
    r.reset();  // the screen drops its rows, and with them the storage
    release.set_value();

    ASSERT_TRUE(wait_until_idle(pool));
    // The queued run found its storage gone and never called the handler.
    EXPECT_EQ(calls.load(), 0);
}

}  // namespace
