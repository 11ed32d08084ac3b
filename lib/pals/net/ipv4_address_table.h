#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vyk::mini_pals::net {

/// One IPv4 address of a local interface that is up.
struct ipv4_address_row {
    std::uint32_t address = 0;  // network byte order
    std::string interface_name;
};

/// The local IPv4 addresses, sorted by address. Throws socket_error (where
/// "GetInterfaceInfo") when the table cannot be read.
std::vector<ipv4_address_row> read_ipv4_address_table();

}  // namespace vyk::mini_pals::net
