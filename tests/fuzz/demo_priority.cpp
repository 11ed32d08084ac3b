// The demo devices run their thread at the lowest priority, as the program's other
// background threads do. A fuzz target waits for that thread on every input, and on
// a busy machine it would mostly wait; here the request for a lower priority is
// granted without changing anything.

#include <sys/resource.h>

extern "C" int setpriority(__priority_which_t, id_t, int) noexcept {
    return 0;
}
