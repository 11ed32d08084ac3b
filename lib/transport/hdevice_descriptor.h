#pragma once

#include <cstdint>
#include <string>

/// A device found by one of the finders, in host byte order.
struct hdevice_descriptor_t {
    /// Index of the finder that produced the descriptor in the combined finder.
    std::uint64_t finder_index = 0;
    /// Network only: the device announced that it goes away.
    bool withdrawn = false;
    /// Network: TCP port of the command service; other finders: their device number.
    std::uint16_t port = 0;
    /// The connection path shown to the user (network: dotted IPv4 address).
    std::string address;
    std::string friendly_name;
    std::string model_code;
    std::string serial_number;
    /// 1 USB and HID, 2 network, 3 demo device.
    int connection_kind = 2;
};
