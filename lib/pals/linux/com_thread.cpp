#include "pals/com_thread.h"

#include <sys/resource.h>
#include <unistd.h>

namespace vyk::mini_pals {

void run_com_thread_body(const std::function<void()>& body) {
    // On Linux the nice value of a thread id applies to that thread alone.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), lowest_thread_nice);
    body();
}

}  // namespace vyk::mini_pals
