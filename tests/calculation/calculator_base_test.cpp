#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "calculation/combine_positions.h"
#include "calculation/speaker_levels.h"
#include "calculation_fixture.h"
#include "waiting.h"

using namespace std::chrono_literals;
using calculation_fixture::environment;
using vyk::calculations::calculator_base;
using vyk::calculations::calculator_base_args;

namespace {

/// Lets tasks finish one after another in an order the test chooses.
struct finish_order {
    std::mutex mutex;
    std::condition_variable changed;
    int finished = 0;
    std::vector<int> completed;

    /// Blocks (at most the tests' patience) until `turn` tasks have finished,
    /// then records `index` as finished.
    void finish_at(int turn, int index) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, vyk::testing::patience, [&] { return finished == turn; });
        ++finished;
        completed.push_back(index);
        changed.notify_all();
    }
};

/// A step that finishes at its turn and returns ten times its index; it throws
/// instead when its index is `failing`.
class turn_step : public calculator_base {
public:
    using calculator_base::calculator_base;
    int operator()(int index, int turn, int failing, finish_order& order) {
        if (index == failing) {
            order.finish_at(turn, index);
            throw std::runtime_error("task " + std::to_string(index));
        }
        order.finish_at(turn, index);
        return index * 10;
    }
};

/// Fans `turn_step` out over `count` tasks, the last posted finishing first.
class reversed_fan_out : public calculator_base {
public:
    using calculator_base::calculator_base;
    std::vector<int> operator()(int count, int failing, finish_order& order) {
        vyk::worker_threadpool_waiter<int> waiter(pool());
        for (int i = 0; i < count; ++i) {
            chain_on<turn_step>(waiter, i, count - 1 - i, failing, std::ref(order));
        }
        std::vector<int> out;
        waiter.get_all(out);
        return out;
    }
};

/// Posts untyped tasks, the first of which fails before the others finish.
class untyped_tasks : public calculator_base {
public:
    using calculator_base::calculator_base;
    void operator()(finish_order& order) {
        post_task([&order] {
            order.finish_at(0, 0);
            throw std::runtime_error("untyped");
        });
        for (int i = 1; i < 4; ++i) {
            post_task([&order, i] {
                std::this_thread::sleep_for(20ms);
                order.finish_at(i, i);
            });
        }
        wait_for_tasks();
    }
};

}  // namespace

TEST(calculator_base, gathers_results_in_posting_order_when_later_tasks_finish_first) {
    environment env;
    finish_order order;
    reversed_fan_out step(env.args());
    EXPECT_EQ(step(4, -1, order), (std::vector<int>{0, 10, 20, 30}));
    EXPECT_EQ(order.completed, (std::vector<int>{3, 2, 1, 0}));
}

TEST(calculator_base, a_failing_typed_task_surfaces_after_every_other_task_finished) {
    environment env;
    finish_order order;
    reversed_fan_out step(env.args());
    // Task 3 finishes (throwing) first; tasks 2, 1, 0 still run to the end.
    try {
        step(4, 3, order);
        FAIL() << "the failure was dropped";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "task 3");
    }
    EXPECT_EQ(order.completed, (std::vector<int>{3, 2, 1, 0}));
}

TEST(calculator_base, a_failing_untyped_task_surfaces_after_every_other_task_finished) {
    environment env;
    finish_order order;
    untyped_tasks step(env.args());
    EXPECT_THROW(step(order), std::runtime_error);
    EXPECT_EQ(order.completed, (std::vector<int>{0, 1, 2, 3}));
}

namespace {

// A task whose hand-over to the pool fails (as when no thread can be started).
struct unpostable {
    unpostable() = default;
    unpostable(const unpostable&) { throw std::runtime_error("cannot post"); }
    unpostable(unpostable&&) { throw std::runtime_error("cannot post"); }
    void operator()() const {}
};

/// Posts a slow task writing into a local table, then one that cannot be posted.
class failing_post : public calculator_base {
public:
    using calculator_base::calculator_base;
    void operator()(std::atomic<bool>& finished_before_unwinding) {
        std::vector<int> table(1);
        post_task([&table] {
            std::this_thread::sleep_for(50ms);
            table[0] = 1;
        });
        try {
            post_task(unpostable{});
        } catch (...) {
            finished_before_unwinding = table[0] == 1;
            throw;
        }
    }
};

}  // namespace

TEST(calculator_base, a_failing_post_waits_for_the_tasks_already_posted) {
    environment env;
    std::atomic<bool> finished{false};
    failing_post step(env.args());
    EXPECT_THROW(step(finished), std::runtime_error);
    EXPECT_TRUE(finished);
}

TEST(calculator_base, nested_fan_outs_finish_on_a_pool_of_one_thread) {
    // Every profile task waits for its speakers' tasks on the pool's only
    // worker: only a waiter that runs queued work itself lets them finish.
    namespace s = vyk::speakers;
    namespace p = vyk::speaker_profiles;
    environment env(1, 1);
    ASSERT_EQ(env.pool.worker_count(), 1u);
    vyk::calculations::measurements_t measurements;
    for (const auto* profile : {p::profile_1(), p::profile_2(), p::profile_3(), p::profile_4()}) {
        measurements.insert_or_assign(
            profile, calculation_fixture::flat_measurements({s::front_left(), s::front_right(), s::center()}, 3));
    }
    auto done = std::async(std::launch::async, [&] {
        const auto combined = vyk::calculations::combine_all_profiles(env.args(), measurements);
        vyk::calculations::profile_levels_t levels;
        for (const auto& [profile, curves] : combined) {
            auto& l = levels.find_or_insert(profile);
            for (const auto& entry : curves) {
                l.speaker_level.insert_or_assign(entry.first, vyk::level_t{75.0, 1.0});
            }
        }
        return vyk::calculations::balance_all_profiles(env.args(), combined, levels);
    });
    if (done.wait_for(vyk::testing::patience) != std::future_status::ready) {
        // A deadlocked pool cannot be joined; report and leave.
        std::fprintf(stderr, "nested fan-outs deadlocked on a pool of one thread\n");
        std::_Exit(1);
    }
    EXPECT_EQ(env.pool.worker_count(), 1u) << "the pool grew";
    const auto balanced = done.get();
    ASSERT_EQ(balanced.size(), 4u);
    for (const auto& [profile, curves] : balanced) {
        ASSERT_EQ(curves.size(), 3u) << profile->name();
        EXPECT_EQ(curves.entries()[2].second.m_Text, "Center");
        EXPECT_NEAR(curves.entries()[2].second.m_cvData.RealVect[40], 1.0, 1e-9);  // 0 dB + 1 dB trim
    }
}
