// The tests' helper that runs a check without root's rights.

#include "../child_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(in_unprivileged_child, passes_back_what_the_body_returned_without_roots_rights) {
    EXPECT_EQ(vyk::testing::in_unprivileged_child([] { return std::to_string(::geteuid() != 0); }), "1");
}

// The child holds its end of the pipe open all the while it runs: the bound
// covers the reading of the pipe, not only the wait for the child's end.
TEST(in_unprivileged_child, ends_a_child_that_hangs_with_its_pipe_open_when_the_bound_runs_out) {
    const std::string seen = vyk::testing::in_unprivileged_child(
        [] {
            std::this_thread::sleep_for(30s);
            return std::string("ended by itself");
        },
        300ms);
    EXPECT_EQ(seen.rfind("child: still running when the wait ran out", 0), 0u) << seen;
    EXPECT_EQ(seen.find("ended by itself"), std::string::npos) << seen;
}

}  // namespace
