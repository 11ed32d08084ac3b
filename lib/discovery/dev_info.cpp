/*
 * Implements the listed device. Every getter takes the object's mutex and returns a copy, so the
 * user interface can read while discovery's update and set_last_seen replace the descriptor,
 * profile and time from another thread.
 */
#include "discovery/dev_info.h"

#include <utility>

namespace vyk {

dev_info_impl::dev_info_impl(hdevice_descriptor_t descriptor, const target_profile* profile, time_point last_seen)
    : descriptor_(std::move(descriptor)), profile_(profile), last_seen_(last_seen) {}

std::string dev_info_impl::friendly_name() const {
    std::lock_guard lock(mutex_);
    return descriptor_.friendly_name;
}

std::string dev_info_impl::model_name() const {
    std::lock_guard lock(mutex_);
    // profile_ is dereferenced without a check. It relies on the constructor's precondition and on
    // apply, which lists or updates an item only with a non-null profile.
    return std::string(profile_->model_name());
}

std::string dev_info_impl::brand_name() const {
    std::lock_guard lock(mutex_);
    return std::string(profile_->brand_name());
}

std::string dev_info_impl::serial_number() const {
    std::lock_guard lock(mutex_);
    return descriptor_.serial_number;
}

std::string dev_info_impl::path() const {
    std::lock_guard lock(mutex_);
    return descriptor_.address;
}

bool dev_info_impl::is_demo() const {
    std::lock_guard lock(mutex_);
    return descriptor_.connection_kind == connection_kinds::demo;
}

bool dev_info_impl::supports_firmware_update() const {
    std::lock_guard lock(mutex_);
    return profile_->get_firmware_manager() != nullptr;
}

bool dev_info_impl::supports_pairing() const {
    std::lock_guard lock(mutex_);
    // Both conditions must hold: the profile has a pairing manager and the connection is USB.
    return profile_->get_pairing_manager() != nullptr && descriptor_.connection_kind == connection_kinds::usb;
}

bool dev_info_impl::profile_option_flag() const {
    std::lock_guard lock(mutex_);
    return profile_->dsp_parameters().supports_correction;
}

// Descriptor and profile are copied under one lock, so they belong to the same sighting, which two
// separate getter calls do not promise.
dev_info_impl::snapshot dev_info_impl::read() const {
    std::lock_guard lock(mutex_);
    return {descriptor_, profile_};
}

dev_info_impl::time_point dev_info_impl::last_seen() const {
    std::lock_guard lock(mutex_);
    return last_seen_;
}

void dev_info_impl::update(const hdevice_descriptor_t& descriptor, const target_profile* profile, time_point seen) {
    std::lock_guard lock(mutex_);
    descriptor_ = descriptor;
    profile_ = profile;
    last_seen_ = seen;
}

void dev_info_impl::set_last_seen(time_point seen) {
    std::lock_guard lock(mutex_);
    last_seen_ = seen;
}

}  // namespace vyk
