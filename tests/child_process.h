#pragma once

// Child processes of the tests. A child that runs any of our code is a
// program of its own, started with exec: a child made by fork alone from a
// process with threads inherits, held for good, whatever another thread held
// at the fork (a lock, an allocator's arena, a static being made), and may
// hang on it. Between fork and exec a child calls only what is safe there.
//
// Such a program is another program (start_child), or the test program
// itself running one of its child bodies: a function registered by name with
// VYK_CHILD_BODY, which a new process of the test program runs before any
// test, in place of the tests (child_body_program, run_child,
// in_unprivileged_child). That process is a whole run of its program: the
// same application object and folders of its own that the program gives
// every run, and a single thread at its start.
//
// A test that waits for a child to get somewhere waits for as long as the
// child works (started_child::wait_until): on a loaded machine the child's
// work may take minutes, and only a child that stopped working is given up on.
//
// The tests run as root, whom no folder's permissions stop: a case about a
// folder that may not be written runs its child as the user "nobody".

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "waiting.h"

extern char** environ;

namespace vyk::testing {

/// The user and group "nobody".
inline constexpr uid_t nobody = 65534;

/// Gives up root's rights for good (supplementary groups, then group and
/// user "nobody"); nothing for another user. False when root's rights stay.
/// Safe between fork and exec: it makes the system calls itself, where
/// glibc's wrappers would have every thread of the process change too.
/// Those calls change the calling thread alone, so a process calls it on the
/// thread that then execs, or with one thread. Run by an ordinary user,
/// scripts/test maps root to that user and "nobody" to one of the user's
/// subordinate ids (see /etc/subuid), so there is a second user to switch to
/// there too.
inline bool drop_root_rights() {
    if (::geteuid() != 0) return true;
    return ::syscall(SYS_setgroups, 0, nullptr) == 0 && ::syscall(SYS_setresgid, nobody, nobody, nobody) == 0 &&
           ::syscall(SYS_setresuid, nobody, nobody, nobody) == 0 && ::geteuid() != 0 && ::getegid() != 0;
}

/// Why drop_root_rights failed, for a failure message.
inline std::string why_the_rights_stay(int error) {
    std::string why = std::string("child: the rights stay: ") + std::strerror(error);
    if (error == EINVAL || error == EPERM) {
        why += " (is there no user \"nobody\" in this user namespace? scripts/test maps one from the user's range "
               "in /etc/subuid; usermod --add-subuids adds such a range)";
    }
    return why;
}

struct child_program {
    explicit child_program(std::vector<std::string> program_and_arguments)
        : arguments(std::move(program_and_arguments)) {}

    /// The program and its arguments.
    std::vector<std::string> arguments;
    /// Variables set ("NAME=value") over this process's environment.
    std::vector<std::string> set;
    /// Variables left out of it.
    std::vector<std::string> unset;
    /// Runs as "nobody" rather than as the caller.
    bool as_nobody = false;
};

namespace child_detail {

/// The variables that name a child body and its arguments; a program started
/// from a child body does not inherit them.
inline constexpr const char* body_variable = "VYK_CHILD_BODY";
inline constexpr const char* arguments_variable = "VYK_CHILD_ARGUMENTS";

/// What execve takes, made before the fork: the child only calls what is
/// safe after it.
class exec_arguments {
public:
    explicit exec_arguments(const child_program& program) : as_nobody_(program.as_nobody) {
        const auto name_of = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view text(*entry);
            bool keep = name_of(text) != body_variable && name_of(text) != arguments_variable;
            for (const auto& name : program.unset) keep = keep && name_of(text) != name;
            for (const auto& replaced : program.set) keep = keep && name_of(text) != name_of(replaced);
            if (keep) environment_.emplace_back(text);
        }
        environment_.insert(environment_.end(), program.set.begin(), program.set.end());
        for (const auto& a : program.arguments) argv_.push_back(const_cast<char*>(a.c_str()));
        argv_.push_back(nullptr);
        for (const auto& e : environment_) envp_.push_back(const_cast<char*>(e.c_str()));
        envp_.push_back(nullptr);
    }
    exec_arguments(const exec_arguments&) = delete;
    exec_arguments& operator=(const exec_arguments&) = delete;

