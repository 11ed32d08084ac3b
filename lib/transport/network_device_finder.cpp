/*
 * Finds network devices by UDP broadcast. The constructor opens one discovery socket for each
 * local IPv4 address and one on the wildcard address. search() broadcasts a discovery request from
 * each socket, and each next() call polls the sockets in order and turns the first valid answer
 * into a descriptor. A socket that fails to open keeps an invalid handle in sockets_, and
 * ensure_open tries it again on every later search or next, so stop() closing all handles does not
 * end the finder. Connections are built from the descriptor alone.
 */
#include "transport/network_device_finder.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <array>

#include "pals/net/ipv4_address_table.h"
#include "pals/net/socket_error.h"
#include "pals/net/udp_socket.h"
#include "transport/dc_exception.h"
#include "transport/ndevice_descriptor.h"
#include "transport/network_device_connection.h"

namespace vyk::mini_pals::discovery_and_connection {
namespace {
constexpr std::uint32_t broadcast_address = 0xFFFFFFFFu;  // 255.255.255.255
constexpr std::size_t address_text_size = 20;
}  // namespace

network_device_finder::network_device_finder(std::uint64_t finder_index) : finder_index_(finder_index) {
    std::vector<net::ipv4_address_row> rows;
    try {
        rows = net::read_ipv4_address_table();
    } catch (const net::socket_error& e) {
        // The platform error is rethrown as the transport's exception with the same message and
        // location, so callers catch only one type.
        throw dc_exception(e.what(), e.where());
    }
    for (const auto& row : rows) sockets_.push_back({row.address, {}});
    // INADDR_ANY is zero, so htonl leaves it 0, the value that marks the wildcard socket in
    // discovery_socket.address.
    sockets_.push_back({htonl(INADDR_ANY), {}});
    for (auto& s : sockets_) ensure_open(s);
}

network_device_finder::~network_device_finder() = default;

bool network_device_finder::ensure_open(discovery_socket& s) {
    if (s.handle.valid()) return true;
    try {
        s.handle = net::open_udp_broadcast_socket(s.address, discovery_port);
        return true;
    } catch (const net::socket_error&) {
        return false;  // an address that cannot be used is skipped
    }
}

void network_device_finder::stop() {
    for (auto& s : sockets_) s.handle.close();
}

void network_device_finder::search() {
    const auto request = datagram_bytes(make_discovery_request());
    for (auto& s : sockets_) {
        if (!ensure_open(s)) continue;
        // All-ones reads the same in either byte order; htonl only keeps the destination in
        // network order like the other addresses.
        net::send_datagram(s.handle, request.data(), request.size(), htonl(broadcast_address), discovery_port);
    }
}

bool network_device_finder::next(hdevice_descriptor_t& descriptor) {
    for (auto& s : sockets_) {
        if (!ensure_open(s)) continue;
        std::array<std::uint8_t, discovery_datagram_size> buffer{};
        const auto got = net::receive_datagram(s.handle, buffer.data(), buffer.size());
        // When this socket has no datagram, the next one is polled. So one call reads at most one
        // datagram per socket and returns on the first accepted answer.
        if (!got) continue;
        // Anyone on the network may send to this port: take only whole, valid answers.
        const auto datagram = datagram_from_bytes(buffer.data(), got->length);
        if (!datagram || !is_valid_answer(*datagram)) continue;
        in_addr sender{got->sender};
        std::array<char, address_text_size> text{};
        if (::inet_ntop(AF_INET, &sender, text.data(), text.size()) == nullptr) continue;
        descriptor = to_hdevice_descriptor(*datagram, text.data(), finder_index_);
        return true;
    }
    // False means no socket gave a valid answer on this pass; the next call polls from the first
    // socket again.
    return false;
}

std::shared_ptr<device_connection> network_device_finder::connect(const hdevice_descriptor_t& descriptor) {
    return std::make_shared<network_device_connection>(descriptor);
}

std::shared_ptr<device_connection> network_device_finder::connect_interruptibly(
    const hdevice_descriptor_t& descriptor, const device_connection_interruption_hook& hook) {
    return std::make_shared<network_device_connection>(descriptor, hook);
}

}  // namespace vyk::mini_pals::discovery_and_connection
