// The one file that names every device family: each family hands out its
// static profiles, and this list puts them in registration order.
#include "profiles/catalog.h"

namespace vyk::profiles {

const profile_catalog& program_catalog() {
    // No device family is part of the program yet.
    static const profile_catalog catalog;
    return catalog;
}

void install_program_catalog() {
    install_profile_catalog(program_catalog());
}

}  // namespace vyk::profiles