    /// Gives up root's rights if asked to and starts the program in this
    /// process's place. Returns only when it could not: 'r' when the rights
    /// stayed, 'x' when exec failed, errno telling why. Safe after a fork.
    char exec() const {
        if (as_nobody_ && !drop_root_rights()) return 'r';
        ::execve(argv_[0], argv_.data(), envp_.data());
        return 'x';
    }

private:
    bool as_nobody_;
    std::vector<std::string> environment_;
    std::vector<char*> argv_, envp_;
};

/// Why a program did not start, from exec's answer.
inline std::string why_not_started(char stage, int error) {
    if (stage == 'r') return why_the_rights_stay(error);
    return std::string("child: not started: ") + std::strerror(error);
}

/// Arguments in one variable's value: each its length, a colon, its bytes.
inline std::string joined(const std::vector<std::string>& arguments) {
    std::string out;
    for (const auto& a : arguments) out += std::to_string(a.size()) + ":" + a;
    return out;
}

inline std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> out;
    while (!text.empty()) {
        const auto colon = text.find(':');
        if (colon == std::string_view::npos) throw std::invalid_argument("the child's arguments are cut");
        const auto size = std::stoul(std::string(text.substr(0, colon)));
        if (size > text.size() - colon - 1) throw std::invalid_argument("the child's arguments are cut");
        out.emplace_back(text.substr(colon + 1, size));
        text.remove_prefix(colon + 1 + size);
    }
    return out;
}

}  // namespace child_detail

/// Starts the program; its process id, or -1. When it could not start, the
/// child ends with exit code 126 (the rights stayed) or 127 (no exec).
inline pid_t start_child(const child_program& program) {
    const child_detail::exec_arguments exec(program);
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(exec.exec() == 'r' ? 126 : 127);
    return pid;
}

/// Starts the program in this process's place, for a child body that
/// prepares what the program needs first. Returns only when it could not,
/// with why, beginning with "child: ". The program has no pipe to the
/// parent (see body_environment): the parent reads the body's text until
/// the exec, then waits for the program's end.
inline std::string exec_in_place(const child_program& program) {
    const child_detail::exec_arguments exec(program);
    const char stage = exec.exec();
    return child_detail::why_not_started(stage, errno);
}

/// The child's wait status once it ended; -1 (and the child killed) when
/// `limit` ran out first.
inline int wait_for_child(pid_t pid, std::chrono::milliseconds limit = patience) {
    int status = 0;
    if (eventually([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, limit)) return status;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

/// A wait status in words, for failure messages.
inline std::string describe_status(int status) {
    if (status == -1) return "still running when the wait ran out";
    if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("ended by signal ") + ::strsignal(WTERMSIG(status));
    return "status " + std::to_string(status);
}

/// The processor time the process has used so far, all its threads
/// together, those that ended too, in clock ticks; -1 when there is no such
/// process.
inline long long processor_time(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1;
    // The name, in parentheses, may hold blanks; the fields after it do not:
    // the state, then utime and stime as the 12th and 13th.
    const auto name_end = line.rfind(')');
    if (name_end == std::string::npos) return -1;
    std::istringstream fields(line.substr(name_end + 1));
    std::string field;
    long long user = -1;
    long long system = -1;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i == 12) user = std::stoll(field);
        if (i == 13) system = std::stoll(field);
    }
    return user < 0 || system < 0 ? -1 : user + system;
}

/// A child body: run by name in a process of the test program of its own,
/// given the arguments of its start; what it returns goes to the parent.
using child_body = std::string (*)(const std::vector<std::string>& arguments);

/// The child bodies of this program, by name.
inline std::map<std::string, child_body>& child_bodies() {
    static std::map<std::string, child_body> bodies;
    return bodies;
}

struct child_body_entry {
    child_body_entry(const char* name, child_body body) { child_bodies().emplace(name, body); }
};

/// Defines and registers the child body `name`; the braces that follow are
/// its code, `arguments` its arguments:
///   VYK_CHILD_BODY(hold_a_lock) { ... return "held"; }
#define VYK_CHILD_BODY(name)                                                             \
    std::string name(const std::vector<std::string>& arguments);                         \
    const ::vyk::testing::child_body_entry name##_entry(#name, name);                    \
    std::string name([[maybe_unused]] const std::vector<std::string>& arguments)

