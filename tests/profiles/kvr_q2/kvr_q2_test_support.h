#pragma once

// What the tests of the second-series receiver family share.

#include <stdexcept>

#include "profiles/kvr_q2/kvr_q2.h"

namespace kvr_q2_test {

/// The family's profile of model type `type`; throws when there is none.
inline const vyk::kvr_q2_base& profile_of_type(int type) {
    for (const auto* profile : vyk::kvr_q2_profiles()) {
        const auto& q2 = dynamic_cast<const vyk::kvr_q2_base&>(*profile);
        if (q2.model_type() == type) return q2;
    }
    throw std::logic_error("no such type");
}

}  // namespace kvr_q2_test
