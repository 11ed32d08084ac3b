#pragma once

#include <vector>

namespace vyk {

/// Which part of the device catalog a program build offers.
struct brand_selection {
    int requested_brand = 0;
    int brand_filter = 0;  ///< 0: every brand; otherwise profiles of other brands are skipped
    int list_kind = 0;     ///< 0 whole catalog, 1 powered subwoofers, 2 receivers and stereo amplifiers
    std::vector<int> transport_kinds;
};

/// The selection record of a selection number; the program uses 0 (everything).
brand_selection make_brand_selection(int selection);

}  // namespace vyk