/// In a child body: passes `text` to the parent now and closes the pipe, so
/// that the parent reads it while the child goes on (a body that holds
/// something until it is killed). Only the first call passes anything.
inline void tell_parent(std::string_view text) {
    static bool told = false;
    if (told) return;
    told = true;
    for (std::size_t sent = 0; sent < text.size();) {
        const auto n = ::write(3, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    ::close(3);
}

/// The test program started to run the child body `name` with `arguments`
/// and no test: this program's own file, named before any fork, with the
/// current test as the only one to run (a program runs its global set-up,
/// where the body runs, only when it has a test to run). Throws outside a
/// test.
inline child_program child_body_program(const std::string& name, const std::vector<std::string>& arguments = {}) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr) throw std::logic_error("a child body is started from within a test");
    child_program program({std::filesystem::read_symlink("/proc/self/exe").string(),
                           std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()});
    program.set = {std::string(child_detail::body_variable) + "=" + name,
                   std::string(child_detail::arguments_variable) + "=" + child_detail::joined(arguments)};
    // A run of its own: neither a share of the tests nor the parent's report.
    program.unset = {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_OUTPUT", "GTEST_REPEAT"};
    return program;
}

/// How a child ended and what it passed back.
struct child_ending {
    /// Its wait status; -1 when it still ran when the wait ran out (it was
    /// killed then).
    int status = -1;
    /// What it wrote on its descriptor 3.
    std::string text;
    /// Why the program did not start (the rights stayed, no exec); empty
    /// when it started.
    std::string not_started;

    /// The text when the child exited with 0; else what went wrong around
    /// it, beginning with "child: ".
    std::string told() const {
        if (!not_started.empty()) return not_started;
        if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            return "child: " + describe_status(status) + " after: " + text;
        }
        return text;
    }
};

/// A program started with a pipe on its descriptor 3, on which it passes
/// text back, and its standard output sent to /dev/null (a test program's
/// report there would look like a nested run in the parent's log). Killed
/// and reaped when this goes, if it still runs.
class started_child {
public:
    explicit started_child(const child_program& program) {
        // The pipe first: when descriptor 3 is free, one of its ends takes
        // it, and no descriptor the child needs is in the way of dup2.
        int text[2];
        int failure[2];
        if (::pipe2(text, O_CLOEXEC) != 0) {
            not_started_ = std::string("child: no pipe: ") + std::strerror(errno);
            return;
        }
        text_ = text[0];
        if (::pipe2(failure, O_CLOEXEC | O_NONBLOCK) != 0) {
            not_started_ = std::string("child: no pipe: ") + std::strerror(errno);
            ::close(text[1]);
            return;
        }
        failure_ = failure[0];
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        const child_detail::exec_arguments exec(program);
        pid_ = ::fork();
        if (pid_ == 0) {
            if (text[1] == 3) {
                ::fcntl(3, F_SETFD, 0);
            } else {
                ::dup2(text[1], 3);
            }
            if (null >= 0) ::dup2(null, STDOUT_FILENO);
            const struct {
                char stage;
                int error;
            } why{exec.exec(), errno};
            (void)!::write(failure[1], &why, sizeof why);
            ::_exit(127);
        }
        if (pid_ < 0) not_started_ = std::string("child: no fork: ") + std::strerror(errno);
        ::close(text[1]);
        ::close(failure[1]);
        if (null >= 0) ::close(null);
    }
    started_child(const started_child&) = delete;
    started_child& operator=(const started_child&) = delete;
    ~started_child() {
        if (pid_ > 0) kill();
        if (text_ >= 0) ::close(text_);
        if (failure_ >= 0) ::close(failure_);
    }

    pid_t pid() const { return pid_; }

