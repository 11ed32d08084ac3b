#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "pals/com_thread.h"

namespace {

int own_nice() { return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())); }

struct priorities {
    int worker = -100;      // the worker's nice value while its body runs
    int started = -100;     // nice value of a thread the body starts
    int started_policy = -1;
    bool worker_could_raise = false;  // whether the worker could get back to nice 0
};

// A worker thread whose body starts one more thread through start_thread.
priorities run_worker_that_starts_a_thread() {
    priorities p;
    std::thread worker([&] {
        vyk::mini_pals::run_com_thread_body([&] {
            p.worker = own_nice();
            std::thread started = vyk::mini_pals::start_thread([&] {
                p.started = own_nice();
                p.started_policy = ::sched_getscheduler(0);
            });
            started.join();
            p.worker_could_raise = ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 0) == 0;
        });
    });
    worker.join();
    return p;
}

// Takes from this process the right to raise priorities, as a desktop user
// runs it: no CAP_SYS_NICE, no nice headroom. Threads started later inherit it.
void drop_priority_privilege() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) std::_Exit(3);
    const unsigned bit = 1u << (CAP_SYS_NICE % 32);
    data[CAP_SYS_NICE / 32].effective &= ~bit;
    data[CAP_SYS_NICE / 32].permitted &= ~bit;
    if (::syscall(SYS_capset, &header, data) != 0) std::_Exit(4);
    const rlimit none{0, 0};
    if (::setrlimit(RLIMIT_NICE, &none) != 0) std::_Exit(5);
}

}  // namespace

TEST(com_thread_body, runs_the_body_at_the_lowest_priority_of_its_own_thread) {
    int inside = -100;
    std::thread t([&] {
        vyk::mini_pals::run_com_thread_body([&] { inside = own_nice(); });
    });
    t.join();
    EXPECT_EQ(inside, vyk::mini_pals::lowest_thread_nice);
    EXPECT_NE(own_nice(), vyk::mini_pals::lowest_thread_nice) << "the caller's own priority is untouched";
}

TEST(com_thread_body, a_thread_started_from_the_body_starts_at_normal_priority) {
    const int normal = own_nice();
    const auto p = run_worker_that_starts_a_thread();
    EXPECT_EQ(p.worker, vyk::mini_pals::lowest_thread_nice);
    EXPECT_EQ(p.started, normal);
    EXPECT_EQ(p.started_policy, SCHED_OTHER);
}

TEST(com_thread_body_DeathTest, threads_started_from_the_body_get_normal_priority_without_privileges) {
    // A fresh process, so that the privilege is gone before any thread exists.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            drop_priority_privilege();
            const int normal = own_nice();
            const auto p = run_worker_that_starts_a_thread();
            std::fprintf(stderr, "normal %d worker %d started %d policy %d worker could raise %d\n", normal,
                         p.worker, p.started, p.started_policy, p.worker_could_raise);
            const bool ok = !p.worker_could_raise && p.worker == vyk::mini_pals::lowest_thread_nice &&
                            p.started == normal && p.started_policy == SCHED_OTHER;
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
