#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <string>

namespace vyk::testing {

/// The user and group ("nobody") a child takes when the tests run as root.
inline constexpr uid_t unprivileged_id = 65534;

/// Runs `body` in a child process without root's rights and returns the text
/// `body` returned, passed back through a pipe. The tests run as root, whom no
/// permission bit stops: the child gives up its supplementary groups, then
/// takes the group and the user "nobody" for good, so that the permission
/// checks of the code under test apply to it. Run by another user the child
/// keeps that user. The child has only the thread that called this: `body`
/// must not wait for work of other threads. What went wrong around `body`
/// (rights kept, an exception, a crash) comes back as a text beginning with
/// "child: ".
inline std::string in_unprivileged_child(const std::function<std::string()>& body) {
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
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(unprivileged_id) != 0 ||
                                 ::setuid(unprivileged_id) != 0)) {
            out = std::string("child: the rights stay: ") + std::strerror(errno);
        } else if (::geteuid() == 0 || ::getegid() == 0) {
            out = "child: still root";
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
    std::string text;
    char buffer[4096];
    for (;;) {
        const auto n = ::read(pipe_ends[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe_ends[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child: ended abnormally after: " + text;
    return text;
}

}  // namespace vyk::testing
