#pragma once

// Programs run as child processes by the tests. The tests run as root, whom
// no folder's permissions stop: a case about a folder that may not be written
// runs its program as the user "nobody".

#include <grp.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "waiting.h"

extern char** environ;

namespace vyk::testing {

/// The user and group "nobody".
inline constexpr uid_t nobody = 65534;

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
        if (as_nobody && (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)) ::_exit(126);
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

}  // namespace vyk::testing
