/*
 * Turns a list of group numbers into demo devices, each group adding its fixed devices in list
 * order. A group number that appears twice builds its devices again from the same configuration
 * files.
 */
#include "transport/demo/make_demo_shims.h"

#include "transport/demo/device_shim_dqs.h"
#include "transport/demo/device_shim_kvrc11b.h"
#include "transport/demo/device_shim_ven_ia.h"

namespace vyk::device_shim {

std::vector<std::shared_ptr<device_shim>> make_demo_shims(const std::vector<int>& groups) {
    std::vector<std::shared_ptr<device_shim>> shims;
    for (const int group : groups) {
        switch (group) {
        case 0:
            // Group 0 adds two elements, so a device's position in the result differs from its
            // group number; for example, groups {0, 3} put the amplifier at position 2.
            shims.emplace_back(device_shim_dqs::make_shim("DQ__s_demo.json", DQS_TYPE_1));
            shims.emplace_back(device_shim_dqs::make_shim("DQ__swk11_demo.json", DQS_TYPE_2));
            break;
        case 1:
            shims.emplace_back(device_shim_dqs::make_shim("DQ__pe_demo.json", DQS_TYPE_0));
            break;
        case 2:
            // Groups 2, 4 and 5 build the same family and differ only in file name and the two
            // flags.
            shims.emplace_back(device_shim_kvrc11b::make_shim("KVR_c11b_demo.json", false, false));
            break;
        case 3:
            shims.emplace_back(device_shim_ven_ia::make_shim("VEN_ia_demo.json"));
            break;
        case 4:
            shims.emplace_back(device_shim_kvrc11b::make_shim("KVR_c11_demo.json", true, false));
            break;
        case 5:
            shims.emplace_back(device_shim_kvrc11b::make_shim("KVR_MNI_demo.json", true, true));
            break;
        // Unknown numbers, negative ones included, are skipped rather than rejected, so the result
        // can be shorter than the list or empty.
        default:
            break;
        }
    }
    return shims;
}

}  // namespace vyk::device_shim
