#pragma once

#include <ostream>

#include "transport/hdevice_descriptor.h"

// Found devices print as one readable literal in test failures, so a test can
// compare a whole descriptor against the one it expects.
inline void PrintTo(const hdevice_descriptor_t& d, std::ostream* os) {
    *os << "{finder_index " << d.finder_index << ", withdrawn " << d.withdrawn << ", port " << d.port
        << ", address \"" << d.address << "\", friendly_name \"" << d.friendly_name << "\", model_code \""
        << d.model_code << "\", serial_number \"" << d.serial_number << "\", connection_kind " << d.connection_kind
        << "}";
}