    /// What the child passes back, read until it closes its end (it ended or
    /// told the parent) or `end` comes.
    std::string read_text(std::chrono::steady_clock::time_point end) {
        std::string text;
        char buffer[4096];
        while (text_ >= 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
            if (left <= 0) break;
            pollfd ready{text_, POLLIN, 0};
            const int polled = ::poll(&ready, 1, static_cast<int>(std::min<long long>(left, 1000)));
            if (polled < 0 && errno == EINTR) continue;
            if (polled < 0) break;
            if (polled == 0) continue;
            const auto n = ::read(text_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }
    std::string read_text(std::chrono::milliseconds limit = patience) {
        return read_text(std::chrono::steady_clock::now() + limit);
    }

    /// Waits for the child's end until `end` and kills it then: its wait
    /// status, -1 when it was killed for running too long.
    int wait(std::chrono::steady_clock::time_point end) {
        if (pid_ <= 0) return -1;
        const int status = wait_for_child(pid_, std::chrono::duration_cast<std::chrono::milliseconds>(std::max(
                                                    end - std::chrono::steady_clock::now(),
                                                    std::chrono::steady_clock::duration::zero())));
        pid_ = -1;
        return status;
    }
    int wait(std::chrono::milliseconds limit = patience) { return wait(std::chrono::steady_clock::now() + limit); }

    /// Polls `reached` until it holds, for as long as the child works
    /// towards it: a child whose work is slow (on a loaded machine it may
    /// take many times as long as on an idle one) is waited for, however
    /// long it takes, and only one that used no processor time for `idle`,
    /// as a hung one uses none, is given up on. Empty when `reached` held; else what came
    /// instead, beginning with "child: ": the child's end (it is reaped then)
    /// or its hang (it is killed then).
    std::string wait_until(const std::function<bool()>& reached, std::chrono::milliseconds idle = patience) {
        if (pid_ <= 0) return not_started();
        long long used = processor_time(pid_);
        auto look_again = std::chrono::steady_clock::now() + idle;
        while (!reached()) {
            siginfo_t ended{};
            if (::waitid(P_PID, static_cast<id_t>(pid_), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                ended.si_pid == pid_) {
                const int status = wait();
                const std::string why = not_started();
                return why.empty() ? "child: " + describe_status(status) + " before it got there" : why;
            }
            if (std::chrono::steady_clock::now() >= look_again) {
                const long long now_used = processor_time(pid_);
                if (now_used == used) {
                    kill();
                    return "child: hung: no processor time used in " + std::to_string(idle.count()) + " ms";
                }
                used = now_used;
                look_again = std::chrono::steady_clock::now() + idle;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return "";
    }

    /// Kills the child now and reaps it: its wait status.
    int kill() {
        if (pid_ <= 0) return -1;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

    /// Why the program did not start, once the child ended; empty when it
    /// started.
    std::string not_started() const {
        if (!not_started_.empty() || failure_ < 0) return not_started_;
        struct {
            char stage;
            int error;
        } why{};
        if (::read(failure_, &why, sizeof why) != static_cast<ssize_t>(sizeof why)) return "";
        return child_detail::why_not_started(why.stage, why.error);
    }

private:
    pid_t pid_ = -1;
    int text_ = -1;
    int failure_ = -1;
    std::string not_started_;
};

/// Runs the program to its end and takes what it passed back. `limit` bounds
/// the whole wait, for the text and for the end: a child still running
/// then, its pipe open or not, is killed.
inline child_ending run_child(const child_program& program, std::chrono::milliseconds limit = patience) {
    const auto end = std::chrono::steady_clock::now() + limit;
    started_child child(program);
    child_ending ending;
    ending.text = child.read_text(end);
    ending.status = child.wait(end);
    ending.not_started = child.not_started();
    return ending;
}

/// Runs the child body `body` with `arguments` in a process of the test
/// program as "nobody" (see drop_root_rights), so that the permission checks
/// of the code under test apply to it, and returns the text `body`
/// returned. What went wrong around `body` (rights kept, an exception, a
/// crash, no body of that name, no end within `limit`) comes back as a text
/// beginning with "child: ".
inline std::string in_unprivileged_child(const std::string& body, const std::vector<std::string>& arguments = {},
                                         std::chrono::milliseconds limit = patience) {
    child_program program = child_body_program(body, arguments);
    program.as_nobody = true;
    return run_child(program, limit).told();
}

namespace child_detail {

/// Runs the child body that this process was started for, if any, before
/// any test: passes its text to the parent and skips every test, so that the
/// program ends the way it always does (its temporary folders go).
class body_environment : public ::testing::Environment {
public:
    void SetUp() override {
        const char* name = std::getenv(body_variable);
        if (name == nullptr) return;
        // A program that the body starts, in its place or beside it, holds
        // no pipe to the parent, which would read until that program ended.
        ::fcntl(3, F_SETFD, FD_CLOEXEC);
        std::string text;
        const auto found = child_bodies().find(name);
        if (found == child_bodies().end()) {
            text = std::string("child: no body \"") + name + "\" in this program";
        } else {
            try {
                const char* arguments = std::getenv(arguments_variable);
                text = found->second(split(arguments != nullptr ? arguments : ""));
            } catch (const std::exception& e) {
                text = std::string("child: threw ") + e.what();
            } catch (...) {
                text = "child: threw";
            }
        }
        tell_parent(text);
        GTEST_SKIP() << "the child body " << name << " ran in place of the tests";
    }
};

inline ::testing::Environment* const body_environment_added =
    ::testing::AddGlobalTestEnvironment(new body_environment);

}  // namespace child_detail

}  // namespace vyk::testing
