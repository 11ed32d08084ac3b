#pragma once

#include <sys/resource.h>

#include <csignal>

namespace vyk::testing {

/// While it lives, no file of the process may grow past `bytes`: a write
/// beyond it fails (EFBIG) on every thread, whoever runs the test. The tests
/// run as root, which permission bits do not stop; the file-size limit still
/// holds. The signal the kernel sends with such a failure is ignored meanwhile.
class file_size_limit {
public:
    explicit file_size_limit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;
    ~file_size_limit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previous_handler_);
    }

private:
    rlimit previous_{};
    void (*previous_handler_)(int) = SIG_DFL;
};

}  // namespace vyk::testing
