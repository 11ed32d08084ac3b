#include "transport/demo/shim_finder.h"

#include "transport/dc_exception.h"
#include "transport/demo/shim_connection.h"

namespace vyk::device_shim {

shim_finder::shim_finder(std::vector<std::shared_ptr<device_shim>> shims) : shims_(std::move(shims)) {}

void shim_finder::stop() {}

void shim_finder::search() {}

bool shim_finder::next(hdevice_descriptor_t& descriptor) {
    if (shims_.empty()) {
        return false;
    }
    ++cursor_;
    if (cursor_ >= shims_.size()) {
        cursor_ = 0;
    }
    const auto& shim = shims_[cursor_];
    if (!shim) {
        return false;
    }
    descriptor = shim->describe(cursor_);
    return true;
}

std::shared_ptr<mini_pals::discovery_and_connection::device_connection> shim_finder::connect(
    const hdevice_descriptor_t& descriptor) {
    // An entry without a device (its configuration could not be obtained) is as
    // unusable as an index past the list.
    if (descriptor.port >= shims_.size() || !shims_[descriptor.port]) {
        throw mini_pals::discovery_and_connection::dc_exception("Invalid shim path", "connect");
    }
    return std::make_shared<shim_connection>(shims_[descriptor.port], descriptor);
}

}  // namespace vyk::device_shim
