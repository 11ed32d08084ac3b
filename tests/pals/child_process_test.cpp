// The tests' helper that runs a child body of the test program in a process
// of its own, with or without root's rights.

#include "../child_process.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

VYK_CHILD_BODY(its_ids) {
    return "user " + std::to_string(::getuid()) + "/" + std::to_string(::geteuid()) + ", group " +
           std::to_string(::getgid()) + "/" + std::to_string(::getegid()) + ", " +
           std::to_string(::getgroups(0, nullptr)) + " other groups, arguments " + arguments.at(0) + "|" +
           arguments.at(1);
}

// Root becomes "nobody" for good; another user stays who it is.
TEST(in_unprivileged_child, passes_back_what_the_body_returned_without_roots_rights) {
    const bool root = ::geteuid() == 0;
    const std::string user = std::to_string(root ? vyk::testing::nobody : ::geteuid());
    const std::string group = std::to_string(root ? vyk::testing::nobody : ::getegid());
    const std::string groups = std::to_string(root ? 0 : ::getgroups(0, nullptr));
    EXPECT_EQ(vyk::testing::in_unprivileged_child("its_ids", {"a b:2", ""}),
              "user " + user + "/" + user + ", group " + group + "/" + group + ", " + groups +
                  " other groups, arguments a b:2|");
}

VYK_CHILD_BODY(sleeps) {
    std::this_thread::sleep_for(30s);
    return "ended by itself";
}

// The child holds its end of the pipe open all the while it runs: the bound
// covers the reading of the pipe, not only the wait for the child's end.
TEST(in_unprivileged_child, ends_a_child_that_hangs_with_its_pipe_open_when_the_bound_runs_out) {
    const std::string seen = vyk::testing::in_unprivileged_child("sleeps", {}, 300ms);
    EXPECT_EQ(seen.rfind("child: still running when the wait ran out", 0), 0u) << seen;
    EXPECT_EQ(seen.find("ended by itself"), std::string::npos) << seen;
}

VYK_CHILD_BODY(throws) { throw std::runtime_error("no room"); }

VYK_CHILD_BODY(tells_and_is_killed) {
    vyk::testing::tell_parent("told before");
    ::raise(SIGKILL);
    return "not killed";
}

TEST(in_unprivileged_child, what_goes_wrong_around_the_body_comes_back_as_the_childs_words) {
    const struct {
        const char* body;
        std::string seen;
    } rows[] = {
        {"no_such_body", "child: no body \"no_such_body\" in this program"},
        {"throws", "child: threw no room"},
        {"tells_and_is_killed", "child: ended by signal " + std::string(::strsignal(SIGKILL)) + " after: told before"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(vyk::testing::in_unprivileged_child(r.body), r.seen) << r.body;
    }
}

// A static whose making waits, while the parent holds it, until the parent
// lets it go.
struct held_making {
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool inside = false;
} making;

int made_when_let_go() {
    static const int made = [] {
        std::unique_lock lock(making.mutex);
        making.inside = true;
        making.changed.notify_all();
        making.changed.wait(lock, [] { return !making.held; });
        return 1;
    }();
    return made;
}

int threads_of_this_process() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
    }
    return -1;
}

VYK_CHILD_BODY(counts_its_threads_and_makes_the_static) {
    const int threads = threads_of_this_process();
    return std::to_string(threads) + " thread(s), made " + std::to_string(made_when_let_go());
}

// A child that inherited the static half made would wait for its making for
// ever: the child is a new process of the program, with its own statics and
// the one thread a program starts with, whatever the parent's threads hold.
TEST(run_child, a_child_body_starts_with_one_thread_and_makes_a_static_that_a_thread_of_the_parent_is_making) {
    {
        std::lock_guard lock(making.mutex);
        making.held = true;
    }
    std::thread maker([] { made_when_let_go(); });
    {
        std::unique_lock lock(making.mutex);
        making.changed.wait(lock, [] { return making.inside; });
    }
    const std::string seen =
        vyk::testing::run_child(vyk::testing::child_body_program("counts_its_threads_and_makes_the_static")).told();
    {
        std::lock_guard lock(making.mutex);
        making.held = false;
    }
    making.changed.notify_all();
    maker.join();
    EXPECT_EQ(seen, "1 thread(s), made 1");
}

// Becomes a shell that writes on its descriptor 3, if it has one.
VYK_CHILD_BODY(becomes_a_shell_writing_on_3) {
    return vyk::testing::exec_in_place(
        vyk::testing::child_program({"/bin/sh", "-c", "[ ! -e /proc/self/fd/3 ] || echo held >&3"}));
}

// The parent reads the body's text until the program starts in the body's
// place, and then waits for that program's end alone.
TEST(run_child, a_program_started_in_a_child_bodys_place_holds_no_pipe_to_the_parent) {
    const std::string seen =
        vyk::testing::run_child(vyk::testing::child_body_program("becomes_a_shell_writing_on_3")).told();
    EXPECT_EQ(seen, "");
}

VYK_CHILD_BODY(works_for_ever) {
    vyk::testing::tell_parent("working");
    volatile unsigned long turns = 0;
    for (;;) turns = turns + 1;
}

VYK_CHILD_BODY(waits_for_ever) {
    vyk::testing::tell_parent("waiting");
    for (;;) ::pause();
}

VYK_CHILD_BODY(ends) { return "ending"; }

// However slowly a child works, it is waited for while it uses processor
// time; once it uses none it is given up on, and one that ends first is told
// by its end.
TEST(started_child, waits_until_the_child_gets_there_for_as_long_as_it_works) {
    const struct {
        const char* body;
        const char* told;
        std::chrono::milliseconds idle;
        // The point the parent waits for comes after three times `idle`;
        // else not before its patience ran out.
        bool gets_there;
        std::string seen;
    } rows[] = {
        {"works_for_ever", "working", 1s, true, ""},
        {"waits_for_ever", "waiting", 300ms, false, "child: hung: no processor time used in 300 ms"},
        {"ends", "ending", vyk::testing::patience, false, "child: exit code 0 before it got there"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.body);
        vyk::testing::started_child child(vyk::testing::child_body_program(r.body));
        ASSERT_EQ(child.read_text(), r.told);
        const auto since = std::chrono::steady_clock::now();
        const auto there = since + (r.gets_there ? 3 * r.idle : std::chrono::milliseconds(vyk::testing::patience));
        EXPECT_EQ(child.wait_until([&] { return std::chrono::steady_clock::now() >= there; }, r.idle), r.seen);
    }
}

}  // namespace
