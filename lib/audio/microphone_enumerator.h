#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/capture.h"

namespace vyk {

/// The microphones of the microphone-selection step, and opening the chosen one.
class microphone_enumerator {
public:
    virtual ~microphone_enumerator() = default;

    /// Lists afresh (a refresh simply lists again); empty when the devices
    /// cannot be listed.
    virtual std::vector<microphone_descriptor> list() = 0;
    /// Opens entry `index` of the last list, without a calibration file: the
    /// recorders use the built-in correction.
    virtual std::shared_ptr<microphone_handle> open(std::size_t index, const microphone_descriptor& descriptor) = 0;
    /// The same with the calibration file the recorders are to read.
    virtual std::shared_ptr<microphone_handle> open_with_calibration(std::size_t index,
                                                                     const microphone_descriptor& descriptor,
                                                                     std::string calibration_file_path,
                                                                     std::string calibration_serial) = 0;
};

/// Offers the demo microphone alone when the connected device is a demo
/// device, otherwise the supported USB microphones that are plugged in.
class microphone_enumerator_proc_impl final : public microphone_enumerator {
public:
    using enumerator_factory = std::function<std::unique_ptr<mini_pals::acap::capture_enumerator>()>;

    /// `device` is the connected device's information (`vyk::dev_info_t`, or
    /// anything else that answers is_demo()); it is kept for the enumerator's
    /// lifetime. The capture enumerator is made by `make` at the first list.
    template <class DeviceInfo>
    explicit microphone_enumerator_proc_impl(std::shared_ptr<DeviceInfo> device,
                                             enumerator_factory make = default_factory())
        : device_(device),
          is_demo_([info = device.get()] { return info->is_demo(); }),
          make_(std::move(make)) {}

    std::vector<microphone_descriptor> list() override;
    std::shared_ptr<microphone_handle> open(std::size_t index, const microphone_descriptor& descriptor) override;
    std::shared_ptr<microphone_handle> open_with_calibration(std::size_t index,
                                                             const microphone_descriptor& descriptor,
                                                             std::string calibration_file_path,
                                                             std::string calibration_serial) override;

    /// The enumerator over this platform's sound cards.
    static enumerator_factory default_factory();

private:
    std::shared_ptr<const void> device_;
    std::function<bool()> is_demo_;
    enumerator_factory make_;
    std::unique_ptr<mini_pals::acap::capture_enumerator> enumerator_;
};

}  // namespace vyk
