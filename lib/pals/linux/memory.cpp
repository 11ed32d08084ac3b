#include "pals/memory.h"

#include <malloc.h>

namespace vyk::mini_pals {

void limit_allocator_arenas() noexcept { mallopt(M_ARENA_MAX, allocator_arena_limit); }

void release_free_memory() noexcept {
    // Every arena's free pages, not only the top of the main heap.
    malloc_trim(0);
}

}  // namespace vyk::mini_pals
