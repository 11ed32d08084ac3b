#include <benchmark/benchmark.h>

#include "runtime/worker_threadpool.h"

// Round trip of one small task through the pool.
static void BM_pool_round_trip(benchmark::State& state) {
    vyk::worker_threadpool pool;
    for (auto _ : state) {
        pool.emplace([] {}).wait();
    }
}
BENCHMARK(BM_pool_round_trip);

// A batch of tasks awaited together.
static void BM_pool_batch(benchmark::State& state) {
    vyk::worker_threadpool pool;
    for (auto _ : state) {
        vyk::worker_threadpool_waiter<int> waiter(&pool);
        for (int i = 0; i < state.range(0); ++i) {
            waiter.add(pool.emplace_rt([i] { return i * i; }));
        }
        std::vector<int> out;
        waiter.get_all(out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_pool_batch)->Arg(16)->Arg(256);
