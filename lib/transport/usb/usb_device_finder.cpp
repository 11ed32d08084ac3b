/*
 * Finds catalog USB devices and opens connections to them. search matches each present device
 * against the table rows, probes it for its product and serial strings and records it in the
 * shared context under its lock, keeping the id of a device already known. next hands out pending
 * records' descriptors stamped with this finder's index; connect finds the record by port id and
 * builds the kind of connection the entry calls for, opening it before returning it.
 */
#include "transport/usb/usb_device_finder.h"

#include <limits>

#include "transport/usb/libusb_device_connection.h"
#include "transport/usb/old_dqs_subs_connection.h"
#include "transport/usb/usb_string_descriptor.h"

namespace vyk::mini_pals::discovery_and_connection {
namespace {

// Cap on the devices one table row handles in a search; further matches of that row are skipped.
constexpr std::size_t max_paths_per_row = 256;

// The path names only the port, which a device plugged in later takes over;
// a record for the device that was there before would open it with the wrong
// connection.
bool is_same_device(const usb_device_record& record, const usb_device_summary& device, const std::string& serial) {
    return record.device_path == device.path && record.entry.vendor_id == device.vendor_id &&
           record.entry.product_id == device.product_id && record.release_number == device.release_number &&
           record.descriptor.serial_number == serial;
}

usb_device_record new_record(std::uint16_t id, const usb_device_summary& device, const usb_device_entry& entry,
                             const std::string& product, const std::string& serial) {
    usb_device_record record;
    record.device_path = device.path;
    record.entry = entry;
    record.release_number = device.release_number;
    // Placeholder only: next replaces the index with this finder's own.
    record.descriptor.finder_index = std::numeric_limits<std::uint64_t>::max();
    record.descriptor.withdrawn = false;
    record.descriptor.port = id;
    record.descriptor.address = "USB: " + std::to_string(id);
    record.descriptor.friendly_name = product;
    record.descriptor.model_code = entry.model_code;
    record.descriptor.serial_number = serial;
    record.descriptor.connection_kind = connection_kinds::usb;
    return record;
}

}  // namespace

bool entry_matches(const usb_device_entry& entry, const usb_device_summary& device) {
    if (device.vendor_id != entry.vendor_id || device.product_id != entry.product_id) return false;
    // A release number of -1 accepts any device release; otherwise the device's release must equal
    // the entry's, e.g. 0x0100 matches only 0x0100.
    return entry.release_number == -1 ||
           device.release_number == static_cast<std::uint16_t>(entry.release_number);
}

bool probe_device(usb_api& api, const usb_device_summary& device, std::int16_t release_number,
                  std::string& product, std::string& serial) {
    const auto handle = api.open(device.path);
    if (handle == nullptr) return false;
    // Models without a release number need at least two interfaces, since their connection uses
    // the interface after the first.
    if (release_number == -1) {
        std::vector<usb_interface> interfaces;
        if (!handle->interfaces(interfaces) || interfaces.size() < 2) return false;
    } else if (device.release_number != static_cast<std::uint16_t>(release_number)) {
        return false;
    }
    product.clear();
    // String index 0 means the device has no product string; product stays empty and search falls
    // back to the entry's display name.
    if (device.product_string_index != 0 && !read_usb_string(*handle, device.product_string_index, product)) {
        return false;
    }
    // "NA" stands when the device has no serial string; a serial string that cannot be read
    // rejects the device.
    serial = "NA";
    if (device.serial_string_index != 0 && !read_usb_string(*handle, device.serial_string_index, serial)) return false;
    return true;
}

usb_device_finder::usb_device_finder(std::uint64_t finder_index, std::shared_ptr<usb_api> api, sleep_function sleep)
    : finder_index_(finder_index),
      context_(std::make_shared<usb_context>()),
      api_(std::move(api)),
      sleep_(std::move(sleep)) {}

// Stopping has nothing to do.
void usb_device_finder::stop() {}

void usb_device_finder::search() {
    // The lock is held for the whole search, so next and connect wait until it ends.
    auto devices = context_->devices.lock();
    const auto present = api_->list_devices();
    for (const usb_device_entry& entry : usb_device_table()) {
        std::size_t paths = 0;
        for (const usb_device_summary& device : present) {
            if (!entry_matches(entry, device)) continue;
            // The count rises before probing, so devices that fail the probe count toward the cap
            // too.
            if (++paths > max_paths_per_row) break;
            std::string product;
            std::string serial;
            if (!probe_device(*api_, device, entry.release_number, product, serial)) continue;
            if (product.empty()) product = entry.display_name;

            // A known device keeps its id and the strings of its first discovery;
            // once all ids are given out, no new device is listed.
            devices.mark_or_add([&](const usb_device_record& r) { return is_same_device(r, device, serial); },
                                [&](std::uint16_t id) { return new_record(id, device, entry, product, serial); });
        }
    }
}

bool usb_device_finder::next(hdevice_descriptor_t& out) {
    const auto record = context_->devices.lock().take_next_pending();
    if (record) out = record->descriptor;
    // The finder index is written even when nothing is pending; the rest of out is then left as it
    // was.
    out.finder_index = finder_index_;
    return record.has_value();
}

std::shared_ptr<device_connection> usb_device_finder::connect(const hdevice_descriptor_t& descriptor) {
    // Held until the connection is open, the older subwoofers' start sequence included.
    const auto devices = context_->devices.lock();
    // The descriptor's port is the id new_record gave the device.
    const auto found = devices.find(descriptor.port);
    if (!found) throw dc_exception("The device is no longer available", "connect");
    const usb_device_record& record = *found;
    const device_connection_interruption_hook hook;
    // The renesas flag is checked first, so it decides the connection whatever the release number.
    if (record.entry.renesas) {
        auto c = std::make_shared<renesas_usb_device_connection>(descriptor, record.entry, record.device_path, api_);
        c->reconnect(hook);
        return c;
    }
    if (record.entry.release_number == -1) {
        auto c = std::make_shared<libusb_device_connection>(descriptor, record.entry, record.device_path, api_);
        c->reconnect(hook);
        return c;
    }
    auto inner = std::make_shared<libusb_device_connection>(descriptor, record.entry, record.device_path, api_);
    // For models with a release number, the adapter's reconnect opens the inner connection and
    // runs the start sequence.
    auto c = usb_devices::make_old_dqs_subs_connection(std::move(inner), sleep_);
    c->reconnect(hook);
    return c;
}

}  // namespace vyk::mini_pals::discovery_and_connection
