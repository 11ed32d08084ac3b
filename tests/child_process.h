#pragma once

// Programs run as child processes by the tests. The tests run as root, whom
// no folder's permissions stop: a case about a folder that may not be written
// runs its program as the user "nobody".

#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "waiting.h"

extern char** environ;

namespace vyk::testing {

/// The user and group "nobody".
inline constexpr uid_t nobody = 65534;

/// In a child just forked: gives up root's rights for good (supplementary
/// groups, then group and user "nobody"); nothing for another user. False
/// when root's rights stay. Run by an ordinary user, scripts/test maps root
/// to that user and "nobody" to one of the user's subordinate ids (see
/// /etc/subuid), so there is a second user to switch to there too.
inline bool drop_root_rights() {
    if (::geteuid() != 0) return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0 && ::geteuid() != 0 &&
           ::getegid() != 0;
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
    /// Runs in the child, with the caller's rights, before the program
    /// starts; when it answers false the child ends with exit code 125.
    std::function<bool()> prepare;
};

/// Starts the program; its process id, or -1.
inline pid_t start_child(const child_program& program) {
    const auto name_of = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        bool keep = true;
        for (const auto& name : program.unset) keep = keep && name_of(text) != name;
        for (const auto& replaced : program.set) keep = keep && name_of(text) != name_of(replaced);
        if (keep) environment.push_back(text);
    }
    environment.insert(environment.end(), program.set.begin(), program.set.end());
    // Made before the fork: the child only calls what is safe after it.
    std::vector<char*> argv, envp;
    for (const auto& a : program.arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const bool as_nobody = program.as_nobody;
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (program.prepare && !program.prepare()) ::_exit(125);
        if (as_nobody && !drop_root_rights()) ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    return pid;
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

/// Runs `body` in a child process without root's rights (drop_root_rights)
/// and returns the text `body` returned, passed back through a pipe, so that
/// the permission checks of the code under test apply to it. The child has
/// only the thread that called this: `body` must not wait for work of other
/// threads. What went wrong around `body` (rights kept, an exception, a crash,
/// no end within the wait) comes back as a text beginning with "child: ".
/// `limit` bounds the whole wait: a child still running then, its pipe open
/// or not, is killed.
inline std::string in_unprivileged_child(const std::function<std::string()>& body,
                                         std::chrono::milliseconds limit = patience) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return std::string("child: no pipe: ") + std::strerror(errno);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipe_ends[0]);
        ::close(pipe_ends[1]);
        return std::string("child: no fork: ") + std::strerror(errno);
    }
    if (pid == 0) {
        ::close(pipe_ends[0]);
        std::string out;
        if (!drop_root_rights()) {
            out = why_the_rights_stay(errno);
        } else {
            try {
                out = body();
            } catch (const std::exception& e) {
                out = std::string("child: threw ") + e.what();
            } catch (...) {
                out = "child: threw";
            }
        }
        for (std::size_t sent = 0; sent < out.size();) {
            const auto n = ::write(pipe_ends[1], out.data() + sent, out.size() - sent);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::_exit(0);  // no exit handlers: they belong to the parent
    }
    ::close(pipe_ends[1]);
    // One bound for the whole wait: reading the pipe to its end and the
    // child's end. A child that hangs with the pipe open is killed when the
    // bound runs out, which closes the pipe.
    const auto end = std::chrono::steady_clock::now() + limit;
    std::string text;
    char buffer[4096];
    bool in_time = true;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            in_time = false;
            break;
        }
        pollfd ready{pipe_ends[0], POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (polled < 0 && errno == EINTR) continue;
        if (polled < 0) break;
        if (polled == 0) continue;
        const auto n = ::read(pipe_ends[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe_ends[0]);
    const int status = in_time ? wait_for_child(pid, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                          std::max(end - std::chrono::steady_clock::now(),
                                                                   std::chrono::steady_clock::duration::zero())))
                               : wait_for_child(pid, std::chrono::milliseconds(0));
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "child: " + describe_status(status) + " after: " + text;
    }
    return text;
}

}  // namespace vyk::testing
