/*
 * Forwards device_finder calls to up to five per-transport finders held in fixed slots, and skips
 * empty slots. next advances a cursor that persists between calls, so successive calls spread
 * across the slots. connect picks the slot from the descriptor's finder index. The network, USB
 * and HID finders are each built with their own slot index.
 */
#include "transport/combined/multi_device_finder.h"

#include <algorithm>

#include "transport/dc_exception.h"
#include "transport/demo/shim_finder.h"
#include "transport/network_device_finder.h"
#include "transport/usb/hid_device_finder.h"
#include "transport/usb/usb_device_finder.h"

namespace vyk::mini_pals::discovery_and_connection {

multi_device_finder::multi_device_finder(slots_t slots) : slots_(std::move(slots)) {}

void multi_device_finder::stop() {
    for (const auto& finder : slots_) {
        if (finder) {
            finder->stop();
        }
    }
}

void multi_device_finder::search() {
    for (const auto& finder : slots_) {
        if (finder) {
            finder->search();
        }
    }
}

bool multi_device_finder::next(hdevice_descriptor_t& descriptor) {
    // The cursor moves past every slot it asks, found or not. Example: with the cursor at 3, slot
    // 3 empty and slot 4 finding a device, the call returns true with the cursor at 0.
    const auto start = cursor_;
    do {
        const auto& finder = slots_[cursor_];
        const bool found = finder && finder->next(descriptor);
        cursor_ = (cursor_ + 1) % slot_count;
        if (found) {
            return true;
        }
    } while (cursor_ != start);
    // False only after all five slots gave nothing in one full turn, with the cursor back where it
    // started.
    return false;
}

std::shared_ptr<device_connection> multi_device_finder::connect(const hdevice_descriptor_t& descriptor) {
    const auto index = descriptor.finder_index;
    // The index is checked before indexing, because std::array's operator[] does no bounds check.
    if (index >= slot_count || !slots_[index]) {
        throw dc_exception("Invalid connection index selected", "connect");
    }
    return slots_[index]->connect(descriptor);
}

std::shared_ptr<device_connection> multi_device_finder::connect_interruptibly(
    const hdevice_descriptor_t& descriptor, const device_connection_interruption_hook& hook) {
    const auto index = descriptor.finder_index;
    if (index >= slot_count || !slots_[index]) {
        throw dc_exception("Invalid connection index selected", "connect");
    }
    return slots_[index]->connect_interruptibly(descriptor, hook);
}

std::shared_ptr<device_finder> make_multi_device_finder(
    const std::vector<int>& kinds, std::vector<std::shared_ptr<vyk::device_shim::device_shim>>&& demo_devices) {
    const auto wanted = [&](int kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };
    multi_device_finder::slots_t slots;
    if (wanted(0)) {
        // The demo finder takes over the caller's demo devices.
        slots[finder_slots::demo] = std::make_shared<vyk::device_shim::shim_finder>(std::move(demo_devices));
    } else {
        // Otherwise the caller's vector is emptied, which drops its references to the devices.
        demo_devices.clear();
    }
    if (wanted(2)) {
        slots[finder_slots::network] = std::make_shared<network_device_finder>(finder_slots::network);
    }
    if (wanted(3)) {
        // Kind 3 fills both the USB and HID slots. Slot 2 and kind 1 are never used here.
        slots[finder_slots::usb] = std::make_shared<usb_device_finder>(finder_slots::usb);
        slots[finder_slots::hid] = std::make_shared<hid_device_finder>(finder_slots::hid);
    }
    return std::make_shared<multi_device_finder>(std::move(slots));
}

}  // namespace vyk::mini_pals::discovery_and_connection
