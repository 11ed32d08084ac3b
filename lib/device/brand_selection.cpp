/*
 * Turns a selection number into a fixed catalog selection record.
 */
#include "device/brand_selection.h"

namespace vyk {

brand_selection make_brand_selection(int selection) {
    switch (selection) {
        case 1:
            return {1, 2, 1, {1, 0}};
        case 2:
            return {2, 1, 1, {1, 0}};
        case 3:
            return {3, 0, 2, {2, 0}};
        // Any other number is kept as the requested brand, with no brand filter and the whole
        // catalog.
        default:
            return {selection, 0, 0, {0, 3, 1, 2}};
    }
}

}  // namespace vyk
