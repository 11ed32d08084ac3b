/*
 * Adapts a shared demo device to the connection interface. Byte transfers go straight to the
 * device, and the connection's only state of its own is an open flag, which close and reconnect
 * set after resetting the device.
 */
#include "transport/demo/shim_connection.h"

namespace vyk::device_shim {

shim_connection::shim_connection(std::shared_ptr<device_shim> shim, hdevice_descriptor_t descriptor)
    : shim_(std::move(shim)), descriptor_(std::move(descriptor)) {}

shim_connection::~shim_connection() {
    // Saving comes before the reset, so the file keeps the state the session left rather than the
    // idle state.
    shim_->save_file();
    shim_->reset();
}

hdevice_descriptor_t shim_connection::info() {
    return descriptor_;
}

std::size_t shim_connection::sendBytes(const char* data, std::size_t length) {
    shim_->write_input(data, length);
    return length;
}

std::size_t shim_connection::readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) {
    return shim_->read_output(buffer, capacity, timeout_ms);
}

bool shim_connection::is_open() {
    return open_;
}

void shim_connection::close(const mini_pals::discovery_and_connection::device_connection_interruption_hook&) {
    // The flag changes only what is_open reports; sendBytes and readBytes still reach the device
    // after close.
    shim_->reset();
    open_ = false;
}

void shim_connection::reconnect(const mini_pals::discovery_and_connection::device_connection_interruption_hook&) {
    shim_->reset();
    open_ = true;
}

}  // namespace vyk::device_shim
