/*
 * Creates the shared per-profile callback table and sets its entries. Observers read the table
 * when they run, so a function set after an observer is made is still the one it calls.
 */
#include "profiles/shared/profile_callbacks.h"

#include <utility>

namespace vyk {

std::shared_ptr<profile_callbacks> make_profile_callbacks() { return std::make_shared<profile_callbacks>(); }

void emplace_profile_callback(profile_callbacks& callbacks, const speaker_profile* profile,
                              std::function<void()> callback) {
    // insert_or_assign replaces an existing function for the same profile.
    callbacks.insert_or_assign(profile, std::move(callback));
}

}  // namespace vyk
