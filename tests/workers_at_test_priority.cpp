// Linked into the test programs and the test children that run workers
// (vyk_workers_at_test_priority in cmake/vyk_modules.cmake): in place of the
// library's weak definition, the workers stay at the priority of the thread
// that starts them.
//
// The program's workers take the lowest priority, so that its work yields to
// everything else on the machine. A test waits for that work, and on a machine
// that busy programs at normal priority keep loaded (a shared CI machine, the
// suite's own other programs) it waits for the scheduler: each wake-up of a
// lowered worker may take a few hundred milliseconds there, a test of seconds
// took minutes. The tests are about the work, not the scheduler. The programs
// of the tests of that priority itself link none of this
// (WORKERS_AT_LOWEST_PRIORITY).

#include "pals/com_thread.h"

namespace vyk::mini_pals {

bool workers_take_the_lowest_priority() { return false; }

}  // namespace vyk::mini_pals
