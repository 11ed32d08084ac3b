#pragma once

#include <cerrno>

#include "pals/file_functions.h"

namespace vyk::testing {

/// While it lives, every file lock of the process is refused as a file system
/// without locks refuses it (a network or FUSE mount answering ENOLCK).
class file_locks_refused {
public:
    file_locks_refused() : before_(mini_pals::replace_lock_call(&refuse)) {}
    file_locks_refused(const file_locks_refused&) = delete;
    file_locks_refused& operator=(const file_locks_refused&) = delete;
    ~file_locks_refused() { mini_pals::replace_lock_call(before_); }

private:
    static int refuse(int, int) {
        errno = ENOLCK;
        return -1;
    }
    mini_pals::lock_call before_;
};

}  // namespace vyk::testing
