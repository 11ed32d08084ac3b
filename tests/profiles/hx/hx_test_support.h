#pragma once

// The models the tests of the wireless speaker family speak to.

#include "profiles/hx/hx.h"

namespace hx_test {

/// The first model, a regular one.
inline const vyk::hx_profile& regular() { return dynamic_cast<const vyk::hx_profile&>(*vyk::hx_profiles().at(0)); }
/// The eighth model, the single unit.
inline const vyk::hx_profile& single() { return dynamic_cast<const vyk::hx_profile&>(*vyk::hx_profiles().at(7)); }

}  // namespace hx_test
