#include "device/profile_catalog.h"

namespace vyk {

const profile_catalog& default_profile_catalog() {
    // No device family is part of the program yet.
    static const profile_catalog catalog;
    return catalog;
}

}  // namespace vyk
