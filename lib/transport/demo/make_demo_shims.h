#pragma once

#include <memory>
#include <vector>

#include "transport/demo/device_shim.h"

namespace vyk::device_shim {

/// Builds the demo devices of the given groups, in the order of the list:
/// 0 two subwoofers ("DQ__s_demo.json", "DQ__swk11_demo.json"), 1 one subwoofer
/// ("DQ__pe_demo.json"), 2 the receiver ("KVR_c11b_demo.json"), 3 the integrated
/// stereo amplifier ("VEN_ia_demo.json"), 4 the processor ("KVR_c11_demo.json"),
/// 5 the compact receiver ("KVR_MNI_demo.json"); other numbers add nothing.
/// Every device a group names gets an element, empty when its configuration could
/// not be obtained.
std::vector<std::shared_ptr<device_shim>> make_demo_shims(const std::vector<int>& groups);

}  // namespace vyk::device_shim
