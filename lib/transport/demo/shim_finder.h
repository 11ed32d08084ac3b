#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "transport/demo/device_shim.h"
#include "transport/device_finder.h"

namespace vyk::device_shim {

/// Finder over a fixed list of demo devices: every `next` reports the device after
/// the previous one, round and round; `connect` opens a demo connection.
class shim_finder : public mini_pals::discovery_and_connection::device_finder {
public:
    explicit shim_finder(std::vector<std::shared_ptr<device_shim>> shims);
    virtual ~shim_finder() = default;

    void stop() override;
    void search() override;
    bool next(hdevice_descriptor_t& descriptor) override;
    /// Throws dc_exception "Invalid shim path" (where "connect") when the descriptor's
    /// port is no index of the list or names an entry without a device.
    std::shared_ptr<mini_pals::discovery_and_connection::device_connection> connect(
        const hdevice_descriptor_t& descriptor) override;

private:
    std::uint16_t cursor_ = 0;
    std::vector<std::shared_ptr<device_shim>> shims_;
};

}  // namespace vyk::device_shim
