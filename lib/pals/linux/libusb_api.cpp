/*
 * Adapts libusb to the program's usb_api interface, naming each device by a path built from its
 * bus and port chain. libusb_api_impl creates one libusb context lazily on first use, lists
 * devices with their descriptor fields, and opens the first device whose path matches into a
 * libusb_handle. The handle owns the libusb device handle, reports the first alternate setting of
 * each interface, records every interface it claims so its destructor can release them before
 * closing, and runs bulk, interrupt and data-less control transfers. The api's destructor exits
 * the context, so handles should be destroyed before it.
 */
#include <libusb.h>

#include <array>
#include <climits>
#include <mutex>

#include "pals/usb/usb_api.h"

namespace vyk::mini_pals {
namespace {

// Builds "usb:<bus>-<port>.<port>..." from the port chain, e.g. bus 1 with ports {2, 3} gives
// "usb:1-2.3"; when libusb reports no ports it falls back to "usb:<bus>:<address>", e.g.
// "usb:2:5".
std::string port_path(libusb_device* dev) {
    std::array<std::uint8_t, 8> ports{};
    const int n = libusb_get_port_numbers(dev, ports.data(), static_cast<int>(ports.size()));
    std::string path = "usb:" + std::to_string(libusb_get_bus_number(dev));
    if (n <= 0) return path + ":" + std::to_string(libusb_get_device_address(dev));
    for (int i = 0; i < n; ++i) path += (i == 0 ? "-" : ".") + std::to_string(ports[static_cast<std::size_t>(i)]);
    return path;
}

class libusb_handle final : public usb_device_handle {
public:
    explicit libusb_handle(libusb_device_handle* h) : h_(h) {
        // Lets a claim take the interface from a kernel driver and hand it back
        // on release (a no-op where the platform cannot do it).
        libusb_set_auto_detach_kernel_driver(h_, 1);
    }
    // Releases every interface still recorded in claimed_ before closing the device handle.
    ~libusb_handle() override {
        for (const int n : claimed_) libusb_release_interface(h_, n);
        libusb_close(h_);
    }

    int get_string_descriptor(std::uint8_t index, std::uint16_t language, unsigned char* data,
                              int length) override {
        return libusb_get_string_descriptor(h_, index, language, data, length);
    }

    bool interfaces(std::vector<usb_interface>& out) override {
        out.clear();
        libusb_config_descriptor* config = nullptr;
        // On failure `out` stays empty and false is returned; on success the descriptor is freed
        // after the loop.
        if (libusb_get_active_config_descriptor(libusb_get_device(h_), &config) != 0 || config == nullptr) {
            return false;
        }
        for (int i = 0; i < config->bNumInterfaces; ++i) {
            const libusb_interface& itf = config->interface[i];
            // Only alternate setting 0 is reported; an interface with no settings is skipped.
            if (itf.num_altsetting < 1) continue;
            const libusb_interface_descriptor& alt = itf.altsetting[0];
            usb_interface entry;
            entry.number = alt.bInterfaceNumber;
            for (int e = 0; e < alt.bNumEndpoints; ++e) {
                const libusb_endpoint_descriptor& ep = alt.endpoint[e];
                // The low two bits of bmAttributes hold the USB transfer type, cast straight to
                // usb_transfer_type.
                entry.endpoints.push_back({ep.bEndpointAddress,
                                           static_cast<usb_transfer_type>(ep.bmAttributes & 0x03),
                                           ep.wMaxPacketSize});
            }
            out.push_back(std::move(entry));
        }
        libusb_free_config_descriptor(config);
        return true;
    }

    int claim_interface(int number) override {
        const int rc = libusb_claim_interface(h_, number);
        // Only successful claims are recorded, so release_interface and the destructor release
        // only interfaces this handle claimed.
        if (rc == 0) claimed_.push_back(number);
        return rc;
    }

