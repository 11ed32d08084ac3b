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

/// The program's catalog: the one installed at start-up, or an empty catalog
/// before that. The device families sit above this library, so the program
/// hands their catalog down instead of this library naming them. (Defined with
/// the registry, which the installation resets.)
const profile_catalog& default_profile_catalog();

/// Makes `catalog` the program's catalog and drops the process-wide registry, so
/// that the next lookup builds it from this catalog. Called once at start-up;
/// a registry built before keeps the catalog it was built from. The catalog
/// must live until the process ends.
void install_profile_catalog(const profile_catalog& catalog);

}  // namespace vyk
