#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <utility>

#include "runtime/async_dispatch_queue.h"
#include "runtime/worker_threadpool.h"

using namespace std::chrono_literals;

// A program of its own: its workers take the lowest priority, as the
// program's do (WORKERS_AT_LOWEST_PRIORITY), which the other runtime tests'
// workers do not.
TEST(async_dispatch_queue, a_queue_made_by_a_pool_task_runs_at_normal_priority) {
    const auto nice = [] { return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())); };
    const int normal = nice();
    vyk::worker_threadpool pool(vyk::worker_threadpool_config{1, 30s});
    auto seen = pool.emplace_rt([&] {
        async_dispatch_queue q;
        int on_queue = -100;
        q.sync_impl([&] { on_queue = nice(); });
        return std::pair{nice(), on_queue};
    });
    const auto [on_worker, on_queue] = seen.get();
    EXPECT_NE(on_worker, normal) << "the pool worker itself runs lowered";
    EXPECT_EQ(on_queue, normal);
}
