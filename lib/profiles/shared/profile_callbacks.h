#pragma once

#include <functional>
#include <memory>

#include "model/dictionary.h"

namespace vyk {

class speaker_profile;

/// What a configuration screen runs when a row of one speaker profile
/// changes: one function per profile, shared by every observer that forwards
/// to it and alive as long as the last of them.
using profile_callbacks = dictionary<const speaker_profile*, std::function<void()>>;

std::shared_ptr<profile_callbacks> make_profile_callbacks();

/// Sets the function of `profile` (replacing an earlier one).
void emplace_profile_callback(profile_callbacks& callbacks, const speaker_profile* profile,
                              std::function<void()> callback);

/// An observer (of any value) that looks `profile` up in `callbacks` when
/// called and runs its function. A profile without an entry throws
/// std::out_of_range, an entry without a function std::bad_function_call.
template <class T>
std::function<void(const T&)> make_profile_callback_observer(std::shared_ptr<profile_callbacks> callbacks,
                                                             const speaker_profile* profile) {
    return [callbacks = std::move(callbacks), profile](const T&) { callbacks->at(profile)(); };
}

}  // namespace vyk
