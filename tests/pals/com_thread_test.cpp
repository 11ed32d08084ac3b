#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <thread>

#include "pals/com_thread.h"

TEST(com_thread_body, runs_the_body_at_the_lowest_priority_of_its_own_thread) {
    int inside = -100;
    std::thread t([&] {
        vyk::mini_pals::run_com_thread_body([&] { inside = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())); });
    });
    t.join();
    EXPECT_EQ(inside, vyk::mini_pals::lowest_thread_nice);
    EXPECT_NE(::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())), vyk::mini_pals::lowest_thread_nice)
        << "the caller's own priority is untouched";
}
