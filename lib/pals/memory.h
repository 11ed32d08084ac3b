#pragma once

namespace vyk::mini_pals {

/// The most allocator arenas the threads of the program share: one for the
/// main thread, the others for the workers, the renderer and the report.
inline constexpr int allocator_arena_limit = 2;

/// Caps the arenas the allocator keeps at `allocator_arena_limit`. Without a
/// cap every thread that ever allocates while another one does gets an arena
/// of its own, up to eight per core, and each arena keeps what its threads
/// freed: the program's pool workers, the renderer's threads and the report's
/// thread would hold tens of MB between them long after their work. Threads
/// that allocate at the same moment wait for each other a little more. Call it
/// first thing in the process, before any other thread is started; calling it
/// again does no harm.
void limit_allocator_arenas() noexcept;

/// Hands the memory the allocator holds free back to the system. The heap
/// keeps what is freed for reuse and gives back only what lies at its top, so
/// after work that allocated much and freed it again (a screen of large
/// pictures, a calculation, a report) most of it would stay resident. Takes
/// a few milliseconds; any thread may call it.
void release_free_memory() noexcept;

}  // namespace vyk::mini_pals
