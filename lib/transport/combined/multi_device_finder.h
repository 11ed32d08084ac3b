#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "transport/demo/device_shim.h"
#include "transport/device_finder.h"

namespace vyk::mini_pals::discovery_and_connection {

/// One finder over every transport: fixed slots 0 demo devices, 1 network, 2 unused,
/// 3 USB, 4 HID. `stop` and `search` go to every slot, `next` takes the slots in
/// turn, and `connect` goes to the slot named by the descriptor's finder index.
class multi_device_finder : public device_finder {
public:
    static constexpr std::size_t slot_count = 5;
    using slots_t = std::array<std::shared_ptr<device_finder>, slot_count>;

    explicit multi_device_finder(slots_t slots);

    void stop() override;
    void search() override;
    /// Asks each slot at most once, starting after the slot asked last.
    bool next(hdevice_descriptor_t& descriptor) override;
    /// Throws dc_exception "Invalid connection index selected" (where "connect") for a
    /// finder index of 5 or more or one that names an empty slot.
    std::shared_ptr<device_connection> connect(const hdevice_descriptor_t& descriptor) override;
    /// As connect, through the slot's own interruptible connect.
    std::shared_ptr<device_connection> connect_interruptibly(const hdevice_descriptor_t& descriptor,
                                                             const device_connection_interruption_hook& hook) override;
    virtual ~multi_device_finder() = default;

    const std::shared_ptr<device_finder>& slot(std::size_t index) const { return slots_.at(index); }

private:
    std::uint64_t cursor_ = 0;
    slots_t slots_;
};

/// Builds the combined finder for the transport kinds asked for: 0 the demo devices
/// (slot 0, over `demo_devices`), 2 the network (slot 1), 3 USB and HID (slots 3 and
/// 4); other kinds add nothing. Without kind 0 the demo devices are released.
/// Exceptions of a finder's constructor propagate.
std::shared_ptr<device_finder> make_multi_device_finder(
    const std::vector<int>& kinds, std::vector<std::shared_ptr<vyk::device_shim::device_shim>>&& demo_devices);

}  // namespace vyk::mini_pals::discovery_and_connection