    // A number not in claimed_ is ignored; only the first matching entry is removed.
    void release_interface(int number) override {
        for (auto it = claimed_.begin(); it != claimed_.end(); ++it) {
            if (*it == number) {
                libusb_release_interface(h_, number);
                claimed_.erase(it);
                return;
            }
        }
    }

    int transfer(std::uint8_t endpoint, usb_transfer_type type, unsigned char* data, int length,
                 int& transferred, unsigned int timeout_ms) override {
        transferred = 0;
        // libusb reads a timeout of 0 as no limit, so 0 becomes 1 ms and every transfer stays
        // bounded.
        if (timeout_ms == 0) timeout_ms = 1;
        // Any type other than interrupt is sent as a bulk transfer.
        if (type == usb_transfer_type::interrupt) {
            return libusb_interrupt_transfer(h_, endpoint, data, length, &transferred, timeout_ms);
        }
        return libusb_bulk_transfer(h_, endpoint, data, length, &transferred, timeout_ms);
    }

    int control_transfer(std::uint8_t request_type, std::uint8_t request, std::uint16_t value,
                         std::uint16_t index, unsigned int timeout_ms) override {
        // No data stage: the buffer is null and its length 0, so only requests carried wholly in
        // value and index fit here.
        return libusb_control_transfer(h_, request_type, request, value, index, nullptr, 0, timeout_ms);
    }

private:
    libusb_device_handle* h_;
    std::vector<int> claimed_;
};

class libusb_api_impl final : public usb_api {
public:
    ~libusb_api_impl() override {
        // ctx_ is null when libusb_init failed or no method ever asked for the context.
        if (ctx_ != nullptr) libusb_exit(ctx_);
    }

    std::vector<usb_device_summary> list_devices() override {
        std::vector<usb_device_summary> result;
        libusb_context* ctx = context();
        if (ctx == nullptr) return result;
        libusb_device** list = nullptr;
        // A negative n (a libusb error) skips the loop and yields an empty result.
        const ssize_t n = libusb_get_device_list(ctx, &list);
        for (ssize_t i = 0; i < n; ++i) {
            libusb_device_descriptor d{};
            if (libusb_get_device_descriptor(list[i], &d) != 0) continue;
            result.push_back({port_path(list[i]), d.idVendor, d.idProduct, d.bcdDevice, d.iProduct,
                              d.iSerialNumber});
        }
        // Passing 1 unreferences every listed device; a device opened in open() stays usable
        // because libusb_open holds its own reference.
        if (list != nullptr) libusb_free_device_list(list, 1);
        return result;
    }

    std::unique_ptr<usb_device_handle> open(const std::string& path) override {
        libusb_context* ctx = context();
        if (ctx == nullptr) return nullptr;
        libusb_device** list = nullptr;
        const ssize_t n = libusb_get_device_list(ctx, &list);
        std::unique_ptr<usb_device_handle> result;
        for (ssize_t i = 0; i < n; ++i) {
            // Matches the same port_path string list_devices reports; the search stops at the
            // first match even when opening fails, which then gives null.
            if (port_path(list[i]) != path) continue;
            libusb_device_handle* h = nullptr;
            if (libusb_open(list[i], &h) == 0 && h != nullptr) result = std::make_unique<libusb_handle>(h);
            break;
        }
        if (list != nullptr) libusb_free_device_list(list, 1);
        return result;
    }

private:
    libusb_context* context() {
        // call_once runs libusb_init once; a failed init is not retried, so every later call gets
        // null and the api lists and opens nothing.
        std::call_once(init_, [this] {
            if (libusb_init(&ctx_) != 0) ctx_ = nullptr;
        });
        return ctx_;
    }

    std::once_flag init_;
    libusb_context* ctx_ = nullptr;
};

}  // namespace

std::shared_ptr<usb_api> make_libusb_api() { return std::make_shared<libusb_api_impl>(); }

}  // namespace vyk::mini_pals
