#include "device/target_profile_manager.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "device/target_profile.h"

namespace vyk {

target_profile_manager::target_profile_manager(int selection)
    : target_profile_manager(make_brand_selection(selection), default_profile_catalog()) {}

target_profile_manager::target_profile_manager(const brand_selection& selection, const profile_catalog& catalog)
    : selection_(selection) {
    switch (selection_.list_kind) {
        case 0:
            register_all(catalog.whole);
            register_all(catalog.subwoofers);
            break;
        case 1:
            register_all(catalog.subwoofers);
            break;
        case 2:
            register_all(catalog.receivers);
            break;
        default:
            break;
    }
}

void target_profile_manager::register_all(const std::vector<const target_profile*>& list) {
    for (const target_profile* profile : list) {
        if (selection_.brand_filter != 0 && profile->brand() != selection_.brand_filter) {
            continue;
        }
        models_[profile->model_code()] = profile;
        profiles_.push_back(profile);
    }
}

const target_profile* target_profile_manager::find(std::string_view model_code) const {
    const auto it = models_.find(model_code);
    return it == models_.end() ? nullptr : it->second;
}

namespace {

const profile_catalog empty_catalog;
std::atomic<const profile_catalog*> installed_catalog{&empty_catalog};

// The process-wide registry: built on the first lookup from the program's
// catalog, and built anew on the next lookup when start-up installs a catalog.
// A registry is never changed once built; an installation only drops the
// process's reference, and whoever still holds one keeps it alive.
std::mutex process_registry_mutex;
std::shared_ptr<const target_profile_manager> process_registry;

}  // namespace

const profile_catalog& default_profile_catalog() {
    return *installed_catalog.load(std::memory_order_acquire);
}

std::shared_ptr<const target_profile_manager> target_profile_manager::process_wide() {
    std::lock_guard lock(process_registry_mutex);
    if (!process_registry) {
        process_registry = std::make_shared<const target_profile_manager>(0);
    }
    return process_registry;
}

const target_profile* target_profile_manager::lookup(std::string_view model_code) {
    // The registry is searched outside the lock: the shared copy keeps it
    // alive while an installation replaces it meanwhile.
    return process_wide()->find(model_code);
}

void install_profile_catalog(const profile_catalog& catalog) {
    std::lock_guard lock(process_registry_mutex);
    installed_catalog.store(&catalog, std::memory_order_release);
    process_registry.reset();
}

}  // namespace vyk
