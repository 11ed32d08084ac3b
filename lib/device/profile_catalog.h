#pragma once

#include <vector>

namespace vyk {

class target_profile;

/// The static profiles of the device families in registration order, by list
/// kind: `whole` is the catalog without the powered subwoofers (list kind 0
/// continues with `subwoofers`), `subwoofers` is list kind 1, `receivers`
/// list kind 2.
struct profile_catalog {
    std::vector<const target_profile*> whole;
    std::vector<const target_profile*> subwoofers;
    std::vector<const target_profile*> receivers;
};

/// The program's catalog. The device families are listed in it, in the order
/// the registry registers them.
const profile_catalog& default_profile_catalog();

}  // namespace vyk
