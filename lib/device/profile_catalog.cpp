/*
 * Holds a process-wide pointer to the installed profile catalog, empty until set_program_catalog;
 * the passed catalog must outlive every reader.
 */
#include "device/profile_catalog.h"

#include <atomic>

namespace vyk {
namespace {

const profile_catalog empty_catalog;
std::atomic<const profile_catalog*> installed{&empty_catalog};

}  // namespace

const profile_catalog& default_profile_catalog() {
    return *installed.load(std::memory_order_acquire);
}

void set_program_catalog(const profile_catalog& catalog) {
    installed.store(&catalog, std::memory_order_release);
}

}  // namespace vyk
