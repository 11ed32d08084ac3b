#pragma once

namespace vyk::mini_pals {

/// Hands the memory the allocator holds free back to the system. The heap
/// keeps what is freed for reuse and gives back only what lies at its top, so
/// after work that allocated much and freed it again (a screen of large
/// pictures, a calculation, a report) most of it would stay resident. Takes
/// a few milliseconds; any thread may call it.
void release_free_memory() noexcept;

}  // namespace vyk::mini_pals
