/*
 * Finds the supported HID subwoofers and hands them out as descriptors. search holds the
 * found_device_table lock while it enumerates the vendor's devices, opens each one, asks it for
 * its name and model code with query_text, and marks or adds a record. next takes one pending
 * record per call, and connect opens a hid_device_connection under the same lock. The fields next
 * writes (port, address, serial number, model code) are the ones hid_device_connection checks when
 * it opens the device.
 */
#include "transport/usb/hid_device_finder.h"

#include <algorithm>
#include <cstring>

#include "pals/to_utf8.h"
#include "transport/usb/hid_device_connection.h"

namespace vyk::mini_pals::discovery_and_connection {

std::optional<std::string> query_text(hid_device_handle& device, std::uint8_t code, std::size_t capacity) {
    const std::uint8_t request[] = {code, code};
    if (!write_report(device, request, sizeof request)) return std::nullopt;
    std::vector<std::uint8_t> reply;
    // A reply to another query, or an empty reply, counts as no answer.
    if (!read_report(device, reply) || reply.empty() || reply[0] != code) return std::nullopt;
    // A reply of fewer than two bytes carries no text.
    if (reply.size() <= 2) return std::string();
    const auto first = reply.begin() + 2;
    const auto last = first + static_cast<std::ptrdiff_t>(std::min(capacity, reply.size() - 2));
    // Example: payload {24, 7, 'A', 'B', 0, 'C'} with capacity 255 gives last = first + 4, and the
    // text stops at the zero: "AB".
    return std::string(first, std::find(first, last, std::uint8_t{0}));
}

hid_device_finder::hid_device_finder(std::uint64_t finder_index, std::shared_ptr<hid_api> api)
    : finder_index_(finder_index), context_(std::make_shared<hid_context>()), api_(std::move(api)) {
    context_->finder_index = finder_index;
}

void hid_device_finder::stop() {}

void hid_device_finder::search() {
    auto devices = context_->devices.lock();
    for (const hid_device_summary& entry : api_->enumerate(hid_subwoofer_vendor_id, 0)) {
        std::optional<std::string> name;
        std::optional<std::string> model_code;
        {
            // The handle lives only for this block and is dropped before any record is written.
            const auto device = api_->open_path(entry.path);
            if (device == nullptr) continue;
            name = query_text(*device, hid_query_name);
            model_code = query_text(*device, hid_query_model_code);
        }
        // A device that fails either query is skipped without a record.
        if (!name || !model_code) continue;
        if (std::find(hid_subwoofer_model_codes.begin(), hid_subwoofer_model_codes.end(), *model_code) ==
            hid_subwoofer_model_codes.end()) {
            continue;
        }
        const auto interface_number = static_cast<std::uint16_t>(entry.interface_number);
        const std::string serial = wide_to_utf8(entry.serial_number).value_or(std::string());
        // The kernel hands a freed hidraw node to the next device, so the path
        // alone does not tell a device from one plugged in after it. A known
        // device is not updated.
        devices.mark_or_add(
            [&](const hid_device_record& r) {
                // A record matches only when all four fields match, so the same path with another
                // serial or interface becomes a new record.
                return r.path == entry.path && r.interface_number == interface_number && r.serial == serial &&
                       r.model_code == *model_code;
            },
            [&](std::size_t) {
                // This runs only for a new record. When the table is at capacity, mark_or_add
                // returns no id and the device goes unrecorded.
                hid_device_record record;
                record.interface_number = interface_number;
                record.path = entry.path;
                record.model_code = *model_code;
                record.name = *name;
                record.serial = serial;
                return record;
            });
    }
}

bool hid_device_finder::next(hdevice_descriptor_t& out) {
    // The temporary access releases the lock at the end of this statement, before the descriptor
    // is filled.
    const auto record = context_->devices.lock().take_next_pending();
    if (!record) return false;
    out.finder_index = context_->finder_index;
    out.withdrawn = false;
    out.port = record->interface_number;
    out.address = record->path;
    out.friendly_name = record->name;
    out.model_code = record->model_code;
    out.serial_number = record->serial;
    out.connection_kind = connection_kinds::usb;
    return true;
}

std::shared_ptr<device_connection> hid_device_finder::connect(const hdevice_descriptor_t& descriptor) {
    // The lock is held while the connection opens and verifies the device, so no search opens
    // devices at the same time. The descriptor is not looked up in the table.
    const auto devices = context_->devices.lock();
    return std::make_shared<hid_device_connection>(descriptor, api_);
}

}  // namespace vyk::mini_pals::discovery_and_connection
