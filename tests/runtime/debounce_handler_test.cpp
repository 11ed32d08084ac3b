#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "log_capture.h"
#include "runtime/base_binding.h"
#include "runtime/debounce_handler.h"
#include "runtime/range_binding.h"
#include "runtime/selector_binding.h"
#include "runtime/worker_threadpool.h"
#include "waiting.h"

using namespace std::chrono_literals;

namespace {

// Queues tasks until the test runs them, so that every interleaving of changes
// and runs is spelled out in the test.
class manual_pool {
public:
    // As on the pool, the future's state does not hold the callable: the task
    // goes when it has run.
    template <class F>
    std::future<void> emplace(F&& f) {
        auto& task = queue_.emplace_back(task_t{std::function<void()>(std::forward<F>(f)), {}});
        return task.done.get_future();
    }

    std::size_t queued() const { return queue_.size(); }

    // Runs the oldest task; what it throws goes into its future, as on the pool.
    void run_next() {
        ASSERT_FALSE(queue_.empty());
        task_t task = std::move(queue_.front());
        queue_.pop_front();
        try {
            task.run();
            task.done.set_value();
        } catch (...) {
            task.done.set_exception(std::current_exception());
        }
    }

private:
    struct task_t {
        std::function<void()> run;
        std::promise<void> done;
    };
    std::deque<task_t> queue_;
};

static_assert(vyk::debounce_executor<manual_pool>);
static_assert(vyk::debounce_executor<vyk::worker_threadpool>);

// A name box: the model's field and the binding a row edits.
struct name_row {
    std::string name;
    vyk::binding<std::string> binding{&name};
};

TEST(debounced_handler, a_burst_of_changes_costs_one_run_on_the_latest_value) {
    manual_pool pool;
    name_row row;
    std::vector<std::string> seen;
    row.binding.set_changed_handler(pool, [&seen](const std::string& v) { seen.push_back(v); });
    EXPECT_EQ(pool.queued(), 0u);  // attaching runs nothing

    for (const char* typed : {"K", "Ki", "Kit", "Kitc", "Kitch"}) {
        row.binding.value.set(typed);
    }
    EXPECT_EQ(pool.queued(), 1u);
    pool.run_next();
    EXPECT_EQ(seen, (std::vector<std::string>{"Kitch"}));

    row.binding.value.set("Kitchen");  // idle again: the next change posts anew
    ASSERT_EQ(pool.queued(), 1u);
    pool.run_next();
    EXPECT_EQ(seen, (std::vector<std::string>{"Kitch", "Kitchen"}));
    EXPECT_EQ(pool.queued(), 0u);
}

TEST(debounced_handler, changes_during_a_run_cost_one_more_run_with_the_newest_value) {
    for (int during : {1, 3}) {
        manual_pool pool;
        name_row row;
        std::vector<std::string> seen;
        std::vector<std::size_t> queued_while_running;
        row.binding.set_changed_handler(pool, [&](const std::string& v) {
            seen.push_back(v);
            queued_while_running.push_back(pool.queued());
            if (seen.size() == 1) {  // the user keeps typing while the first run works
                for (int i = 1; i <= during; ++i) {
                    row.binding.value.set(v + std::to_string(i));
                }
            }
        });

        row.binding.value.set("a");
        pool.run_next();
        const std::string newest = "a" + std::to_string(during);
        EXPECT_EQ(seen, (std::vector<std::string>{"a", newest})) << during;
        // The second call belongs to the same run: no task is ever queued next
        // to a running one, so one handler never runs twice at once.
        EXPECT_EQ(queued_while_running, (std::vector<std::size_t>{0, 0})) << during;
        EXPECT_EQ(pool.queued(), 0u) << during;
    }
}

TEST(debounced_handler, pending_is_above_zero_exactly_while_a_run_is_queued_or_under_way) {
    manual_pool pool;
    std::vector<int> pending_in_run;
    using handler_t = vyk::debounce_handler<std::function<void(const int&)>, int, manual_pool>;
    const handler_t* self = nullptr;
    auto handler = std::make_shared<handler_t>(
        pool, [&pending_in_run, &self](const int&) { pending_in_run.push_back(self->pending()); });
    self = handler.get();

    EXPECT_EQ(handler->pending(), 0);
    handler->value_changed(handler, 1);
    handler->value_changed(handler, 2);
    EXPECT_EQ(handler->pending(), 2);
    EXPECT_EQ(pool.queued(), 1u);
    pool.run_next();
    EXPECT_EQ(pending_in_run, (std::vector<int>{2}));
    EXPECT_EQ(handler->pending(), 0);

    // The trigger without a value counts the same way.
    int runs = 0;
    auto trigger = vyk::make_debounce_handler(pool, [&runs] { ++runs; });
    trigger();
    trigger();
    ASSERT_EQ(pool.queued(), 1u);
    pool.run_next();
    EXPECT_EQ(runs, 1);
    trigger();
    EXPECT_EQ(pool.queued(), 1u);
}

TEST(debounced_handler, a_run_that_throws_does_not_stop_later_runs) {
    vyk::testing::log_capture log("VYKLIB");
    manual_pool pool;
    name_row row;
    std::vector<std::string> seen;
    row.binding.set_changed_handler(pool, [&](const std::string& v) {
        seen.push_back(v);
        if (v == "bad") {
            row.binding.value.set("better");  // arrives while the failing call runs
            throw std::runtime_error("no such profile");
        }
    });

    row.binding.value.set("bad");
    pool.run_next();
    EXPECT_EQ(seen, (std::vector<std::string>{"bad", "better"}));
    EXPECT_NE(log.text().find("debounced change handler threw: no such profile"), std::string::npos);

    row.binding.value.set("good");
    ASSERT_EQ(pool.queued(), 1u);
    pool.run_next();
    EXPECT_EQ(seen, (std::vector<std::string>{"bad", "better", "good"}));
}

TEST(debounced_handler, a_run_works_on_the_value_the_last_change_handed_over) {
    // The run never reads the property, which the changing thread owns: a
    // write that has not been announced yet is not seen.
    manual_pool pool;
    name_row row;
    std::vector<std::string> seen;
    row.binding.set_changed_handler(pool, [&seen](const std::string& v) { seen.push_back(v); });
    row.binding.value.set("Den");
    row.name = "half-written";
    pool.run_next();
    EXPECT_EQ(seen, (std::vector<std::string>{"Den"}));
}

TEST(debounced_handler, a_run_queued_when_the_binding_goes_is_harmless) {
    manual_pool pool;
    auto row = std::make_unique<name_row>();
    auto token = std::make_shared<int>(0);  // stands for what the work holds
    int calls = 0;
    row->binding.set_changed_handler(pool, [&calls, token](const std::string&) { ++calls; });
    row->binding.value.set("Den");
    row.reset();  // the screen closes before the run starts
    EXPECT_EQ(token.use_count(), 2);  // the queued run keeps the handler alive

    pool.run_next();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(token.use_count(), 1);  // and lets it go when it ends
}

TEST(debounced_handler, a_run_under_way_when_the_binding_goes_calls_the_handler_no_more) {
    manual_pool pool;
    auto row = std::make_unique<name_row>();
    int calls = 0;
    row->binding.set_changed_handler(pool, [&](const std::string&) {
        ++calls;
        if (row) {
            row->binding.value.set("Dining");  // a change, then the screen closes
            row.reset();
        }
    });
    row->binding.value.set("Den");
    pool.run_next();
    EXPECT_EQ(calls, 1);
}

enum class length_unit : int { feet = 0, metres = 1 };

TEST(debounced_handler, a_selector_row_hands_the_selected_value_to_its_handler) {
    manual_pool pool;
    length_unit field = length_unit::feet;
    auto selector = vyk::bind_helper::bind_selector(&field, {length_unit::feet, length_unit::metres});
    std::vector<length_unit> seen;
    selector.set_changed_handler(pool, [&seen](length_unit u) { seen.push_back(u); });
    selector.index.set(1);
    pool.run_next();
    EXPECT_EQ(seen, (std::vector<length_unit>{length_unit::metres}));
}

TEST(debounced_handler, on_the_worker_pool_runs_never_overlap_and_the_last_sees_the_final_value) {
    std::atomic<int> active{0};
    std::atomic<int> most_active{0};
    std::mutex seen_mutex;
    std::string last_seen;
    auto row = std::make_unique<name_row>();
    // Declared last, so that it waits for a run still under way before the
    // run's state above goes.
    vyk::worker_threadpool pool(vyk::worker_threadpool_config{4, 30s});
    row->binding.set_changed_handler(pool, [&](const std::string& v) {
        const int now = ++active;
        int most = most_active.load();
        while (now > most && !most_active.compare_exchange_weak(most, now)) {
        }
        {
            std::lock_guard lock(seen_mutex);
            last_seen = v;
        }
        std::this_thread::yield();
        --active;
    });

    // Each write replaces the text's buffer while runs work on their copies.
    std::string final_name;
    for (int i = 0; i < 3000; ++i) {
        final_name = std::string(static_cast<std::size_t>(16 + i % 97), static_cast<char>('a' + i % 26));
        row->binding.value.set(final_name);
    }
    ASSERT_TRUE(vyk::testing::eventually([&] {
        std::lock_guard lock(seen_mutex);
        return last_seen == final_name;
    })) << "no run saw the final value";
    EXPECT_EQ(most_active.load(), 1);
    row.reset();
}

}  // namespace
