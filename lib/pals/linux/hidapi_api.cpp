/*
 * Adapts the hidapi C library to the program's hid_api interface. hidapi_api_impl starts the
 * library once, lists devices by copying the fields it needs into summaries before freeing
 * hidapi's list, and opens a device by path into a hidapi_handle, which owns the hid_device,
 * passes reads and writes through with hidapi's return codes and closes it when destroyed.
 */
#include <hidapi.h>

#include <mutex>

#include "pals/usb/hid_api.h"

namespace vyk::mini_pals {
namespace {

class hidapi_handle final : public hid_device_handle {
public:
    explicit hidapi_handle(hid_device* dev) : dev_(dev) {}
    ~hidapi_handle() override { hid_close(dev_); }

    int write(const unsigned char* data, std::size_t length) override { return hid_write(dev_, data, length); }

    int read_timeout(unsigned char* data, std::size_t length, int timeout_ms) override {
        return hid_read_timeout(dev_, data, length, timeout_ms);
    }

private:
    hid_device* dev_;
};

class hidapi_api_impl final : public hid_api {
public:
    hidapi_api_impl() {
        // The flag is static, so hid_init runs once per process however many instances are made,
        // and concurrent constructors wait for it.
        static std::once_flag once;
        std::call_once(once, [] { hid_init(); });
    }

    std::vector<hid_device_summary> enumerate(std::uint16_t vendor_id, std::uint16_t product_id) override {
        std::vector<hid_device_summary> result;
        hid_device_info* list = hid_enumerate(vendor_id, product_id);
        for (const hid_device_info* it = list; it != nullptr; it = it->next) {
            hid_device_summary s;
            // A null path becomes an empty string; a null serial number leaves the summary's
            // default.
            s.path = it->path != nullptr ? it->path : "";
            if (it->serial_number != nullptr) s.serial_number = it->serial_number;
            s.interface_number = it->interface_number;
            result.push_back(std::move(s));
        }
        hid_free_enumeration(list);
        return result;
    }

    std::unique_ptr<hid_device_handle> open_path(const std::string& path) override {
        hid_device* dev = hid_open_path(path.c_str());
        // A device that cannot be opened gives a null pointer, not an exception.
        if (dev == nullptr) return nullptr;
        return std::make_unique<hidapi_handle>(dev);
    }
};

}  // namespace

std::shared_ptr<hid_api> make_hidapi_api() { return std::make_shared<hidapi_api_impl>(); }

}  // namespace vyk::mini_pals
