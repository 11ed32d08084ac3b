#pragma once

#include <cstdint>
#include <string>

/// Transport kinds a descriptor's `connection_kind` names.
namespace connection_kinds {
inline constexpr int usb = 1;  // USB and HID
inline constexpr int network = 2;
inline constexpr int demo = 3;
}  // namespace connection_kinds

/// Slots of the combined finder, which a descriptor's `finder_index` names.
namespace finder_slots {
inline constexpr std::uint64_t demo = 0;
inline constexpr std::uint64_t network = 1;
inline constexpr std::uint64_t usb = 3;
inline constexpr std::uint64_t hid = 4;
}  // namespace finder_slots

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
    /// One of `connection_kinds`.
    int connection_kind = connection_kinds::network;

    bool operator==(const hdevice_descriptor_t&) const = default;
};
