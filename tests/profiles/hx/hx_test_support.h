#pragma once

// The models the tests of the wireless speaker family speak to.

#include "profiles/hx/hx.h"

namespace hx_test {

/// The first model, a regular one.
inline const vyk::HxBase& regular() { return dynamic_cast<const vyk::HxBase&>(*vyk::hx_profiles().at(0)); }
/// The eighth model, the single unit.
inline const vyk::HxBase& single() { return dynamic_cast<const vyk::HxBase&>(*vyk::hx_profiles().at(7)); }

}  // namespace hx_test
