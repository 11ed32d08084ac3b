#pragma once

#include <chrono>
#include <mutex>
#include <string>

#include "device/target_profile.h"
#include "transport/hdevice_descriptor.h"

namespace vyk {

/// A device found by discovery as the user interface sees it: the discovery
/// lists show and filter it, and the user hands one back to connect.
///
/// Discovery updates a listed device in place while the interface reads it
/// from other threads, so every text is a copy taken under the device's lock.
/// The object itself stays the same across updates: the screens match an
/// updated or lost device with the one they list by its address.
class dev_info_t {
public:
    /// The device's own name.
    virtual std::string friendly_name() const = 0;
    virtual std::string model_name() const = 0;
    virtual std::string brand_name() const = 0;
    virtual std::string serial_number() const = 0;
    /// The connection path ("demo mode" for demo devices).
    virtual std::string path() const = 0;
    virtual bool is_demo() const = 0;
    virtual bool supports_firmware_update() const = 0;
    /// Only a speaker pair reached over USB can be paired.
    virtual bool supports_pairing() const = 0;
    /// The profile's correction flag: clear for products that only take
    /// firmware updates, which the correction screens do not list.
    virtual bool profile_option_flag() const = 0;

protected:
    // Always owned through a shared pointer made for the implementation.
    ~dev_info_t() = default;
};

/// The one implementation, created and updated by discovery.
class dev_info_impl final : public dev_info_t {
public:
    using time_point = std::chrono::steady_clock::time_point;

    /// A consistent copy of what discovery knows of the device.
    struct snapshot {
        hdevice_descriptor_t descriptor;
        const target_profile* profile = nullptr;
    };

    /// `profile` must not be null.
    dev_info_impl(hdevice_descriptor_t descriptor, const target_profile* profile, time_point last_seen);

    std::string friendly_name() const override;
    std::string model_name() const override;
    std::string brand_name() const override;
    std::string serial_number() const override;
    std::string path() const override;
    bool is_demo() const override;
    bool supports_firmware_update() const override;
    bool supports_pairing() const override;
    bool profile_option_flag() const override;

    snapshot read() const;
    time_point last_seen() const;

    /// Discovery's writes: a fresh sighting (descriptor, profile and time) and
    /// the back-dating of a restarted discovery.
    void update(const hdevice_descriptor_t& descriptor, const target_profile* profile, time_point seen);
    void set_last_seen(time_point seen);

private:
    mutable std::mutex mutex_;
    hdevice_descriptor_t descriptor_;
    const target_profile* profile_;
    time_point last_seen_;
};

}  // namespace vyk
